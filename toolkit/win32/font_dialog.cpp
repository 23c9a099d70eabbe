// Win32 backend of FontDialog: the system's font dialog (ChooseFontW) with the effects
// (underline, strike-out, colour), only the fonts of the ANSI character sets, and the chosen font
// required to exist. It opens on `font` and `style`; the character set passes through unchanged,
// and a system colour the user leaves as it was stays a system colour.
#include "toolkit/font_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include <cwchar>

#include "toolkit/win32/control_impl.h"
#include "toolkit/win32/wide_string.h"

namespace orvane::tk {

// The colours the system's font dialog offers, in its order.
const std::uint32_t FontDialog::kBasicColors[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

bool FontDialog::Execute() {
  LOGFONTW lf{};
  lf.lfHeight = -FontPixelHeight(font.size, win32::ScreenDpi());
  lf.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = style.italic;
  lf.lfUnderline = style.underline;
  lf.lfStrikeOut = style.strikeOut;
  lf.lfCharSet = font.charset;
  const std::wstring face = win32::Widen(font.name);
  face.copy(lf.lfFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));

  const COLORREF initialColor = win32::ToColorRef(font.color);
  CHOOSEFONTW cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = GetActiveWindow();
  cf.lpLogFont = &lf;
  cf.rgbColors = initialColor;
  cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_SCRIPTSONLY | CF_FORCEFONTEXIST | CF_INITTOLOGFONTSTRUCT;
  if (!ChooseFontW(&cf)) return false;

  const std::wstring chosen(lf.lfFaceName, wcsnlen(lf.lfFaceName, LF_FACESIZE));
  if (chosen != face.substr(0, LF_FACESIZE - 1)) font.name = win32::Narrow(chosen);
  if (cf.iPointSize > 0) font.size = (cf.iPointSize + 5) / 10;
  if (cf.rgbColors != initialColor) font.color = cf.rgbColors & 0x00FFFFFFu;
  style = {lf.lfWeight >= FW_SEMIBOLD, lf.lfItalic != 0, lf.lfUnderline != 0, lf.lfStrikeOut != 0};
  return true;
}

}  // namespace orvane::tk
