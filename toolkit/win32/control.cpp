// Win32 backend of Control: the dialog's font and resolution, and the child windows, made on the
// dialog's first showing, placed at the screen's resolution and kept in step with the state the
// toolkit keeps (control.cpp).
#include "toolkit/control.h"

#include <algorithm>

#include "toolkit/container.h"
#include "toolkit/page_control.h"
#include "toolkit/tab_sheet.h"
#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace win32 {

COLORREF ToColorRef(std::uint32_t color) {
  if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFFu));
  return color & 0x00FFFFFFu;
}

DialogContext::DialogContext(const Font& font) : font_(font), dpi_(ScreenDpi()) {}

DialogContext::~DialogContext() {
  if (measureDc_) DeleteDC(measureDc_);
  if (measureFont_) DeleteObject(measureFont_);
  if (screenFont_) DeleteObject(screenFont_);
  if (retiredFont_) DeleteObject(retiredFont_);
}

void DialogContext::SetDpi(int dpi) {
  if (dpi <= 0 || dpi == dpi_) return;
  dpi_ = dpi;
  if (retiredFont_) DeleteObject(retiredFont_);
  retiredFont_ = screenFont_;
  screenFont_ = nullptr;
  if (measureDc_) DeleteDC(measureDc_);
  if (measureFont_) DeleteObject(measureFont_);
  measureDc_ = nullptr;
  measureFont_ = nullptr;
}

HFONT DialogContext::ScreenFont() {
  if (!screenFont_) screenFont_ = CreateFontFor(font_, false, false, false, false, dpi_);
  return screenFont_;
}

SIZE DialogContext::MeasureCaption(const std::wstring& caption) const {
  if (!measureDc_) {
    measureDc_ = CreateCompatibleDC(nullptr);
    measureFont_ = CreateFontFor(font_, false, false, false, false, dpi_);
    if (measureDc_ && measureFont_) SelectObject(measureDc_, measureFont_);
  }
  RECT r{0, 0, 0, 0};
  if (measureDc_)
    DrawTextW(measureDc_, caption.c_str(), static_cast<int>(caption.size()), &r, DT_CALCRECT | DT_SINGLELINE);
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (dpi_ == 96) return {w, h};
  // Rounded up, and a pixel more: a box's edges are scaled each on its own, which can take a
  // pixel off its width.
  auto up = [this](int device) { return device > 0 ? ((device + 1) * 96 + dpi_ - 1) / dpi_ : 0; };
  return {up(w), up(h)};
}

int DialogContext::LineHeight() const {
  const SIZE s = MeasureCaption(L"Ag");
  return s.cy > 0 ? s.cy : 12;
}

bool ContainerWnd::CreateNative(HWND parent, const RECT& r) {
  // A container with a frame drawn by a child of its own lets its background show under that
  // frame; the others clip their children to keep painting quiet.
  const DWORD clip = HasDecoration() ? 0 : WS_CLIPCHILDREN;
  if (!CreateOwnClass({.exStyle = WS_EX_CONTROLPARENT,
                       .style = WS_CHILD | WS_CLIPSIBLINGS | clip,
                       .parent = parent,
                       .bounds = r}))
    return false;
  CreateDecoration({0, 0, r.right - r.left, r.bottom - r.top});
  return true;
}

void ContainerWnd::ChildrenCreated() {
  // The frame lies beneath the controls it surrounds; it is last in the Tab order too.
  if (HWND d = Decoration())
    SetWindowPos(d, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ContainerWnd::Rescaled() {
  ControlWnd::Rescaled();
  if (DialogContext* d = owner().impl().dialog; d && Decoration())
    SendMessageW(Decoration(), WM_SETFONT, reinterpret_cast<WPARAM>(d->ScreenFont()), TRUE);
}

void ContainerWnd::Place(const RECT& r) {
  ControlWnd::Place(r);
  PlaceDecoration({0, 0, r.right - r.left, r.bottom - r.top});
}

LRESULT ContainerWnd::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CLOSE:  // a multi-line edit sends Esc here as WM_CLOSE; only the dialog closes
      return 0;
    case WM_COMMAND:
      if (lp == 0) return 0;  // menus and accelerators belong to the dialog
      break;
    default:
      break;
  }
  return Wnd::WndProc(msg, wp, lp);
}

RECT DeviceRect(const Control& c) {
  const Control::Impl& i = c.impl();
  const DialogContext* d = i.dialog;
  const Bounds& b = i.bounds;
  if (!d) return {b.left, b.top, b.left + b.width, b.top + b.height};
  // Edges, not sizes, are scaled, so that neighbours stay flush at any resolution.
  return {d->ToDevice(b.left), d->ToDevice(b.top), d->ToDevice(b.left + b.width),
          d->ToDevice(b.top + b.height)};
}

void CreateNativeTree(Control& c, HWND parent) {
  ControlWnd* w = WndOf(c);
  if (!w || w->hwnd() || !parent) return;
  if (!w->CreateNative(parent, DeviceRect(c))) return;
  HWND h = w->hwnd();
  if (DialogContext* d = c.impl().dialog)
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(d->ScreenFont()), FALSE);
  if (!c.impl().enabled) EnableWindow(h, FALSE);
  w->Created();
  if (auto* container = dynamic_cast<Container*>(&c)) {
    for (Control* child : container->Children()) CreateNativeTree(*child, h);
    w->ChildrenCreated();
  }
  ShowNative(c);
}

}  // namespace win32

void NativeControl::Rescaled() {
  if (!hwnd()) return;
  if (win32::DialogContext* d = owner().impl().dialog)
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(d->ScreenFont()), TRUE);
  Created();
}

void NativeControl::Place(const RECT& r) {
  if (hwnd())
    SetWindowPos(hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

using namespace win32;

Control::Impl* Control::NewImpl(const Container* parent) {
  return new Impl(parent);
}
void Control::DeleteImpl::operator()(Impl* impl) const {
  delete impl;
}

void Control::Attach(NativeControl* native) {
  impl_->wnd.reset(native);
  // A control added to a dialog that is already on screen gets its window at once.
  if (impl_->parent) {
    if (HWND parentWindow = HwndOf(*impl_->parent)) CreateNativeTree(*this, parentWindow);
  }
}

int Control::PreferredWidth() const {
  return impl_->wnd ? impl_->wnd->PreferredWidth() : 0;
}

void Control::SetFocus() {
  if (HWND h = HwndOf(*this)) ::SetFocus(h);
}
bool Control::Focused() const {
  const ControlWnd* w = WndOf(*this);
  return w && w->hwnd() && w->HasFocus(GetFocus());
}

ControlState& StateOf(Control& c) {
  return c.impl();
}
const ControlState& StateOf(const Control& c) {
  return c.impl();
}

void PlaceNative(const Control& c) {
  if (ControlWnd* w = WndOf(c); w && w->hwnd()) w->Place(DeviceRect(c));
}
void ShowNative(const Control& c) {
  if (HWND h = HwndOf(c)) ShowWindow(h, NativeVisible(c) ? SW_SHOWNA : SW_HIDE);
}
void EnableNative(const Control& c) {
  if (HWND h = HwndOf(c)) EnableWindow(h, c.impl().enabled);
}

}  // namespace orvane::tk
