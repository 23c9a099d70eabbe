// The chime at display scales: the window, the picture shown, its shape and the message on the
// device-pixel grid, and the window's place, for toolkits whose geometry is in device pixels (Win32) and
// for those whose geometry is in pixels at 100 % (Qt); at 100 % the picture exactly as it is.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gfx/bmp_reader.h"
#include "gfx/display_scale.h"
#include "gfx/jpeg_reader.h"
#include "gfx/pixel_format.h"
#include "tests/forms/form_fixture.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace orvane {
namespace {

using P = TForm_MainProbe;

void UseScale(double scale, double pixelsPerUnit) {
  tk::Screen().scale = [=] { return tk::ScreenScale{scale, pixelsPerUnit}; };
}

std::uint32_t Shown(const TForm_Main& f, int x, int y) {
  const gfx::Bitmap& b = f.Image_Main.Picture().Pixels();
  const std::uint8_t* p = b.Row(y) + 4 * x;
  return static_cast<std::uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
}

bool Inside(const gfx::Region& region, int x, int y) {
  return std::any_of(region.begin(), region.end(), [&](const gfx::Rect& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  });
}

// The box of the message's ink (pixels far from the picture's colour): left, top, right, bottom.
struct Box4 {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};
Box4 InkOf(const TForm_Main& f, std::uint32_t background) {
  const gfx::Bitmap& b = f.Image_Main.Picture().Pixels();
  Box4 ink;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      const std::uint32_t c = Shown(f, x, y);
      int d = 0;
      for (int shift : {0, 8, 16}) d += std::abs(int(c >> shift & 255) - int(background >> shift & 255));
      if (d < 60) continue;
      ink.left = std::min(ink.left, x), ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x + 1), ink.bottom = std::max(ink.bottom, y + 1);
    }
  return ink;
}

// A shaped bitmap of odd size at each scale, on both kinds of geometry: the window is the picture's
// device size (in the toolkit's units), the picture shown is that size, and the shape covers exactly its
// pixels that are not the key colour, so no key colour shows and no part of the picture is cut off.
TEST_F(FormTest, ShapedChimeAndItsShapeMeetAtEveryScale) {
  std::vector<std::pair<int, int>> opaque;
  for (int y = 4; y < 27; ++y)
    for (int x = 3 + y % 5; x < 38 - y % 3; ++x) opaque.push_back({x, y});
  WriteBmp("shape.bmp", 41, 31, 0xFF00FF, opaque);
  WriteIni(IniFor("shape.bmp", "IS_REGION=1\nMESSAGE_NUM=1\nMESSAGE_0=\n"));
  struct Case {
    double scale, pixelsPerUnit;
  } cases[] = {{1.25, 1}, {1.5, 1}, {1.75, 1}, {2, 1}, {0.75, 1}, {1.5, 1.5}, {2, 2}, {1.25, 1.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " / " + std::to_string(c.pixelsPerUnit));
    UseScale(c.scale, c.pixelsPerUnit);
    TForm_Main* f = Create();
    const int w = gfx::DisplayScale(c.scale).Length(41), h = gfx::DisplayScale(c.scale).Length(31);
    EXPECT_EQ(gfx::DisplayScale(c.pixelsPerUnit).Length(f->Width()), w);
    EXPECT_EQ(gfx::DisplayScale(c.pixelsPerUnit).Length(f->Height()), h);
    const gfx::Bitmap& shown = f->Image_Main.Picture().Pixels();
    ASSERT_EQ(shown.width, w);
    ASSERT_EQ(shown.height, h);
    const gfx::Region& shape = P::WindowRegion(*f);
    ASSERT_FALSE(shape.empty());
    int keyInside = 0, pictureOutside = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool key = Shown(*f, x, y) == 0xFF00FF;
        const bool inside = Inside(shape, x, y);
        keyInside += key && inside;
        pictureOutside += !key && !inside;
      }
    EXPECT_EQ(keyInside, 0);
    EXPECT_EQ(pictureOutside, 0);
    for (const gfx::Rect& r : shape) {
      EXPECT_LE(r.right, w);
      EXPECT_LE(r.bottom, h);
    }
    tk::Application::Instance()->DestroyForms();
  }
}

// The message goes with the picture: its position and its font at the scale. A JPEG is scaled smoothly
// (its colour stays its colour), and the window sits in the work area's bottom-right corner.
TEST_F(FormTest, MessageAndPlaceFollowTheScale) {
  constexpr std::uint32_t kBlue = 0x204080;
  WriteJpeg("pic.jpg", 201, 151, kBlue);
  WriteIni(IniFor("pic.jpg",
                  "FONT_COLOR=16777215\nFONT_NAME=ＭＳ Ｐゴシック\nFONT_SIZE=12\n"
                  "MESSAGE_POS_X=20\nMESSAGE_POS_Y=30\nMESSAGE_NUM=1\nMESSAGE_0=WW\n"));
  workArea_ = {0, 0, 1280, 776};
  TForm_Main* f = Create();
  const Box4 one = InkOf(*f, kBlue);
  ASSERT_GT(one.right, 0);
  tk::Application::Instance()->DestroyForms();

  UseScale(2, 1);
  f = Create();
  EXPECT_EQ(f->Width(), 402);
  EXPECT_EQ(f->Height(), 302);
  EXPECT_EQ(f->Left(), 1280 - 402);
  EXPECT_EQ(f->Top(), 776 - 302);
  EXPECT_EQ(P::Options(*f).MessagePosX, 20);  // kept in pixels at 100 %
  const Box4 two = InkOf(*f, kBlue);
  EXPECT_NEAR(two.left, 2 * one.left, 2);
  EXPECT_NEAR(two.top, 2 * one.top, 2);
  EXPECT_NEAR(two.right - two.left, 2 * (one.right - one.left), 3);
  EXPECT_NEAR(two.bottom - two.top, 2 * (one.bottom - one.top), 3);
  // Away from the message, the picture's colour within JPEG noise, to its very edges.
  for (const auto& [x, y] : {std::pair{0, 0}, {401, 301}, {0, 301}, {401, 0}, {200, 250}}) {
    const std::uint32_t c = Shown(*f, x, y);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(int(c >> shift & 255), int(kBlue >> shift & 255), 6) << x << "," << y;
  }
  tk::Application::Instance()->DestroyForms();

  // Geometry in pixels at 100 % at 150 %: the window is 201 x 151 units (302 x 227 device pixels) and
  // ends on the work area's edge or one device pixel short of it, never beyond.
  UseScale(1.5, 1.5);
  workArea_ = {0, 0, 853, 517};
  f = Create();
  EXPECT_EQ(f->Width(), 201);
  EXPECT_EQ(f->Height(), 151);
  EXPECT_EQ(f->Image_Main.Picture().Pixels().width, 302);
  const int right = gfx::DisplayScale(1.5).Length(f->Left()) + 302;
  const int bottom = gfx::DisplayScale(1.5).Length(f->Top()) + 227;
  EXPECT_LE(right, gfx::DisplayScale(1.5).Length(853));
  EXPECT_GE(right, gfx::DisplayScale(1.5).Length(853) - 1);
  EXPECT_LE(bottom, gfx::DisplayScale(1.5).Length(517));
  EXPECT_GE(bottom, gfx::DisplayScale(1.5).Length(517) - 1);
}

// At 100 % the picture shown is the file's, byte for byte (in the screen's layout), shaped or not.
TEST_F(FormTest, AtOneHundredPercentThePictureIsShownAsItIs) {
  std::vector<std::pair<int, int>> opaque{{3, 3}, {4, 3}, {10, 7}, {2, 8}};
  WriteBmp("shape.bmp", 13, 9, 0xFF00FF, opaque);
  WriteJpeg("pic.jpg", 33, 17, 0x336699);
  UseScale(1, 1);
  for (const char* extra : {"IS_REGION=1\n", "IS_REGION=0\n"})
    for (const char* picture : {"shape.bmp", "pic.jpg"}) {
      SCOPED_TRACE(std::string(picture) + " " + extra);
      WriteIni(IniFor(picture, std::string(extra) + "MESSAGE_NUM=1\nMESSAGE_0=\n"));
      TForm_Main* f = Create();
      gfx::Bitmap expected;
      if (std::string(picture) == "pic.jpg") {
        gfx::JpegPicture jpeg;
        ASSERT_TRUE(gfx::LoadJpegFile(Path(picture), jpeg));
        ASSERT_TRUE(gfx::DecodeJpeg(jpeg.data, expected));
      } else {
        ASSERT_TRUE(gfx::LoadBmpFile(Path(picture), expected));
      }
      ASSERT_TRUE(gfx::ConvertToBgrx32(expected));
      const gfx::Bitmap& shown = f->Image_Main.Picture().Pixels();
      ASSERT_EQ(shown.width, expected.width);
      ASSERT_EQ(shown.height, expected.height);
      // Blue, green and red of every pixel (the fourth byte is the backend's: unused, or opaque alpha).
      for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
          ASSERT_TRUE(std::equal(shown.Row(y) + 4 * x, shown.Row(y) + 4 * x + 3, expected.Row(y) + 4 * x))
              << x << "," << y;
      EXPECT_EQ(f->Width(), expected.width);
      tk::Application::Instance()->DestroyForms();
    }
}

}  // namespace
}  // namespace orvane
