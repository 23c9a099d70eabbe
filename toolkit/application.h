// The application object: title, activation event, message boxes, the message loop and the way
// out. There is one, created first in main().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::tk {

class TopLevel;

// How the process ends. The real one ends the process; tests install one that throws
// ExitRequested, so that an exit can be observed without leaving the test program.
using ProcessExitFn = std::function<void(int code)>;
struct ExitRequested {
  int code = 0;
};

class Application {
 public:
  // Starts the platform (display connection, translations, fonts) and installs the real message
  // box as the program's box (SetMessageBoxHandler). argc/argv must outlive the object.
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Instance();

  // The application's own title: the text of its hidden application window.
  void SetTitle(const std::string& title);
  std::string Title() const;

  // Runs when the program becomes the active application.
  std::function<void()> onActivate;
  // Runs when the size the desktop asks icons at has changed while the program runs (the screen's
  // scale did): icons taken from image lists are then to be taken again. Only where the program
  // hands the desktop one size (Windows); elsewhere an icon holds every size and never needs this.
  std::function<void()> onIconSizeChange;

  // A modal box with the buttons, icon and default button of a style value (16, 48, 64, 308);
  // returns 1 (OK), 6 (Yes) or 7 (No). Closing a box with the window's close button gives the
  // default answer of a one-button box and No for a question.
  int MessageBox(const std::string& message, const std::string& caption, int flags);
  // The box an exception that leaves an event handler is shown in: its text, the title, stop icon.
  void ShowException(const std::string& what);

  // Creates a form (or another top-level window: the dialog) owned by the application, runs its
  // creation handler (an exception there is shown and creation goes on) and returns it. The first
  // form created is the main form.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = form.get();
    Adopt(std::move(form));
    return raw;
  }
  const std::vector<std::unique_ptr<TopLevel>>& Forms() const { return forms_; }

  // Runs the message loop; returns when the loop ends (it does not in this program).
  int Run();

  // Ends the process with `code`: destroys the forms, newest first (each taken out of Forms(),
  // hidden, then its destruction handler, then deleted), then ends the process through the exit
  // function.
  [[noreturn]] void Exit(int code);
  void SetProcessExit(ProcessExitFn exitFn);  // an empty function restores the real one
  // Destroys every form, newest first, without ending the process (test tear-down). Called
  // while the forms are being destroyed (from a destruction handler, or by Exit there), it
  // leaves the destruction under way to finish; no activation handler runs meanwhile.
  void DestroyForms();
  bool DestroyingForms() const { return destroying_; }

  // Runs `fn` as an event handler: an exception that leaves it is shown in the exception box.
  // ExitRequested passes through.
  void Guard(const std::function<void()>& fn);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  void Adopt(std::unique_ptr<TopLevel> form);
  // The backend's last step of Exit without an exit function, before the process ends.
  void ReleaseNative();
  // The backend's constructor and destructor make this the one instance, and no longer.
  void BecomeInstance();
  void StopBeingInstance();

  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<TopLevel>> forms_;
  bool destroying_ = false;
  ProcessExitFn exit_;
};

// Runs an event handler as the application's event handlers run: nothing for an empty one; an
// exception that leaves it is shown in the exception box (Application::Guard), or on stderr
// without an application object, so that none unwinds into the platform's event loop. Every
// backend delivers its events through this.
void RunEvent(const std::function<void()>& handler);

}  // namespace orvane::tk
