// The Qt backend makes the settings dialog's widgets on its first showing only: the dialog is
// built at start-up and must cost no widget until the user opens it, while every control answers
// with its state from the start, and the layout settled without widgets stays as it is once they
// exist.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "forms/Config/form_config.h"
#include "forms/config/dialog_test_support.h"
#include "support/temp_install.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/page_control.h"
#include "toolkit/panel.h"
#include "toolkit/qt/control_impl.h"
#include "toolkit/qt/form_widget.h"
#include "toolkit/radio_button.h"
#include "toolkit/tab_sheet.h"

namespace orvane {
namespace {

using testing::ShowModalAnd;

void Collect(tk::Container& c, std::vector<tk::Control*>& out) {
  for (tk::Control* child : c.Children()) {
    out.push_back(child);
    if (auto* inner = dynamic_cast<tk::Container*>(child)) Collect(*inner, out);
  }
}

TEST(DialogWidgetsOnQt, NoneUntilTheFirstShowing) {
  testing::TempInstall install;
  install.Write("orvane.ini", "[OPTION]\nBASETIME_HOUR=5\n");
  const auto widgetsBefore = QApplication::allWidgets().size();
  const auto start = std::chrono::steady_clock::now();
  TForm_Config form;
  const auto built = std::chrono::steady_clock::now();
  EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
  std::vector<tk::Control*> controls;
  Collect(form.Client(), controls);
  ASSERT_GT(controls.size(), 60u);
  for (tk::Control* c : controls) EXPECT_EQ(tk::WidgetOf(*c), nullptr);
  // The state is there all the same, and the layout is settled.
  EXPECT_TRUE(form.CheckBox_IsImage.Checked());
  EXPECT_EQ(form.ComboBox_BaseTime_Hour.ItemCount(), 25);
  EXPECT_EQ(form.Edit_PosX.Text(), "0");
  EXPECT_EQ(form.Button_OK.Left(), form.Panel_OK.Width() - 96);
  EXPECT_EQ(form.PageControl_Config.ActivePage(), &form.TabSheet_Basic);
  // Without a widget nothing has the focus, and asking for it changes nothing.
  form.Edit_PosX.SetFocus();
  EXPECT_FALSE(form.Edit_PosX.Focused());
  EXPECT_TRUE(form.Edit_PosX.Showing());
  EXPECT_FALSE(form.RadioButton_00minutes.Showing());  // on the page behind

  form.BaseDirectory = install.Dir();
  std::chrono::steady_clock::time_point shown;
  ShowModalAnd(form, [&] {
    shown = std::chrono::steady_clock::now();
    for (tk::Control* c : controls) {
      QWidget* w = tk::WidgetOf(*c);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->parentWidget(), tk::WidgetOf(*c->Parent()));
      EXPECT_EQ(w->geometry(), QRect(c->Left(), c->Top(), c->Width(), c->Height()));
    }
    EXPECT_TRUE(static_cast<QCheckBox*>(tk::WidgetOf(form.CheckBox_IsImage))->isChecked());
    EXPECT_EQ(static_cast<QLineEdit*>(tk::WidgetOf(form.Edit_PosX))->text(), "0");
    EXPECT_TRUE(tk::WidgetOf(form.TabSheet_Basic)->isVisible());
    EXPECT_FALSE(tk::WidgetOf(form.TabSheet_ActiveTiming)->isVisible());
    EXPECT_EQ(form.ComboBox_BaseTime_Hour.Text(), "4");
    auto* box = static_cast<QComboBox*>(tk::WidgetOf(form.ComboBox_BaseTime_Hour));
    EXPECT_EQ(box->currentIndex(), 5);
    EXPECT_EQ(box->count(), 25);
    EXPECT_EQ(box->maxVisibleItems(), 25);
    // What the user picks comes back to the control.
    box->setCurrentIndex(7);
    EXPECT_EQ(form.ComboBox_BaseTime_Hour.ItemIndex(), 7);
    // The labels take the focus to their controls.
    EXPECT_EQ(static_cast<QLabel*>(tk::WidgetOf(form.Label_PosX))->buddy(), tk::WidgetOf(form.Edit_PosX));
  });
  EXPECT_EQ(form.ComboBox_BaseTime_Hour.ItemIndex(), 7);
  using us = std::chrono::microseconds;
  std::printf("building the dialog: %lld us; first showing with every widget: %lld us\n",
              static_cast<long long>(std::chrono::duration_cast<us>(built - start).count()),
              static_cast<long long>(std::chrono::duration_cast<us>(shown - built).count()));
}

// The sizes measured without widgets are those the widgets ask for, so that nothing moves when
// they come: every rectangle, the pages below the real row of tabs included, stays where the
// layout put it.
TEST(DialogWidgetsOnQt, MeasuredSizesAreTheWidgetsOwn) {
  testing::TempInstall install;
  TForm_Config form;
  form.BaseDirectory = install.Dir();
  std::vector<tk::Control*> controls;
  Collect(form.Client(), controls);
  std::map<tk::Control*, int> preferred;
  for (tk::Control* c : controls)
    if (dynamic_cast<tk::CheckBox*>(c) || dynamic_cast<tk::RadioButton*>(c) || dynamic_cast<tk::Label*>(c) ||
        dynamic_cast<tk::Button*>(c))
      preferred[c] = c->PreferredWidth();
  const tk::Bounds pages = form.PageControl_Config.ClientBounds();
  const tk::Bounds group = form.GroupBox_Message.ClientBounds();
  const int editWidth = form.Edit_PosX.WidthForText("0000");
  // A label without a focus control draws its accelerator letter itself.
  tk::Label plain(form.Panel_OK, "平(&Q)");
  const tk::Bounds plainBounds = plain.GetBounds();

  std::map<tk::Control*, tk::Bounds> before;
  for (tk::Control* c : controls) before[c] = c->GetBounds();

  ShowModalAnd(form, [&] {
    EXPECT_EQ(form.PageControl_Config.ClientBounds(), pages);
    EXPECT_EQ(form.GroupBox_Message.ClientBounds(), group);
    EXPECT_EQ(form.Edit_PosX.WidthForText("0000"), editWidth);
    for (auto [control, width] : preferred) {
      const QSize hint = tk::WidgetOf(*control)->sizeHint();
      EXPECT_EQ(hint.width(), width) << tk::WidgetOf(*control)->metaObject()->className();
      if (auto* label = dynamic_cast<tk::Label*>(control)) {
        EXPECT_EQ(hint.height(), label->Height()) << label->Caption();
      }
    }
    const QSize plainHint = tk::WidgetOf(plain)->sizeHint();
    EXPECT_NEAR(plainHint.width(), plainBounds.width, 1);
    EXPECT_NEAR(plainHint.height(), plainBounds.height, 1);
    for (tk::Control* c : controls)
      EXPECT_EQ(c->GetBounds(), before[c]) << tk::WidgetOf(*c)->metaObject()->className();
  });
}

// A control made while the dialog is up gets its widget at once, inside its parent's, showing
// its state; a label finds the widget of a focus control made with it.
TEST(DialogWidgetsOnQt, ControlsAddedToAShownDialogGetTheirWidgetsAtOnce) {
  tk::DialogForm form{tk::Font{"ＭＳ Ｐゴシック", 9, 0, 128}};
  form.SetWidth(400);
  form.SetHeight(300);
  tk::Panel panel(form.Client());
  panel.SetAlign(tk::Align::Client);
  tk::PageControl pages(panel);
  pages.SetBounds(0, 0, 300, 200);
  tk::TabSheet first(pages, "one");
  ShowModalAnd(form, [&] {
    tk::CheckBox box(panel, "box");
    box.SetChecked(true);
    ASSERT_NE(tk::WidgetOf(box), nullptr);
    EXPECT_EQ(tk::WidgetOf(box)->parentWidget(), tk::WidgetOf(panel));
    EXPECT_TRUE(tk::WidgetOf(box)->isVisible());
    EXPECT_TRUE(static_cast<QCheckBox*>(tk::WidgetOf(box))->isChecked());

    tk::GroupBox group(panel, "group");
    tk::RadioButton radio(group, "radio");
    radio.SetChecked(true);
    ASSERT_NE(tk::WidgetOf(radio), nullptr);
    EXPECT_EQ(tk::WidgetOf(radio)->parentWidget(), tk::WidgetOf(group));
    EXPECT_TRUE(static_cast<QRadioButton*>(tk::WidgetOf(radio))->isChecked());

    tk::Edit edit(panel);
    tk::Label label(panel, "&Label");
    label.SetFocusControl(&edit);
    EXPECT_EQ(static_cast<QLabel*>(tk::WidgetOf(label))->buddy(), tk::WidgetOf(edit));

    // A second page: a tab of its own, hidden behind the active one.
    tk::TabSheet second(pages, "two");
    ASSERT_NE(tk::WidgetOf(second), nullptr);
    EXPECT_FALSE(tk::WidgetOf(second)->isVisible());
    pages.SetActivePage(second);
    EXPECT_TRUE(tk::WidgetOf(second)->isVisible());
    EXPECT_FALSE(tk::WidgetOf(first)->isVisible());
  });
  EXPECT_EQ(pages.ActivePage(), &first);  // the second page went, the one left is active
}

// Before its widget exists an edit field edits its text as the field would: the same steps give
// the same text without a widget and with one.
TEST(DialogWidgetsOnQt, EditWithoutWidgetEditsAsTheField) {
  const struct {
    const char* name;
    std::function<void(tk::Edit&)> steps;
    std::string text;
  } cases[] = {
      {"typing goes after what was typed",
       [](tk::Edit& e) {
         e.TypeChar(U'a');
         e.TypeChar(U'b');
       },
       "ab"},
      {"typing goes before a text set",
       [](tk::Edit& e) {
         e.SetText("xy");
         e.TypeChar(U'a');
       },
       "axy"},
      {"Backspace at the start takes nothing",
       [](tk::Edit& e) {
         e.SetText("xy");
         e.TypeChar(8);
       },
       "xy"},
      {"Backspace takes a whole character",
       [](tk::Edit& e) {
         e.TypeChar(U'a');
         e.TypeChar(U'😀');
         e.TypeChar(8);
       },
       "a"},
      {"a paste goes at the cursor",
       [](tk::Edit& e) {
         e.TypeChar(U'1');
         e.Paste("23");
         e.TypeChar(U'4');
       },
       "1234"},
  };
  tk::DialogForm form{tk::Font{"ＭＳ Ｐゴシック", 9, 0, 128}};
  tk::Panel panel(form.Client());
  for (const auto& c : cases) {
    tk::Edit edit(panel);
    c.steps(edit);
    EXPECT_EQ(edit.Text(), c.text) << c.name << ", without a widget";
  }
  ShowModalAnd(form, [&] {
    for (const auto& c : cases) {
      tk::Edit edit(panel);
      c.steps(edit);
      EXPECT_EQ(edit.Text(), c.text) << c.name << ", with its widget";
    }
  });
}

// A memo without its widget gives its lines as the field gives them: every kind of line break
// ends a line, and the text it holds is what the field shows once it exists.
TEST(DialogWidgetsOnQt, MemoWithoutWidgetHoldsTheFieldsText) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\u2029b\u2028c", {"a", "b", "c"}},
      {"a\u00a0b", {"a b"}},
  };
  tk::DialogForm form{tk::Font{"ＭＳ Ｐゴシック", 9, 0, 128}};
  tk::Panel panel(form.Client());
  std::vector<std::unique_ptr<tk::Memo>> memos;
  for (const auto& c : cases) {
    memos.push_back(std::make_unique<tk::Memo>(panel));
    memos.back()->SetText(c.text);
    EXPECT_EQ(memos.back()->Lines(), c.lines) << c.text;
  }
  tk::Memo added(panel);
  added.AddLine("x\r");
  added.AddLine("y");
  EXPECT_EQ(added.Lines(), (std::vector<std::string>{"x", "y"}));  // "\r\n" is one break
  ShowModalAnd(form, [&] {
    for (std::size_t i = 0; i < memos.size(); ++i)
      EXPECT_EQ(memos[i]->Lines(), cases[i].lines) << cases[i].text;
    EXPECT_EQ(added.Lines(), (std::vector<std::string>{"x", "y"}));
  });
}

// A dialog has its dialog window and nothing behind it: asking for its handle before the first
// showing makes that window only, no form window, and showing and closing it makes none either.
TEST(DialogWidgetsOnQt, OnlyItsOwnWindow) {
  testing::TempInstall install;
  const QWidgetList listed = QApplication::topLevelWidgets();
  const std::set<QWidget*> before(listed.begin(), listed.end());
  const auto madeFormWindows = [&] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!before.count(w) && dynamic_cast<tk::FormWidget*>(w)) ++n;
    return n;
  };
  TForm_Config form;
  form.BaseDirectory = install.Dir();

  const std::uintptr_t handle = form.Handle();
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(madeFormWindows(), 0);
  QWidget* window = QWidget::find(static_cast<WId>(handle));
  ASSERT_NE(window, nullptr);
  EXPECT_NE(dynamic_cast<QDialog*>(window), nullptr);
  EXPECT_FALSE(window->isVisible());

  ShowModalAnd(form, [&] {
    EXPECT_EQ(form.Handle(), handle);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), form.Caption());
  });
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(madeFormWindows(), 0);
}

}  // namespace
}  // namespace orvane
