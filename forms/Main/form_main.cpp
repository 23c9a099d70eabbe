// TForm_Main: construction, creation, applying the options, the chime and putting it away, the
// exit command, activation and the teardown.
#include "forms/Main/form_main.h"

#include <cstdlib>
#include <vector>

#include "core/dialog_rules.h"
#include "core/error_codes.h"
#include "core/error_report.h"
#include "core/settings_file.h"
#include "forms/Config/form_config.h"
#include "forms/Main/tray_frames.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace orvane {

void EndProcess() {
  if (tk::Application* app = tk::Application::Instance()) app->Exit(0);
  std::exit(0);
}

TForm_Main::TForm_Main(const IClock& clock)
    // Timer_Main stays off until ApplyOptions arms it: a tick before the options are loaded
    // would chime with nothing loaded and spend the fresh schedule.
    : Timer_Main(1000, false, tk::TimerClock::Wall),
      MenuItem_Exit("終了(&X)"),
      Image_Main(*this),
      ImageList_Icon(16, 16),
      Timer_AnimIcon(750, false),
      MenuItem_Option("設定(&O)"),
      MenuItem_Separator("-"),
      priClock(clock) {
  // The form description.
  SetCaption("Orvane");
  Timer_Main.onTimer = [this] { Timer_MainTimer(); };
  Timer_Main.onTimeChange = [this] { Timer_MainTimeChange(); };
  MenuItem_Option.onClick = [this] { MenuItem_OptionClick(); };
  MenuItem_Exit.onClick = [this] { MenuItem_ExitClick(); };
  PopupMenu_Main.Add(MenuItem_Option);
  PopupMenu_Main.Add(MenuItem_Separator);
  PopupMenu_Main.Add(MenuItem_Exit);
  Image_Main.popupMenu = &PopupMenu_Main;
  Image_Main.onMouseUp = [this](tk::MouseButton b, int x, int y) { Image_MainMouseUp(b, x, y); };
  // Each frame at every small-icon size it is drawn at: the tray takes the one for its scale.
  for (int frame = 0; frame < 2; ++frame) {
    std::vector<gfx::Bitmap> larger;
    for (const int size : kTrayFrameSizes)
      if (size > ImageList_Icon.Width()) larger.push_back(MakeTrayFrame(frame, size));
    ImageList_Icon.AddMasked(MakeTrayFrame(frame), kTrayFrameMask, larger);
  }
  Timer_AnimIcon.onTimer = [this] { Timer_AnimIconTimer(); };
  onCreate = [this] { FormCreate(); };
  onDestroy = [this] { FormDestroy(); };

  // The form's own construction.
  LoadAppInfo(AppInfo);
  priIsExiting = false;
  WindowRegion.clear();
  priIcon_FrameIndex = 0;
  Schedule.IsNewSchedule = true;
}

TForm_Main::~TForm_Main() {
  if (tk::Application* app = tk::Application::Instance()) app->onIconSizeChange = nullptr;
  ReleaseIconFrames();
}

void TForm_Main::FormCreate() {
  tk::Application* app = tk::Application::Instance();
  if (app) {
    app->onActivate = [this] { OnAppActivate(); };
    app->onIconSizeChange = [this] { OnIconSizeChange(); };
    app->SetTitle(Caption());
  }
  SetCaption(FormatVersionCaption(AppInfo, Caption()));
  // This is the one running instance: nobody else can be writing the settings file now.
  RemoveSettingsLeftovers();
  TakeIconFrames();
  // Hosts that show the icon's menu themselves (StatusNotifierItem hosts) are given ours.
  tk::Shell().SetMenu(&PopupMenu_Main);
  UpdateTrayIcon(tk::TrayMessage::Add);
  ApplyOptions();
}

void TForm_Main::ApplyOptions() {
  LoadOptions(Options, Schedule, AppInfo);
  Timer_Main.SetEnabled(true);
  Reschedule(Schedule, Options, priClock, priMainTimer);
  IsJpeg = IsJpegPath(Options.ImagePath);
  RenderChime();
  SaveWindowState(Options, AppInfo);
  priIsOptionsApplied = true;
  PlaceWindow();
}

void TForm_Main::Timer_MainTimer() {
  if (Options.IsImage) {
    if (ShowOnTopNoActivate()) {
      SetVisible(true);
    } else {
      const int code = tk::LastError();
      ReportError(err::k019);
      LogLastError(code);
    }
  }
  if (Options.IsIconAnim) Timer_AnimIcon.SetEnabled(true);
  Reschedule(Schedule, Options, priClock, priMainTimer);
}

// The machine resumed, the clock was set or the time zone changed. A chime whose time the wall
// clock has reached or passed meanwhile comes now, once, however many fell due; otherwise the
// timer is aimed again at the next chime on the wall clock.
void TForm_Main::Timer_MainTimeChange() {
  ReloadTimeZone();
  if (!Timer_Main.Enabled()) return;  // the settings dialog is open; closing it lays out afresh
  if (ChimeHasCome(Schedule, priClock))
    Timer_MainTimer();
  else
    Reaim(Schedule, Options, priClock, priMainTimer);
}

void TForm_Main::HideChime() {
  Timer_AnimIcon.SetEnabled(false);
  priIcon_FrameIndex = 0;
  UpdateTrayIcon(tk::TrayMessage::Modify);
  SetVisible(false);
}

void TForm_Main::Image_MainMouseUp(tk::MouseButton button, int, int) {
  if (button == tk::MouseButton::Left) HideChime();
}

// A host that shows the tray menu itself shows it while the settings dialog is up, too; its items
// then bring the dialog forward, as a click on the icon does.
bool TForm_Main::ConfigFormIsUp() {
  if (priConfigForm == nullptr || !priConfigForm->Visible()) return false;
  priConfigForm->BringToFront();
  return true;
}

void TForm_Main::MenuItem_ExitClick() {
  if (ConfigFormIsUp()) return;
  EndProcess();
}

void TForm_Main::MenuItem_OptionClick() {
  if (priConfigForm == nullptr || ConfigFormIsUp()) return;
  // No chime may fire while the dialog is open; one that falls due meanwhile is not made up for.
  Timer_Main.SetEnabled(false);
  HideChime();
  priConfigForm->BaseDirectory = GetBaseDir(AppInfo);
  priConfigForm->Tag = GetLastVersion(AppInfo);
  priConfigForm->ShowModal();  // there is no cancel: closing it has saved every control
  Schedule.IsNewSchedule = true;
  ApplyOptions();
}

void TForm_Main::OnAppActivate() {
  if (Options.IsActive) HideChime();
}

void TForm_Main::FormDestroy() {
  // Options that were never applied (the program ended by a question at start-up) are not
  // written over the settings file: it stays as it was.
  if (priIsOptionsApplied) SaveWindowState(Options, AppInfo);
  ReleaseTaskbarButton();
  DeleteTrayIcon();
}

void TForm_Main::ReleaseTaskbarButton() {
  tk::Application* app = tk::Application::Instance();
  const std::string title = app ? app->Title() : std::string();
  const std::uintptr_t window = tk::Screen().findWindow(title);
  if (window != 0) {
    tk::Screen().restoreWindow(window);
    return;
  }
  const int code = tk::LastError();
  ReportError(err::k013);
  LogLastError(code);
}

}  // namespace orvane
