// Win32 backend of ComboBox: a CBS_DROPDOWNLIST combo box (pick only). Items and selection live
// in the toolkit object (combo_box.cpp); the window's height holds the open list, so that it shows the asked
// number of rows on every version of the common controls.
#include "toolkit/combo_box.h"

#include <windows.h>

#include <commctrl.h>

#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
class ComboBoxWnd : public win32::ControlWnd {
 public:
  explicit ComboBoxWnd(ComboBox& owner) : NativeControl(owner), box_(owner) {}

  bool CreateNative(HWND parent, const RECT& r) override {
    if (!CreateControl(L"COMBOBOX",
                       {.style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                        .parent = parent,
                        .bounds = WithList(r)}))
      return false;
    Fill();
    return true;
  }
  void Place(const RECT& r) override { NativeControl::Place(WithList(r)); }
  bool HasFocus(HWND focus) const override { return focus && (focus == hwnd() || IsChild(hwnd(), focus)); }

  void Fill() {
    if (!hwnd()) return;
    SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < box_.ItemCount(); ++i)
      SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Widen(box_.Item(i)).c_str()));
    SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(box_.ItemIndex()), 0);
    SendMessageW(hwnd(), CB_SETMINVISIBLE, static_cast<WPARAM>(box_.DropDownCount()), 0);
  }

 protected:
  bool OnReflected(UINT msg, WPARAM wp, LPARAM, LRESULT& result) override {
    if (msg != WM_COMMAND || HIWORD(wp) != CBN_SELCHANGE) return false;
    box_.Picked(static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0)));
    result = 0;
    return true;
  }

 private:
  // The rectangle of the closed box with room for the open list below it.
  RECT WithList(const RECT& r) const {
    int item = 16;
    if (win32::DialogContext* d = owner().impl().dialog) item = d->ToDevice(d->LineHeight() + 3);
    return {r.left, r.top, r.right, r.bottom + box_.DropDownCount() * item + 2};
  }

  ComboBox& box_;
};

ComboBoxWnd* Native(const ComboBox& b) {
  return static_cast<ComboBoxWnd*>(win32::WndOf(b));
}
}  // namespace

ComboBox::ComboBox(Container& parent) : Control(&parent) {
  Attach(new ComboBoxWnd(*this));
}

ComboBox::~ComboBox() = default;

void ShowItems(const ComboBox& c) {
  if (ComboBoxWnd* w = Native(c)) w->Fill();
}
void ShowItemIndex(const ComboBox& c) {
  if (HWND h = win32::HwndOf(c)) SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(c.ItemIndex()), 0);
}
void ShowDropDownCount(const ComboBox& c) {
  if (HWND h = win32::HwndOf(c)) {
    SendMessageW(h, CB_SETMINVISIBLE, static_cast<WPARAM>(c.DropDownCount()), 0);
    PlaceNative(c);  // the window's height holds the open list
  }
}

}  // namespace orvane::tk
