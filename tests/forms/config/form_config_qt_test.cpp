// What only Qt's own picture picker needs: Qt's file dialog remembers its columns from the last
// time and opens at a size of its own, so the picker makes sure the filter text and every column
// of its list show whole (the system's open dialog on Windows sizes itself).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>

#include "forms/Config/form_config.h"
#include "forms/config/dialog_test_support.h"
#include "support/temp_install.h"

namespace orvane {
namespace {

TEST(QtPicturePicker, ShowsTheFilterAndEveryColumnWhole) {
  testing::TempInstall install;
  TForm_Config form;
  form.BaseDirectory = install.Dir();
  std::filesystem::create_directory(install.Path("pics"));
  // Sizes whose column text ("19.53 KiB") is wider than the column Qt starts with.
  install.Write("pics/a.jpg", std::string(20000, 'x'));
  install.Write("pics/b.bmp", std::string(120000, 'x'));
  install.Write("orvane.ini", "[OPTION]\nIMAGE_PATH=" + install.Path("pics/a.jpg") + "\n");
  {
    // Qt's file dialog remembers its columns from the last time: narrow ones, say.
    QStandardItemModel columns(0, 4);
    QHeaderView narrow(Qt::Horizontal);
    narrow.setModel(&columns);
    for (int c = 0; c < 4; ++c) narrow.resizeSection(c, 30);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .setValue(QStringLiteral("FileDialog/treeViewHeader"), narrow.saveState());
  }
  bool seen = false;
  testing::ShowModalAnd(form, [&] {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen = true;
      // Opened at a size that shows the filter text and every column of the list whole.
      const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
      EXPECT_GE(dialog->width(), std::min(900, screen.width() * 9 / 10));
      auto* filter = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(filter, nullptr);
      EXPECT_GE(filter->width(), filter->sizeHint().width());
      QAbstractItemView* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }, 5000));
      QTest::qWait(50);  // the columns follow the rows once they are laid out
      const QHeaderView* header = static_cast<QTreeView*>(list)->header();
      for (int column = 0; column < header->count(); ++column)
        EXPECT_GE(header->sectionSize(column), list->sizeHintForColumn(column)) << column;
      dialog->reject();
    });
    form.Button_ImageRef.Click();
  });
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace orvane
