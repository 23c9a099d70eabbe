// Win32 backend of ComboBox: a CBS_DROPDOWNLIST combo box (pick only). Items and selection live
// in the toolkit object; the window's height holds the open list, so that it shows the asked
// number of rows on every version of the common controls.
#include "toolkit/combo_box.h"

#include <windows.h>

#include <commctrl.h>

#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
class ComboWnd : public win32::ControlWnd {
 public:
  explicit ComboWnd(Control& owner) : ControlWnd(owner) {}
  std::vector<std::string> items;
  int index = -1;
  int rows = 8;

  bool CreateNative(HWND parent, const RECT& r) override {
    const RECT full = WithList(r);
    if (!CreateControl(L"COMBOBOX", 0,
                       WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, L"", parent,
                       full.left, full.top, full.right - full.left, full.bottom - full.top))
      return false;
    Fill();
    return true;
  }
  void Place(const RECT& r) override { ControlWnd::Place(WithList(r)); }
  bool HasFocus(HWND focus) const override { return focus && (focus == hwnd() || IsChild(hwnd(), focus)); }

  void Fill() {
    if (!hwnd()) return;
    SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
      SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Widen(item).c_str()));
    SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(hwnd(), CB_SETMINVISIBLE, static_cast<WPARAM>(rows), 0);
  }

 protected:
  bool OnReflected(UINT msg, WPARAM wp, LPARAM, LRESULT& result) override {
    if (msg != WM_COMMAND || HIWORD(wp) != CBN_SELCHANGE) return false;
    index = static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0));
    result = 0;
    return true;
  }

 private:
  // The rectangle of the closed box with room for the open list below it.
  RECT WithList(const RECT& r) const {
    int item = 16;
    if (win32::DialogContext* d = owner().impl().dialog) item = d->ToDevice(d->LineHeight() + 3);
    return {r.left, r.top, r.right, r.bottom + rows * item + 2};
  }
};

ComboWnd& Native(const ComboBox& b) {
  return *static_cast<ComboWnd*>(win32::WndOf(b));
}
}  // namespace

ComboBox::ComboBox(Container& parent) : Control(&parent) {
  Attach(new ComboWnd(*this));
}

ComboBox::~ComboBox() = default;

void ComboBox::SetItems(const std::vector<std::string>& items) {
  ComboWnd& w = Native(*this);
  w.items = items;
  w.index = -1;
  w.Fill();
}

int ComboBox::ItemCount() const {
  return static_cast<int>(Native(*this).items.size());
}
std::string ComboBox::Item(int index) const {
  const ComboWnd& w = Native(*this);
  return index >= 0 && index < ItemCount() ? w.items[static_cast<std::size_t>(index)] : std::string();
}
int ComboBox::ItemIndex() const {
  return Native(*this).index;
}
void ComboBox::SetItemIndex(int index) {
  ComboWnd& w = Native(*this);
  w.index = index >= 0 && index < ItemCount() ? index : -1;
  if (w.hwnd()) SendMessageW(w.hwnd(), CB_SETCURSEL, static_cast<WPARAM>(w.index), 0);
}
std::string ComboBox::Text() const {
  return Item(ItemIndex());
}
void ComboBox::SetDropDownCount(int rows) {
  ComboWnd& w = Native(*this);
  w.rows = rows > 0 ? rows : 1;
  if (w.hwnd()) {
    SendMessageW(w.hwnd(), CB_SETMINVISIBLE, static_cast<WPARAM>(w.rows), 0);
    PlaceNative(*this);
  }
}
int ComboBox::DropDownCount() const {
  return Native(*this).rows;
}

}  // namespace orvane::tk
