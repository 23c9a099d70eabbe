// What only the Qt backend can show of the settings dialog on a Linux desktop: a minimised
// dialog comes back, disabled captions are grey, number fields show four digits, a long path
// shows its start, and the picture picker opens wide enough for its columns and filter.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>

#include "forms/config/form_config_fixture.h"
#include "toolkit/qt/control_impl.h"

namespace orvane {

namespace testing {
namespace {
// The dialog's window while it is up.
QWidget* DialogWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("QDialog")) return w;
  return nullptr;
}
// Runs `inside` once the next modal window is up.
void WhenModalOpens(std::function<void(QWidget&)> inside) {
  QTimer::singleShot(0, [inside] {
    if (QWidget* w = QApplication::activeModalWidget()) inside(*w);
  });
}
}  // namespace
}  // namespace testing

namespace {

// A window manager that minimises the dialog anyway (several draw the box whatever is asked)
// does not keep it: it comes back by itself, and BringToFront restores it as well.
TEST_F(FormConfigTest, MinimisedDialogComesBack) {
  WriteIni("");
  Show([&] {
    QWidget* window = testing::DialogWindow();
    ASSERT_NE(window, nullptr);
    window->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isMinimized(); }, 3000));
    EXPECT_TRUE(window->isVisible());
    window->setWindowState(Qt::WindowMinimized);
    form->BringToFront();
    EXPECT_FALSE(window->isMinimized());
  });
}

// The darkest pixel of a control's caption, right of its check mark.
int DarkestCaptionPixel(QWidget& w) {
  const QImage image = w.grab().toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 24; x < image.width(); ++x)
      darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
  return darkest;
}

// Unticking the picture disables the activation and transparency boxes, and their captions turn
// grey with their check marks: the dialog's text colour is for enabled controls only.
TEST_F(FormConfigTest, DisabledCaptionsLookDisabled) {
  WriteIni("");
  Show([&] {
    TForm_Config& f = *form;
    ASSERT_TRUE(f.CheckBox_IsImage.Checked());
    int enabled[2], disabled[2];
    tk::CheckBox* boxes[2] = {&f.CheckBox_IsActive, &f.CheckBox_IsRegion};
    for (int i = 0; i < 2; ++i) enabled[i] = DarkestCaptionPixel(*tk::WidgetOf(*boxes[i]));
    f.CheckBox_IsImage.SetChecked(false);
    for (int i = 0; i < 2; ++i) {
      ASSERT_FALSE(boxes[i]->Enabled());
      disabled[i] = DarkestCaptionPixel(*tk::WidgetOf(*boxes[i]));
      EXPECT_LT(enabled[i], 60) << i;  // black text
      EXPECT_GT(disabled[i], enabled[i] + 60) << i;
    }
  });
}

// Where the text of a field starts on screen, with the cursor after its last character: left of
// the field's edge when the field had to scroll to show the cursor.
int TextStartWithCursorAtEnd(QLineEdit& line) {
  line.setCursorPosition(static_cast<int>(line.text().size()));
  line.grab();  // a paint, where the field scrolls to its cursor
  const QRect cursor = line.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  return cursor.center().x() - line.fontMetrics().horizontalAdvance(line.text());
}

// Four digits show whole in every number field, the labels keep clear of their fields, and the
// row keeps the design's gap from a field to what follows it.
TEST_F(FormConfigTest, NumberFieldsShowFourDigitsClearOfTheirLabels) {
  WriteIni("");
  TForm_Config& f = *form;
  const struct {
    tk::Control* before;  // the label left of the field, or the field left of its label
    tk::Edit* field;
    tk::Control* after;
    int gapAfter;
  } rows[] = {
      {&f.Label_PosX, &f.Edit_PosX, &f.Label_PosY, 15},
      {&f.Label_PosY, &f.Edit_PosY, &f.Button_Font, 15},
      {nullptr, &f.Edit_DisplayTime_Hour, &f.Label_DisplayTime_Hour, 3},
  };
  Show([&] {
    f.PageControl_Config.SetActivePage(f.TabSheet_ActiveTiming);
    f.RadioButton_AnyTime.SetChecked(true);
    f.RadioButton_DisplayTime_AnyTime.SetChecked(true);
    for (const auto& row : rows) {
      auto* line = static_cast<QLineEdit*>(tk::WidgetOf(*row.field));
      SCOPED_TRACE(line->objectName().toStdString() + " at " + std::to_string(row.field->Left()));
      if (row.before) {
        EXPECT_GE(row.field->Left(), row.before->Left() + row.before->Width() + 3);
      }
      EXPECT_GE(row.after->Left(), row.field->Left() + row.field->Width() + row.gapAfter);
      for (const char* digits : {"8888", "0000", "1193"}) {
        row.field->SetFocus();
        row.field->SetText(digits);
        EXPECT_GE(TextStartWithCursorAtEnd(*line), 0) << digits;
      }
    }
  });
}

// A long stored path shows its start (the folders), not its last letters.
TEST_F(FormConfigTest, PathFieldShowsItsStart) {
  const std::string path = "/home/someone/pictures/" + std::string(120, 'x') + "/chime.jpg";
  WriteIni("IMAGE_PATH=" + path + "\n");
  Show([&] {
    auto* line = static_cast<QLineEdit*>(tk::WidgetOf(form->Edit_ImagePath));
    EXPECT_EQ(line->text().toStdString(), path);
    EXPECT_EQ(line->cursorPosition(), 0);
    line->grab();
    EXPECT_LE(line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
              8);  // the first letter at the field's left edge
  });
}

// Qt's file dialog opens at a size that shows the filter text and every column of its list whole,
// also when it remembers narrow columns from an earlier run.
TEST_F(FormConfigTest, PicturePickerShowsItsColumnsAndFilter) {
  std::filesystem::create_directory(install.Path("pics"));
  // Sizes whose column text ("19.53 KiB") is wider than the column Qt starts with.
  install.Write("pics/a.jpg", std::string(20000, 'x'));
  install.Write("pics/b.bmp", std::string(120000, 'x'));
  WriteIni("IMAGE_PATH=" + install.Path("pics/a.jpg") + "\n");
  {
    // Qt's file dialog remembers its columns from the last time: narrow ones, say.
    QStandardItemModel columns(0, 4);
    QHeaderView narrow(Qt::Horizontal);
    narrow.setModel(&columns);
    for (int c = 0; c < 4; ++c) narrow.resizeSection(c, 30);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .setValue(QStringLiteral("FileDialog/treeViewHeader"), narrow.saveState());
  }
  Show([&] {
    testing::WhenModalOpens([&](QWidget& w) {
      auto* dialog = qobject_cast<QFileDialog*>(&w);
      ASSERT_NE(dialog, nullptr);
      // Opened at a size that shows the filter text and every column of the list whole.
      const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
      EXPECT_GE(dialog->width(), std::min(900, screen.width() * 9 / 10));
      auto* filter = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(filter, nullptr);
      EXPECT_GE(filter->width(), filter->sizeHint().width());
      QAbstractItemView* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
      ASSERT_NE(list, nullptr);
      ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }, 5000));
      QTest::qWait(50);  // the columns follow the rows once they are laid out
      const QHeaderView* header = static_cast<QTreeView*>(list)->header();
      for (int column = 0; column < header->count(); ++column)
        EXPECT_GE(header->sectionSize(column), list->sizeHintForColumn(column)) << column;
      dialog->reject();
    });
    form->Button_ImageRef.Click();
  });
}

}  // namespace
}  // namespace orvane
