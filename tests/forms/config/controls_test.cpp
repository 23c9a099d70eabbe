// The dialog controls' own behaviour, independent of the settings dialog: when click handlers
// run, radio groups, drop-down indices, the edit field's key filter and byte limit, memo lines.
// What the user does happens in a dialog that is up; what code does holds before that too.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text_encoding.h"
#include "forms/config/dialog_test_support.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/dialog_form.h"
#include "toolkit/edit.h"
#include "toolkit/font.h"
#include "toolkit/group_box.h"
#include "toolkit/memo.h"
#include "toolkit/open_picture_dialog.h"
#include "toolkit/page_control.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/tab_sheet.h"

namespace orvane::tk {
namespace {

using orvane::testing::ShowModalAnd;

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetWidth(400);
    form.SetHeight(300);
    panel.SetAlign(Align::Client);
  }
  DialogForm form{Font{"ＭＳ Ｐゴシック", 9, 0, 128}};
  Panel panel{form.Client()};
};

// The handler runs on every change of state, by code or by the user, and not for the state the
// box already has.
// One size rule on every backend: points at the screen's resolution, a negative size as pixels
// at 96 dpi scaled to it, a character height either way.
TEST(FontPixelHeight, PointsAndNegativePixelsAtTheScreensResolution) {
  const struct {
    std::int32_t size;
    int dpi, pixels;
  } cases[] = {
      {9, 96, 12},    {9, 144, 18}, {10, 96, 13}, {-12, 96, 12}, {-12, 144, 18},
      {-13, 120, 16}, {0, 96, 0},   {0, 144, 0},  {1, 96, 1},    {-2147483647 - 1, 96, 2147483647},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FontPixelHeight(c.size, c.dpi), c.pixels) << c.size << " at " << c.dpi << " dpi";
}

TEST_F(ControlsTest, CheckBoxClickRunsOnEveryChangeOnly) {
  CheckBox box(panel, "a(&A)");
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  box.SetChecked(false);
  EXPECT_EQ(clicks, 0);
  box.SetChecked(true);
  box.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  box.SetBounds(0, 0, 80, 17);
  ShowModalAnd(form, [&] { orvane::testing::ClickAt(box, 5, 8); });
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(clicks, 2);
}

// Selecting deselects the others of the same container only; only the newly selected button's
// handler runs; code may leave a group empty, a click on the selected button keeps it.
TEST_F(ControlsTest, RadioGroupsByContainer) {
  GroupBox g1(panel, "one"), g2(panel, "two");
  RadioButton a(g1, "a"), b(g1, "b"), c(g2, "c");
  std::string log;
  a.onClick = [&] { log += 'a'; };
  b.onClick = [&] { log += 'b'; };
  c.onClick = [&] { log += 'c'; };

  a.SetChecked(true);
  c.SetChecked(true);
  b.SetChecked(true);
  EXPECT_EQ(log, "acb");
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(c.Checked());  // another group

  b.SetChecked(true);   // no change
  b.SetChecked(false);  // deselecting runs nothing
  EXPECT_EQ(log, "acb");
  EXPECT_FALSE(a.Checked() || b.Checked());

  g2.SetBounds(0, 40, 100, 40);
  c.SetBounds(8, 16, 60, 17);
  ShowModalAnd(form, [&] { orvane::testing::ClickAt(c, 5, 8); });
  EXPECT_TRUE(c.Checked());
  EXPECT_EQ(log, "acb");
}

// The arrow keys select the neighbouring button of the group, as in a Windows dialog, passing
// over buttons that are hidden or disabled and going round at the ends.
TEST_F(ControlsTest, ArrowKeysSelectTheNeighbouringRadioButton) {
  GroupBox g(panel, "g");
  RadioButton a(g, "a"), b(g, "b"), c(g, "c"), d(g, "d");
  std::string log;
  for (auto [button, name] : {std::pair{&a, 'a'}, {&b, 'b'}, {&c, 'c'}, {&d, 'd'}})
    button->onClick = [&log, name = name] { log += name; };
  g.SetBounds(0, 0, 200, 120);
  int top = 16;
  for (RadioButton* r : {&a, &b, &c, &d}) r->SetBounds(8, (top += 20), 60, 17);
  c.SetEnabled(false);
  a.SetChecked(true);
  ShowModalAnd(form, [&] {
    using orvane::testing::Key;
    using orvane::testing::PressKey;
    PressKey(a, Key::Down);
    PressKey(b, Key::Right);  // c is disabled
    PressKey(d, Key::Down);   // round to the first
    PressKey(a, Key::Up);
  });
  EXPECT_EQ(log, "abdad");
  EXPECT_TRUE(d.Checked());
  EXPECT_FALSE(a.Checked() || b.Checked() || c.Checked());
}

TEST_F(ControlsTest, ComboBoxIndexOutOfRangeMeansNoSelection) {
  ComboBox box(panel);
  box.SetItems({"無指定", "0", "1"});
  EXPECT_EQ(box.ItemIndex(), -1);
  box.SetDropDownCount(25);
  EXPECT_EQ(box.DropDownCount(), 25);
  const std::pair<int, int> cases[] = {{2, 2}, {3, -1}, {0, 0}, {-5, -1}, {1, 1}, {-1, -1}};
  for (auto [set, shown] : cases) {
    box.SetItemIndex(set);
    EXPECT_EQ(box.ItemIndex(), shown) << "set " << set;
  }
  box.SetItemIndex(1);
  EXPECT_EQ(box.Text(), "0");
}

// A list opens on one row at least: a count of zero or less asks for one, before the dialog is
// up and while it is.
TEST_F(ControlsTest, ComboBoxDropDownCountIsAtLeastOne) {
  ComboBox box(panel);
  box.SetItems({"a", "b"});
  box.SetBounds(0, 0, 80, 21);
  auto check = [&] {
    const std::pair<int, int> cases[] = {{5, 5}, {0, 1}, {3, 3}, {-4, 1}};
    for (auto [set, shown] : cases) {
      box.SetDropDownCount(set);
      EXPECT_EQ(box.DropDownCount(), shown) << "set " << set;
    }
  };
  check();
  ShowModalAnd(form, check);
}

// Removing a page keeps the active page active; removing the active page activates the one that
// takes its place, or the one on its left when it was the last. The page that becomes active is
// the one shown. Before the dialog is up and while its tabs exist.
TEST_F(ControlsTest, RemovingPagesKeepsAnActivePage) {
  const struct {
    int active, removed;
    const char* after;  // the caption of the active page afterwards
  } cases[] = {{2, 0, "c"}, {1, 1, "c"}, {3, 3, "c"}, {1, 3, "b"}, {0, 0, "b"}};
  for (const bool up : {false, true}) {
    for (const auto& c : cases) {
      PageControl pages(panel);
      pages.SetBounds(0, 0, 300, 200);
      std::vector<std::unique_ptr<TabSheet>> sheets;
      for (const char* caption : {"a", "b", "c", "d"})
        sheets.push_back(std::make_unique<TabSheet>(pages, caption));
      pages.SetActivePage(*sheets[static_cast<std::size_t>(c.active)]);
      auto remove = [&] {
        sheets[static_cast<std::size_t>(c.removed)].reset();
        ASSERT_NE(pages.ActivePage(), nullptr);
        EXPECT_EQ(pages.ActivePage()->Caption(), c.after)
            << (up ? "up" : "not up") << ", active " << c.active << ", removed " << c.removed;
        EXPECT_TRUE(pages.ActivePage()->Showing());
        for (const auto& s : sheets) {
          if (s && s.get() != pages.ActivePage()) {
            EXPECT_FALSE(s->Showing()) << s->Caption();
          }
        }
      };
      if (up)
        ShowModalAnd(form, remove);
      else
        remove();
    }
  }
  PageControl pages(panel);
  { TabSheet only(pages, "only"); }
  EXPECT_EQ(pages.ActivePage(), nullptr);
}

// A size the resize handler sets on the form is settled by the settling under way, within the
// limits, the client area with it; the handler never runs inside itself. Before the dialog is
// up and while it is.
TEST_F(ControlsTest, SizeSetByTheResizeHandlerIsSettledWithoutReentry) {
  int depth = 0, deepest = 0;
  form.onConstrainedResize = [&](SizeConstraints& c) {
    deepest = std::max(deepest, ++depth);
    c.minWidth = 200;
    c.maxHeight = 320;
    if (form.Width() % 10 != 0) form.SetWidth(form.Width() / 10 * 10 + 10);  // widths snap to tens
    --depth;
  };
  auto check = [&](int width, int height, int settledWidth, int settledHeight) {
    form.SetWidth(width);
    form.SetHeight(height);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(form.Width(), settledWidth) << width;
    EXPECT_EQ(form.Height(), settledHeight) << height;
    EXPECT_EQ(form.Client().Width(), settledWidth - DialogForm::kFrameWidth);
    EXPECT_EQ(form.Client().Height(), settledHeight - DialogForm::kFrameHeight);
  };
  check(403, 300, 410, 300);
  check(150, 400, 200, 320);
  ShowModalAnd(form, [&] { check(433, 310, 440, 310); });
  form.onConstrainedResize = nullptr;
}

// The key filter sees every typed character, control keys included; a dropped key changes
// nothing, and Backspace goes on working.
TEST_F(ControlsTest, EditKeyFilterDropsKeys) {
  Edit edit(panel);
  std::u32string seen;
  edit.onKeyPress = [&](char32_t& k) {
    seen += k;
    if (k == U'x') k = 0;
  };
  edit.SetBounds(0, 0, 60, 21);
  ShowModalAnd(form, [&] {
    orvane::testing::TypeText(edit, "1x2");
    orvane::testing::PressKey(edit, orvane::testing::Key::Backspace);
    orvane::testing::TypeText(edit, "3");
    EXPECT_EQ(edit.Text(), "13");
  });
  EXPECT_EQ(seen, (std::u32string{U'1', U'x', U'2', 8, U'3'}));
}

// The limit counts bytes of the platform's encoding (a kana takes three in UTF-8, two in code page
// 932): a character that would pass it is refused whole, a paste is cut to the room left and
// never inside a character, and a selection makes room. Before the dialog is up and while it is.
TEST_F(ControlsTest, EditLimitCountsBytes) {
  using orvane::testing::kKanaBytes;
  Edit edit(panel);
  edit.SetBounds(0, 0, 200, 21);
  edit.SetMaxLength(static_cast<std::size_t>(2 * kKanaBytes + 1));
  auto typeAndPaste = [&] {
    edit.SetText("");
    EXPECT_TRUE(edit.TypeChar(U'あ'));
    EXPECT_TRUE(edit.TypeChar(U'い'));
    EXPECT_FALSE(edit.TypeChar(U'う'));  // one byte left
    EXPECT_TRUE(edit.TypeChar(U'a'));
    EXPECT_EQ(edit.Text(), "あいa");

    edit.SetText("");
    edit.Paste("かきくけ");
    EXPECT_EQ(edit.Text(), "かき");
  };
  typeAndPaste();
  ShowModalAnd(form, [&] {
    typeAndPaste();
    edit.SetMaxLength(7);
    orvane::testing::SelectAllText(edit);
    edit.Paste("1234567890");
    EXPECT_EQ(edit.Text(), "1234567");

    // Ctrl+V goes through the same cut.
    edit.SetText("12");
    orvane::testing::PasteWithKeys(edit, "345678");
    EXPECT_EQ(edit.Text(), "1234567");
  });

  // Setting the text from code is not limited, as on Windows.
  edit.SetText("123456789");
  EXPECT_EQ(edit.Text(), "123456789");
}

// The limit has one meaning on every platform: the bytes the settings file takes for the text
// (ToNativeNarrow). A limit of exactly that takes the text whole, typed or pasted, and not a
// byte more; a character the file's encoding lacks counts as what the file gets for it.
TEST_F(ControlsTest, EditLimitCountsTheBytesTheFileTakes) {
  Edit edit(panel);
  edit.SetBounds(0, 0, 200, 21);
  const std::pair<std::u32string, std::string> texts[] = {
      {U"abc", "abc"}, {U"あいa", "あいa"}, {U"aé€", "aé€"}, {U"a😀b", "a😀b"}};
  auto check = [&] {
    for (const auto& [chars, utf8] : texts) {
      edit.SetMaxLength(ToNativeNarrow(utf8).size());
      edit.SetText("");
      for (char32_t c : chars) EXPECT_TRUE(edit.TypeChar(c)) << utf8;
      EXPECT_FALSE(edit.TypeChar(U'z')) << utf8;
      EXPECT_EQ(edit.Text(), utf8);
      edit.SetText("");
      edit.Paste(utf8 + "z");
      EXPECT_EQ(edit.Text(), utf8);
      edit.SetMaxLength(0);
    }
  };
  check();
  ShowModalAnd(form, check);
}

// Lines as the settings file stores them: a last empty line does not count.
TEST_F(ControlsTest, MemoLines) {
  Memo memo(panel);
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},     {"a", {"a"}}, {"a\nb\n", {"a", "b"}}, {"a\n\nb", {"a", "", "b"}}, {"a\n\n", {"a", ""}},
      {"\n", {""}},
  };
  for (const auto& c : cases) {
    memo.SetText(c.text);
    EXPECT_EQ(memo.Lines(), c.lines) << "text \"" << c.text << "\"";
  }
  memo.Clear();
  memo.AddLine("x");
  memo.AddLine("");
  memo.AddLine("y");
  EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"x", "", "y"}));
}

// The filter text keeps its description whole; "*bmp" stays a pattern without a dot.
TEST(OpenPictureDialogFilter, ParsesDescriptionAndPatterns) {
  const auto entries = OpenPictureDialog::ParseFilter("画像(*bmp,*.jpg)|*bmp;*.jpg|壊れた|");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].description, "画像(*bmp,*.jpg)");
  EXPECT_EQ(entries[0].patterns, (std::vector<std::string>{"*bmp", "*.jpg"}));
}

}  // namespace
}  // namespace orvane::tk
