// The application object on every backend: the one instance, the forms it owns and how they go,
// the way out and the guard around event handlers. The backend (toolkit/qt/application.cpp,
// toolkit/win32/application.cpp) keeps the platform: start-up, the message loop, the boxes.
#include "toolkit/application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "toolkit/top_level.h"

namespace orvane::tk {

namespace {
Application* g_instance = nullptr;
}  // namespace

Application* Application::Instance() {
  return g_instance;
}
void Application::BecomeInstance() {
  g_instance = this;
}
void Application::StopBeingInstance() {
  if (g_instance == this) g_instance = nullptr;
}

void Application::Adopt(std::unique_ptr<TopLevel> form) {
  forms_.push_back(std::move(form));
  TopLevel* created = forms_.back().get();
  if (created->onCreate) Guard(created->onCreate);
}

void Application::DestroyForms() {
  if (destroying_) return;
  destroying_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{destroying_};
  while (!forms_.empty()) {
    // Out of the list first: what its handler does (Exit, a message) no longer reaches it.
    const std::unique_ptr<TopLevel> form = std::move(forms_.back());
    forms_.pop_back();
    form->Hide();
    if (form->onDestroy) Guard(form->onDestroy);
  }
}

void Application::SetProcessExit(ProcessExitFn exitFn) {
  exit_ = std::move(exitFn);
}

void Application::Exit(int code) {
  DestroyForms();
  if (exit_) {
    exit_(code);
  } else {
    ReleaseNative();
    std::exit(code);
  }
  std::abort();  // an exit function must not return
}

void Application::Guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const ExitRequested&) {
    throw;
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
}

void RunEvent(const std::function<void()>& handler) {
  if (!handler) return;
  if (Application* app = Application::Instance()) {
    app->Guard(handler);
    return;
  }
  try {
    handler();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvane: %s\n", e.what());
  }
}

}  // namespace orvane::tk
