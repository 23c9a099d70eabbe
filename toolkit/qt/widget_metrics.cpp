// The sizes of widget_metrics.h: what QLabel, QAbstractButton's subclasses, QLineEdit and QTabBar
// compute in their sizeHint, with the dialog's font metrics in the style option and no widget.
#include "toolkit/qt/widget_metrics.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionTab>
#include <QTabBar>

namespace orvane::tk::qt {

namespace {
// What initFrom gives an enabled widget of a window that is not active yet.
void InitOption(QStyleOption& option, const QFontMetrics& metrics) {
  option.state = QStyle::State_Enabled;
  option.direction = QGuiApplication::layoutDirection();
  option.fontMetrics = metrics;
}
}  // namespace

QSize LabelSize(const QFontMetrics& metrics, const QString& caption) {
  // A plain-text label with a buddy: its text laid out in a 2000-pixel box, no margin.
  return metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::TextShowMnemonic, caption).size();
}

QSize ButtonSize(const QFontMetrics& metrics, ButtonKind kind, const QString& caption) {
  QStyle* style = QApplication::style();
  QStyleOptionButton option;
  InitOption(option, metrics);
  option.text = caption;
  if (kind == ButtonKind::Push) {
    option.features = QStyleOptionButton::None;  // never a default button
    // An empty caption is measured as "XXXX", as QPushButton does.
    const QSize contents =
        metrics.size(Qt::TextShowMnemonic, caption.isEmpty() ? QStringLiteral("XXXX") : caption);
    option.rect.setSize(contents);
    return style->sizeFromContents(QStyle::CT_PushButton, &option, contents, nullptr);
  }
  option.state |= QStyle::State_Off;
  const QSize text = style->itemTextRect(metrics, QRect(), Qt::TextShowMnemonic, false, caption).size();
  return style->sizeFromContents(kind == ButtonKind::Check ? QStyle::CT_CheckBox : QStyle::CT_RadioButton,
                                 &option, text, nullptr);
}

int LineEditWidth(const QFontMetrics& metrics, const QString& sample, int height) {
  QStyle* style = QApplication::style();
  // What QLineEdit lays its text out in: the style's frame around the contents, plus its own two
  // pixels each side and a pixel for the cursor (no text or contents margins of ours).
  constexpr int kLineEditMargin = 2, kCursor = 1;
  const int inner = metrics.horizontalAdvance(sample) + 2 * kLineEditMargin + kCursor;
  QStyleOptionFrame option;
  InitOption(option, metrics);
  option.rect = QRect(0, 0, inner, height);
  option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, nullptr);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  return style->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, height), nullptr).width();
}

int TabRowHeight(const QFontMetrics& metrics, const QString& caption) {
  QStyle* style = QApplication::style();
  QStyleOptionTab option;
  InitOption(option, metrics);
  option.shape = QTabBar::RoundedNorth;
  option.text = caption;
  option.position = QStyleOptionTab::OnlyOneTab;
  option.state |= QStyle::State_Selected;
  const int extent = style->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, nullptr);
  option.iconSize = QSize(extent, extent);
  const int hframe = style->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, nullptr);
  const int vframe = style->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, nullptr);
  const QSize contents(metrics.size(Qt::TextShowMnemonic, caption).width() + hframe,
                       metrics.height() + vframe);
  return style->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, nullptr).height();
}

}  // namespace orvane::tk::qt
