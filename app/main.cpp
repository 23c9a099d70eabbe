// The entry point: one instance only, the application set up without a taskbar button or a
// window of its own, the two forms, the message loop, and the way out (always exit code 0).
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/instance_lock.h"
#include "core/error_codes.h"
#include "core/error_report.h"
#include "core/process_env.h"
#include "forms/Config/form_config.h"
#include "forms/Main/form_main.h"
#include "toolkit/application.h"

namespace {

// `orvane --version` and `orvane --help` answer on the terminal and end, before anything of the
// program starts (no display is needed); true when one of them was asked.
bool AnsweredOnTheTerminal(int argc, char** argv) {
  if (argc < 2) return false;
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("orvane %s\n", ORVANE_VERSION_TEXT);
    return true;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::printf(
        "usage: orvane [--help | --version]\n"
        "A time-signal clock in the notification area: a picture and a message on the desktop when a\n"
        "chime falls due. Right-click its tray icon for the settings (設定) and to exit (終了).\n"
        "Settings file: %s\n"
        "Error log:     %serror.txt\n",
        orvane::SettingsFilePath().c_str(), orvane::FilesDir().c_str());
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane;
  if (AnsweredOnTheTerminal(argc, argv)) return std::fflush(stdout) == 0 ? 0 : 1;
  // Installed, the settings and the log go to the user's configuration folder, made here if new.
  PrepareFilesDir();
  tk::Application app(argc, argv);

  InstanceLock lock;
  switch (lock.Acquire()) {
    case InstanceLock::Result::kFailed:
      ReportError(err::k001);
      app.Exit(0);
    case InstanceLock::Result::kAlreadyRunning:
      ReportError(err::k002);
      app.Exit(0);
    case InstanceLock::Result::kHeld:
      break;
  }

  try {
    TForm_Main* formMain = app.CreateForm<TForm_Main>();
    TForm_Config* formConfig = app.CreateForm<TForm_Config>();
    formMain->SetConfigForm(formConfig);
    app.Run();
  } catch (const std::exception& e) {
    app.ShowException(e.what());
  }
  lock.Release();
  app.Exit(0);
}
