// The entry point: one instance only, the application set up without a taskbar button or a
// window of its own, the two forms, the message loop, and the way out (always exit code 0).
#include <exception>

#include "app/instance_lock.h"
#include "core/error_codes.h"
#include "core/error_report.h"
#include "forms/Config/form_config.h"
#include "forms/Main/form_main.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  using namespace orvane;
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
