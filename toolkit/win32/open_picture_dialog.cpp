// Win32 backend of OpenPictureDialog: the system's open dialog (GetOpenFileNameW), explorer
// style and resizable, without the read-only box, for an existing file in an existing folder;
// it opens in initialDir on fileName. A hook template adds a preview to the right of the
// system's controls: the picture under the cursor (the stored one at first), scaled to fit.
// The dialog is owned by the window that is active when it opens (the settings dialog), which
// it keeps disabled while it is up.
#include "toolkit/open_picture_dialog.h"

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>

#include "core/dialog_rules.h"
#include "gfx/bitmap.h"
#include "gfx/bmp_reader.h"
#include "gfx/jpeg_reader.h"
#include "gfx/pixel_format.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

namespace {
// Room for a long path (the system itself stops at 32,767 characters).
constexpr std::size_t kPathRoom = 32768;
// The preview's control in the hook template.
constexpr WORD kPreviewId = 1200;
// Pictures with more pixels are not previewed: decoding one to look at it would take seconds.
constexpr std::int64_t kMaxPreviewPixels = 16'000'000;

// "description\0patterns\0...\0\0", as the common dialog takes its filter.
std::wstring NativeFilter(const std::string& filter) {
  std::wstring out;
  for (const OpenPictureDialog::FilterEntry& e : OpenPictureDialog::ParseFilter(filter)) {
    out += win32::Widen(e.description);
    out += L'\0';
    for (std::size_t i = 0; i < e.patterns.size(); ++i) {
      if (i) out += L';';
      out += win32::Widen(e.patterns[i]);
    }
    out += L'\0';
  }
  out += L'\0';
  return out;
}

// The hook template: the place of the system's controls (stc32) and the preview to its right,
// in dialog units. Built as the words the system reads, each item on a 32-bit boundary.
std::vector<WORD> PreviewTemplate() {
  std::vector<WORD> t;
  auto dword = [&t](DWORD v) {
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
  };
  auto item = [&](DWORD style, short x, short y, short cx, short cy, WORD id) {
    if (t.size() % 2) t.push_back(0);
    dword(style);
    dword(0);
    for (short v : {x, y, cx, cy}) t.push_back(static_cast<WORD>(v));
    t.push_back(id);
    t.push_back(0xFFFF);  // a system class by its atom:
    t.push_back(0x0082);  // STATIC
    t.push_back(0);       // no text
    t.push_back(0);       // no creation data
  };
  dword(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | DS_3DLOOK | DS_CONTROL);
  dword(0);
  t.push_back(2);                                                      // items
  for (short v : {0, 0, 130, 118}) t.push_back(static_cast<WORD>(v));  // room for both
  for (int i = 0; i < 3; ++i) t.push_back(0);                          // no menu, the default class, no title
  // The system's controls take stc32's place and push what lies to its right further right; as
  // tall as the preview, stc32 adds no height of its own.
  item(WS_CHILD, 0, 0, 10, 118, stc32);
  item(WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 14, 4, 110, 110, kPreviewId);
  return t;
}

struct Preview {
  gfx::Bitmap picture;  // 24 bits per pixel; empty when there is nothing to show
  std::wstring path;
};

void LoadPreview(Preview& p, const std::wstring& path) {
  if (path == p.path) return;
  p.path = path;
  p.picture = {};
  const std::string file = win32::Narrow(path);
  gfx::Bitmap picture;
  if (IsJpegPath(file)) {
    gfx::JpegPicture jpeg;
    if (!gfx::LoadJpegFile(file, jpeg) ||
        static_cast<std::int64_t>(jpeg.width) * jpeg.height > kMaxPreviewPixels ||
        !gfx::DecodeJpeg(jpeg.data, picture))
      return;
  } else if (!gfx::LoadBmpFile(file, picture) ||
             static_cast<std::int64_t>(picture.width) * picture.height > kMaxPreviewPixels) {
    return;
  }
  if (gfx::ConvertToBgr24(picture)) p.picture = std::move(picture);
}

void DrawPreview(const Preview& p, const DRAWITEMSTRUCT& d) {
  const RECT& r = d.rcItem;
  FillRect(d.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
  FrameRect(d.hDC, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  const gfx::Bitmap& b = p.picture;
  if (b.Empty()) return;
  // Scaled down to fit inside the frame, never up, centred.
  const int boxW = r.right - r.left - 8, boxH = r.bottom - r.top - 8;
  if (boxW <= 0 || boxH <= 0) return;
  int w = b.width, h = b.height;
  if (w > boxW || h > boxH) {
    if (static_cast<std::int64_t>(w) * boxH > static_cast<std::int64_t>(h) * boxW) {
      h = std::max(1, static_cast<int>(static_cast<std::int64_t>(h) * boxW / w));
      w = boxW;
    } else {
      w = std::max(1, static_cast<int>(static_cast<std::int64_t>(w) * boxH / h));
      h = boxH;
    }
  }
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), b.width, -b.height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  SetStretchBltMode(d.hDC, HALFTONE);
  SetBrushOrgEx(d.hDC, 0, 0, nullptr);
  StretchDIBits(d.hDC, r.left + (r.right - r.left - w) / 2, r.top + (r.bottom - r.top - h) / 2, w, h, 0, 0,
                b.width, b.height, b.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

UINT_PTR CALLBACK PreviewHook(HWND hook, UINT msg, WPARAM, LPARAM lp) {
  auto* p = reinterpret_cast<Preview*>(GetWindowLongPtrW(hook, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(hook, DWLP_USER,
                        static_cast<LONG_PTR>(reinterpret_cast<const OPENFILENAMEW*>(lp)->lCustData));
      return TRUE;
    case WM_NOTIFY: {
      const auto* n = reinterpret_cast<const OFNOTIFYW*>(lp);
      if (!p || (n->hdr.code != CDN_INITDONE && n->hdr.code != CDN_SELCHANGE)) return 0;
      wchar_t path[MAX_PATH * 4] = {};
      const LRESULT got =
          SendMessageW(GetParent(hook), CDM_GETFILEPATH, MAX_PATH * 4, reinterpret_cast<LPARAM>(path));
      LoadPreview(*p, got > 0 ? path : L"");
      InvalidateRect(GetDlgItem(hook, kPreviewId), nullptr, FALSE);
      return 0;
    }
    case WM_DRAWITEM: {
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      if (!p || d->CtlID != kPreviewId) return FALSE;
      DrawPreview(*p, *d);
      return TRUE;
    }
    default:
      return 0;
  }
}
}  // namespace

bool OpenPictureDialog::Execute() {
  const std::wstring filterText = NativeFilter(filter);
  const std::wstring folder = win32::Widen(initialDir);
  std::wstring file(kPathRoom, L'\0');
  const std::wstring offered = win32::Widen(fileName);
  offered.copy(file.data(), std::min(offered.size(), kPathRoom - 1));
  const std::vector<WORD> hookTemplate = PreviewTemplate();
  Preview preview;

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = GetActiveWindow();
  // With OFN_ENABLETEMPLATEHANDLE this is the template itself.
  ofn.hInstance = reinterpret_cast<HINSTANCE>(const_cast<WORD*>(hookTemplate.data()));
  ofn.lpstrFilter = filterText.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(kPathRoom);
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST |
              OFN_NOCHANGEDIR | OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE;
  ofn.lpfnHook = PreviewHook;
  ofn.lCustData = reinterpret_cast<LPARAM>(&preview);
  if (!GetOpenFileNameW(&ofn)) return false;
  fileName = win32::Narrow(file.c_str());
  return true;
}

}  // namespace orvane::tk
