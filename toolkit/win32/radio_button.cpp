// Win32 backend of RadioButton: a BS_RADIOBUTTON button (not the automatic kind, whose groups
// cannot be left empty), the group rule being the toolkit's (radio_button.cpp). Only the selected
// button of a group is a Tab stop, as in any dialog.
#include "toolkit/radio_button.h"

#include <vector>

#include "toolkit/win32/button_class_wnd.h"

namespace orvane::tk {

namespace {
class RadioButtonWnd : public win32::ButtonClassWnd {
 public:
  explicit RadioButtonWnd(RadioButton& owner)
      : ButtonClassWnd(owner, owner.Caption(), BS_RADIOBUTTON), button_(owner) {}

  bool CreateNative(HWND parent, const RECT& r) override {
    if (!ButtonClassWnd::CreateNative(parent, r)) return false;
    Update();
    return true;
  }
  void Update();
  // Sized by its caption, as when it was made.
  void Remeasure() override { owner().SetWidth(PreferredWidth()); }

 protected:
  void OnClicked() override {
    if (!button_.Checked()) button_.SetChecked(true);
  }
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_GETDLGCODE) return DefaultProc(msg, wp, lp) | DLGC_WANTARROWS;
    if (msg == WM_KEYDOWN && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 &&
        GetKeyState(VK_SHIFT) >= 0) {
      switch (wp) {
        case VK_UP:
        case VK_LEFT:
          button_.SelectNeighbour(-1);
          return 0;
        case VK_DOWN:
        case VK_RIGHT:
          button_.SelectNeighbour(1);
          return 0;
        default:
          break;
      }
    }
    return ButtonClassWnd::WndProc(msg, wp, lp);
  }

 private:
  RadioButton& button_;
};

std::vector<RadioButton*> GroupOf(const RadioButton& b) {
  std::vector<RadioButton*> group;
  if (Container* parent = b.Parent())
    for (Control* c : parent->Children())
      if (auto* r = dynamic_cast<RadioButton*>(c)) group.push_back(r);
  return group;
}

void RadioButtonWnd::Update() {
  if (!hwnd()) return;
  SendMessageW(hwnd(), BM_SETCHECK, button_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  // The Tab key reaches a group at its selected button, or at its first while none is selected.
  const std::vector<RadioButton*> group = GroupOf(button_);
  RadioButton* stop = group.empty() ? nullptr : group.front();
  for (RadioButton* r : group)
    if (r->Checked()) stop = r;
  for (RadioButton* r : group) {
    HWND h = win32::HwndOf(*r);
    if (!h) continue;
    const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    const LONG_PTR wanted = r == stop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    if (wanted != style) SetWindowLongPtrW(h, GWL_STYLE, wanted);
  }
}
}  // namespace

RadioButton::RadioButton(Container& parent, const std::string& caption)
    : Control(&parent), caption_(caption) {
  auto* w = new RadioButtonWnd(*this);
  Attach(w);
  SetBounds(0, 0, w->PreferredWidth(), 17);
}

RadioButton::~RadioButton() = default;

void ShowChecked(const RadioButton& c) {
  if (auto* w = static_cast<RadioButtonWnd*>(win32::WndOf(c))) w->Update();
}

}  // namespace orvane::tk
