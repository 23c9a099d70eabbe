// The tray icon's frames at each small-icon size: drawn on whole pixels (three colours, no
// blended edge), cut to the same rounded square with transparent corners in both frames, the
// two frames told apart by their colours, and each larger size a drawing of its own rather than
// the 16-pixel frame enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/Main/tray_frames.h"

namespace orvane {
namespace {

enum class Ink { Mask, Back, Glyph, Other };

unsigned Rgb(const gfx::Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.Row(y) + 3 * x;
  return static_cast<unsigned>(p[2]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[0];
}

// The frame as a grid of inks, one string a row: ' ' mask, '.' ground, '#' glyph, '?' anything else.
std::vector<std::string> Inks(const gfx::Bitmap& b, int index) {
  const unsigned back = index == 0 ? kTrayFrame0Back : kTrayFrame1Back;
  const unsigned glyph = index == 0 ? kTrayFrame0Glyph : kTrayFrame1Glyph;
  std::vector<std::string> rows;
  for (int y = 0; y < b.height; ++y) {
    std::string row;
    for (int x = 0; x < b.width; ++x) {
      const unsigned c = Rgb(b, x, y);
      row += c == kTrayFrameMask ? ' ' : c == back ? '.' : c == glyph ? '#' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(TrayFrames, EachSizeIsItsOwnDrawingOnWholePixels) {
  const std::vector<std::string> small = Inks(MakeTrayFrame(0, 16), 0);
  for (const int size : kTrayFrameSizes) {
    SCOPED_TRACE(size);
    const gfx::Bitmap frame0 = MakeTrayFrame(0, size), frame1 = MakeTrayFrame(1, size);
    ASSERT_EQ(frame0.width, size);
    ASSERT_EQ(frame0.height, size);
    ASSERT_EQ(frame0.bitsPerPixel, 24);
    ASSERT_EQ(frame1.width, size);
    const std::vector<std::string> inks = Inks(frame0, 0);
    // Both frames: one shape, each pixel in its frame's colour for that ink; no other colour at
    // all, so no stroke has a blended, half-tone edge.
    EXPECT_EQ(Inks(frame1, 1), inks);
    for (const std::string& row : inks) EXPECT_EQ(row.find('?'), std::string::npos) << row;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        if (inks[y][x] != ' ') {
          ASSERT_NE(Rgb(frame0, x, y), Rgb(frame1, x, y)) << x << "," << y;
        }
      }

    // The corners are cut away, symmetrically; the middle of every edge is the square's.
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(inks[y][x], ' ') << x << "," << y;
    for (const auto& [x, y] : {std::pair{size / 2, 0}, {size / 2, size - 1}, {0, size / 2}, {size - 1, size / 2}})
      EXPECT_NE(inks[y][x], ' ') << x << "," << y;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const bool cut = inks[y][x] == ' ';
        EXPECT_EQ(cut, inks[y][size - 1 - x] == ' ') << x << "," << y;
        EXPECT_EQ(cut, inks[size - 1 - y][x] == ' ') << x << "," << y;
      }

    // The bell: every row of it one unbroken run, and a waist whose straight sides run down a
    // quarter of the icon at least.
    int top = size, bottom = -1, longestWaist = 0, waist = 0;
    std::string previous;
    for (int y = 0; y < size; ++y) {
      const std::size_t first = inks[y].find('#'), last = inks[y].rfind('#');
      if (first == std::string::npos) {
        previous.clear();
        waist = 0;
        continue;
      }
      top = std::min(top, y), bottom = y;
      EXPECT_EQ(inks[y].find_first_not_of('#', first), last + 1) << "row " << y << ": " << inks[y];
      const std::string run = inks[y].substr(0, last + 1);
      waist = run == previous ? waist + 1 : 1;
      longestWaist = std::max(longestWaist, waist);
      previous = run;
    }
    EXPECT_GE(longestWaist * 4, size);
    // It fills the icon much as at 16 pixels: between two thirds and seven eighths of its height.
    EXPECT_GE((bottom - top + 1) * 3, size * 2);
    EXPECT_LE((bottom - top + 1) * 8, size * 7);

    // Not the 16-pixel frame enlarged pixel by pixel.
    if (size > 16) {
      std::vector<std::string> enlarged;
      for (int y = 0; y < size; ++y) {
        std::string row;
        for (int x = 0; x < size; ++x) row += small[y * 16 / size][x * 16 / size];
        enlarged.push_back(row);
      }
      EXPECT_NE(inks, enlarged);
    }
  }
  EXPECT_TRUE(MakeTrayFrame(0, 18).Empty());
}

}  // namespace
}  // namespace orvane
