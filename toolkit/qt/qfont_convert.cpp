#include "toolkit/qt/qfont_convert.h"

#include <QFontDatabase>
#include <algorithm>

#include "toolkit/qt/control_impl.h"

namespace orvane::tk {

void SubstituteJapaneseFaces() {
  static const bool done = [] {
    static const char* const kFaces[][2] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ 明朝", "IPAMincho"},        {"MS PGothic", "IPAPGothic"},   {"MS Gothic", "IPAGothic"},
        {"MS PMincho", "IPAPMincho"},      {"MS Mincho", "IPAMincho"},     {"MS UI Gothic", "IPAPGothic"},
        {"メイリオ", "IPAPGothic"},        {"Meiryo", "IPAPGothic"},
    };
    for (const auto& face : kFaces)
      if (!QFont::substitutes(QString::fromUtf8(face[0])).contains(QString::fromUtf8(face[1])))
        QFont::insertSubstitution(QString::fromUtf8(face[0]), QString::fromUtf8(face[1]));
    return true;
  }();
  (void)done;
}

QFont ToQFont(const Font& font, const FontStyle& style) {
  SubstituteJapaneseFaces();
  // A face this system lacks is asked for by the face that stands in for it: asked for by its own
  // name, Qt would first search for fallbacks of a face it cannot find, and only then try the
  // substitutes.
  // (The installed names are compared as they are: asking Qt whether a family exists resolves the
  // name through the font configuration, which costs more than the list.)
  QString family = ToQ(font.name);
  if (const QStringList substitutes = QFont::substitutes(family); !substitutes.isEmpty()) {
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(family, Qt::CaseInsensitive))
      for (const QString& substitute : substitutes)
        if (installed.contains(substitute, Qt::CaseInsensitive)) {
          family = substitute;
          break;
        }
  }
  QFont f(family);
  if (font.size != 0) f.setPixelSize(std::max(1, FontPixelHeight(font.size, 96)));
  f.setBold(style.bold);
  f.setItalic(style.italic);
  f.setUnderline(style.underline);
  f.setStrikeOut(style.strikeOut);
  return f;
}

QColor ToQColor(std::uint32_t color) {
  const std::uint32_t rgb = ResolveColor(color);
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace orvane::tk
