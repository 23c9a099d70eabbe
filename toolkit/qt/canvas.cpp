// Qt backend of the drawing surface. Text is drawn the way DrawTextA draws it with
// DT_NOPREFIX | DT_NOCLIP and no alignment flag: from the top-left corner, one line per line feed
// (CR LF and CR count as one), every line at the same left edge, never wrapped, "&" as itself,
// clipped only by the bitmap. Sizes in points are taken at 96 dots per inch, as on Windows, or at the
// dots per inch the caller set.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/qt/qfont_convert.h"
#include "toolkit/qt/qimage_convert.h"

namespace orvane::tk {

namespace {
std::vector<QString> SplitLines(const std::string& text) {
  std::vector<QString> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(QString::fromStdString(line));
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\0') {
      break;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(QString::fromStdString(line));
  return lines;
}

// The font to draw `lines` in: the face alone when it has a glyph for every character, which spares
// Qt the search for fallback faces (the larger part of the cost of a first drawing); the face with
// fallbacks otherwise, so that no character shows as a box.
QFont FontFor(const QFont& face, const std::vector<QString>& lines) {
  QFont alone = face;
  alone.setStyleStrategy(QFont::NoFontMerging);
  const QFontMetrics metrics(alone);
  for (const QString& line : lines)
    for (const char32_t c : line.toUcs4())
      if (c >= 0x20 && !metrics.inFontUcs4(c)) return face;
  return alone;
}
}  // namespace

void Canvas::DrawText(const std::string& text, const TextRect& rect, unsigned) {
  if (std::as_const(owner_).Pixels().Empty()) return;
  const std::vector<QString> lines = SplitLines(text);
  if (lines.empty()) return;
  // Drawn in place on the pixels that will be shown: brought to the screen's layout first (a new
  // buffer, which also ends any sharing), or, already in it, written to directly.
  if (!IsScreenLayout(std::as_const(owner_).Pixels()))
    owner_.SetPixels(ToScreenLayout(std::as_const(owner_).Pixels()));
  QImage image = WrapScreenLayout(owner_.Pixels());
  {
    QPainter painter(&image);
    QFont face = ToQFont(font_);
    if (dpi_ > 0 && font_.size != 0) face.setPixelSize(std::max(1, FontPixelHeight(font_.size, dpi_)));
    const QFont font = FontFor(face, lines);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const std::uint32_t rgb = ResolveColor(font_.color);
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(rgb)));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int top = rect.top + static_cast<int>(i) * metrics.height();
      if (brush_ == BrushStyle::Solid)
        painter.fillRect(QRect(rect.left, top, metrics.horizontalAdvance(lines[i]), metrics.height()),
                         Qt::white);
      painter.drawText(QPoint(rect.left, top + metrics.ascent()), lines[i]);
    }
  }
}

}  // namespace orvane::tk
