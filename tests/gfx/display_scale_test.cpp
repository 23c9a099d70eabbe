// The chime's picture at display scales: the device grid, the shaped picture and its shape on that
// grid, the smooth scaling of other pictures, and the window's units and place on toolkits whose
// geometry is in pixels at 100 %.
#include "gfx/display_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/region.h"
#include "gfx/resample.h"

namespace orvane::gfx {
namespace {

constexpr double kScales[] = {1.25, 1.5, 1.75, 2.0, 3.0, 0.75};

TEST(DisplayScale, LengthsRoundToTheNearestDevicePixel) {
  struct Case {
    double factor;
    int length, expected;
  } cases[] = {
      {1.0, 321, 321},
      {1.25, 320, 400},
      {1.25, 321, 401} /* 401.25 */,
      {1.5, 321, 482} /* 481.5 */,
      {1.5, 1, 2},
      {1.5, -3, -5},
      {2.0, -7, -14},
      {1.75, 3, 5} /* 5.25 */,
      {0.75, 3, 2},
      {2.0, INT_MAX, INT_MAX},
      {2.0, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + " x " + std::to_string(c.length));
    EXPECT_EQ(DisplayScale(c.factor).Length(c.length), c.expected);
  }
  // What is not a scale is 100 %.
  for (const double bad : {0.0, -2.0, std::nan(""), HUGE_VAL}) EXPECT_TRUE(DisplayScale(bad).IsUnit());
  EXPECT_EQ(DisplayScale(1.0).Dpi(), 96);
  EXPECT_EQ(DisplayScale(1.25).Dpi(), 120);
  EXPECT_EQ(DisplayScale(1.5).Dpi(), 144);
  EXPECT_EQ(DisplayScale(2.0).Dpi(), 192);
}

TEST(DisplayScale, PictureSizeKeepsThePhysicalSizeWithinHalfADevicePixel) {
  for (const double s : kScales)
    for (const int w : {1, 2, 3, 199, 200, 201, 321}) {
      const DeviceSize d = PictureSizeAt(w, 7, DisplayScale(s));
      EXPECT_LE(std::abs(d.width - w * s), 0.5) << s << " x " << w;
      EXPECT_EQ(d.height, DisplayScale(s).Length(7));
    }
  EXPECT_EQ(PictureSizeAt(0, 0, DisplayScale(2)).width, 0);
  // A picture that would pass the size limit is shown as it is.
  const DeviceSize huge = PictureSizeAt(10000, 9000, DisplayScale(2));
  EXPECT_EQ(huge.width, 10000);
  EXPECT_EQ(huge.height, 9000);
}

// A shaped picture drawn from text, 24 bits: 'K' the key colour (magenta), 'A' and 'B' two others.
Bitmap Drawn(const std::vector<std::string>& rows) {
  Bitmap b = Bitmap::Make(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 24);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const std::uint32_t rgb = rows[y][x] == 'K' ? 0xFF00FF : rows[y][x] == 'A' ? 0x2060C0 : 0xF0F0F0;
      std::uint8_t* p = b.Row(y) + 3 * x;
      p[0] = rgb & 0xFF, p[1] = rgb >> 8 & 0xFF, p[2] = rgb >> 16 & 0xFF;
    }
  return b;
}

// A disc of colour A with a square of colour B, on the key colour: odd sizes, edges on every side.
Bitmap Disc(int w, int h) {
  std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), 'K'));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - w / 2.0) / (w / 2.0 - 1), dy = (y + 0.5 - h / 2.0) / (h / 2.0 - 1);
      if (dx * dx + dy * dy <= 1) rows[y][x] = 'A';
      if (x >= w / 5 && x < w / 3 && y >= h / 3 && y < h / 2) rows[y][x] = 'B';
    }
  return Drawn(rows);
}

bool Inside(const Region& region, int x, int y) {
  return std::any_of(region.begin(), region.end(),
                     [&](const Rect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

// Nearest neighbour on the device grid: the shape made from the scaled picture covers exactly its pixels
// that are not the key colour (so no key-colour pixel shows and no picture pixel is cut off), its extents
// are those of the drawn picture's non-key pixels, and each device pixel is the source pixel under its
// top-left corner.
TEST(DisplayScale, ShapedPictureAndItsShapeMeetOnTheDeviceGrid) {
  struct Picture {
    const char* name;
    Bitmap bitmap;
  };
  std::vector<Picture> pictures = {
      {"disc 41 x 23", Disc(41, 23)},
      {"disc 40 x 30", Disc(40, 30)},
      {"disc 7 x 5", Disc(7, 5)},
      {"key column and row inside", Drawn({"KAKAA", "AAKAB", "KKKKK", "BAKAK"})},
      {"one opaque pixel", Drawn({"KKK", "KAK", "KKK"})},
  };
  // The same shape as a palette picture: indices compared, the palette kept.
  Bitmap indexed = Bitmap::Make(5, 3, 8);
  const char* kIndexed[] = {"01120", "11111", "02200"};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) indexed.Row(y)[x] = static_cast<std::uint8_t>(kIndexed[y][x] - '0');
  indexed.palette[1] = 0x2060C0, indexed.palette[2] = 0xF0F0F0;
  pictures.push_back({"8-bit palette", indexed});

  for (const Picture& picture : pictures)
    for (const double s : kScales) {
      SCOPED_TRACE(std::string(picture.name) + " at " + std::to_string(s));
      Bitmap source = picture.bitmap;
      const DeviceSize size = PictureSizeAt(source.width, source.height, DisplayScale(s));
      Bitmap scaled = ScaleNearest(source, size.width, size.height);
      ASSERT_EQ(scaled.width, size.width);
      ASSERT_EQ(scaled.height, size.height);
      EXPECT_EQ(scaled.bitsPerPixel, source.bitsPerPixel);
      EXPECT_EQ(scaled.palette, source.palette);
      const int bytes = scaled.bitsPerPixel / 8;
      auto value = [bytes](const Bitmap& b, int x, int y) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(b.Row(y)[bytes * x + i]) << (8 * i);
        return v;
      };
      const std::uint32_t key = value(source, 0, 0);
      Bitmap shapeOf = scaled;  // the region builder may convert its bitmap; the drawn one stays as it is
      const Region shape = CreateRegionFromBitmap(shapeOf);
      // (Below 100 % a lone pixel may fall between the grid's pixels; the picture is then all key.)
      if (s >= 1) {
        ASSERT_FALSE(shape.empty());
      }
      int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
          const std::uint32_t v = value(scaled, x, y);
          ASSERT_EQ(v, value(source, x * source.width / size.width, y * source.height / size.height))
              << x << "," << y;
          ASSERT_EQ(Inside(shape, x, y), v != key) << x << "," << y;
          if (v != key)
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1),
            bottom = std::max(bottom, y + 1);
        }
      int rl = INT_MAX, rt = INT_MAX, rr = INT_MIN, rb = INT_MIN;
      for (const Rect& r : shape)
        rl = std::min(rl, r.left), rt = std::min(rt, r.top), rr = std::max(rr, r.right),
        rb = std::max(rb, r.bottom);
      EXPECT_EQ(rl, left);
      EXPECT_EQ(rt, top);
      EXPECT_EQ(rr, right);
      EXPECT_EQ(rb, bottom);
      EXPECT_LE(rr, size.width);
      EXPECT_LE(rb, size.height);
    }
}

TEST(DisplayScale, NearestDoublesEveryPixelAtTwoHundredPercent) {
  Bitmap source = Drawn({"KAB", "BAK"});
  Bitmap scaled = ScaleNearest(source, 6, 4);
  const Region shape = CreateRegionFromBitmap(scaled);
  // Each source run, twice as long and twice as high.
  const Region expected{{2, 0, 6, 2}, {0, 2, 4, 4}};
  EXPECT_EQ(shape, expected);
}

TEST(DisplayScale, NearestRefusesWhatItCannotMake) {
  Bitmap empty;
  EXPECT_TRUE(ScaleNearest(empty, 4, 4).Empty());
  Bitmap one = Drawn({"AK"});
  EXPECT_TRUE(ScaleNearest(one, 0, 4).Empty());
  EXPECT_TRUE(ScaleNearest(one, 20000, 20000).Empty());
  Bitmap torn = Drawn({"AK", "KA"});
  torn.pixels.resize(2);  // shorter than its fields say
  EXPECT_TRUE(ScaleNearest(torn, 4, 4).Empty());
}

std::uint32_t Bgrx(const Bitmap& b, int x, int y) {
  const std::uint8_t* p = b.Row(y) + 4 * x;
  return static_cast<std::uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
}

// Smooth scaling: one colour stays exactly that colour (nothing from outside the picture blends in at
// its edges), a step between two colours becomes a ramp between them, and a reduction averages.
TEST(DisplayScale, SmoothScalingBlendsWithinThePictureOnly) {
  for (const double s : kScales) {
    SCOPED_TRACE(s);
    Bitmap solid = Bitmap::Make(37, 19, 24);
    for (int y = 0; y < solid.height; ++y)
      for (int x = 0; x < solid.width; ++x) {
        std::uint8_t* p = solid.Row(y) + 3 * x;
        p[0] = 0x80, p[1] = 0x40, p[2] = 0x20;
      }
    const DeviceSize size = PictureSizeAt(37, 19, DisplayScale(s));
    const Bitmap scaled = ScaleSmooth(solid, size.width, size.height);
    ASSERT_EQ(scaled.width, size.width);
    ASSERT_EQ(scaled.height, size.height);
    ASSERT_EQ(scaled.bitsPerPixel, 32);
    for (int y = 0; y < scaled.height; ++y)
      for (int x = 0; x < scaled.width; ++x) ASSERT_EQ(Bgrx(scaled, x, y), 0x204080u) << x << "," << y;
  }

  // Black | white, to four times the width: black, a ramp between the two pixels' centres, white.
  Bitmap step = Bitmap::Make(2, 1, 24);
  std::fill(step.Row(0) + 3, step.Row(0) + 6, std::uint8_t{255});
  const Bitmap ramp = ScaleSmooth(step, 8, 1);
  std::vector<int> reds;
  for (int x = 0; x < 8; ++x) reds.push_back(static_cast<int>(Bgrx(ramp, x, 0) >> 16));
  EXPECT_EQ(reds, (std::vector<int>{0, 0, 32, 96, 159, 223, 255, 255}));

  // A checkerboard halved: every pixel the average of the four it covers.
  Bitmap board = Bitmap::Make(4, 4, 24);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if ((x + y) % 2) std::fill(board.Row(y) + 3 * x, board.Row(y) + 3 * x + 3, std::uint8_t{200});
  const Bitmap half = ScaleSmooth(board, 2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(Bgrx(half, x, y), 0x646464u);

  // Any depth is read: a palette picture gives its colours.
  Bitmap indexed = Bitmap::Make(1, 1, 8);
  indexed.palette[0] = 0x123456;
  EXPECT_EQ(Bgrx(ScaleSmooth(indexed, 3, 2), 2, 1), 0x123456u);
  EXPECT_TRUE(ScaleSmooth(Bitmap{}, 3, 2).Empty());
}

// Toolkits whose geometry is in pixels at 100 % (Qt) round a length in units to the device grid
// themselves: the units chosen for a picture's device size map back to exactly that size.
TEST(DisplayScale, UnitsMapBackToTheDeviceSize) {
  for (const double s : kScales)
    for (int w = 1; w <= 400; ++w) {
      const int device = DisplayScale(s).Length(w);
      const int units = UnitsFor(device, s);
      EXPECT_EQ(DisplayScale(s).Length(units), device) << s << " x " << w;
      if (s >= 1) {
        EXPECT_EQ(units, w) << s << " x " << w;
      }
    }
  // Geometry in device pixels: the units are the device pixels.
  EXPECT_EQ(UnitsFor(482, 1.0), 482);
}

// The window's far edge meets the work area's, or, where the grid has no unit for that, stops at most one
// device pixel short of it; it never passes it.
TEST(DisplayScale, WindowEndsAtTheEdgeNeverBeyondIt) {
  EXPECT_EQ(StartBefore(800, 200, 1.0), 600);  // device-pixel geometry: as at 100 %
  int shortOfEdge = 0;
  for (const double s : kScales)
    for (const int areaEnd : {570, 700, 776, 1280})
      for (int w = 1; w <= 300; ++w) {
        const int device = DisplayScale(s).Length(w);
        const int start = StartBefore(areaEnd, w, s);
        const int deviceEnd = DisplayScale(s).Length(start) + device;
        const int edge = DisplayScale(s).Length(areaEnd);
        EXPECT_LE(deviceEnd, edge) << s << " " << areaEnd << " " << w;
        EXPECT_GE(deviceEnd, edge - (s >= 1 ? 1 : 2)) << s << " " << areaEnd << " " << w;
        shortOfEdge += deviceEnd != edge;
        if (s == 2.0) {
          EXPECT_EQ(start, areaEnd - w);
        }
      }
  EXPECT_GT(shortOfEdge, 0);  // fractional scales do reach cases the grid cannot meet
}

}  // namespace
}  // namespace orvane::gfx
