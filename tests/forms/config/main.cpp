// The dialog's tests run on Qt's offscreen platform (unless QT_QPA_PLATFORM names another) with
// one application object for the whole program. Qt's own settings (what its file dialog
// remembers) go to a folder of the run, never the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const QTemporaryDir qtSettings;
  setenv("XDG_CONFIG_HOME", qtSettings.path().toLocal8Bit().constData(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
