// Sizes the dialog's widgets ask for, measured in the dialog's font without making them: the same
// style calls their own sizeHint makes, so that a layout settled before the dialog first shows
// stays as it is once the widgets exist.
#pragma once

#include <QFontMetrics>
#include <QSize>
#include <QString>

namespace orvane::tk::qt {

// A label's text on one line, the accelerator letter marked ("&&" stands for one "&").
QSize LabelSize(const QFontMetrics& metrics, const QString& caption);

enum class ButtonKind { Push, Check, Radio };
// A button of `kind` with `caption`: the check mark or circle, spacing and text.
QSize ButtonSize(const QFontMetrics& metrics, ButtonKind kind, const QString& caption);

// The width a one-line edit field of `height` needs to show `sample` whole, with the cursor
// after it.
int LineEditWidth(const QFontMetrics& metrics, const QString& sample, int height);

// The height of a row of tabs with one tab named `caption`.
int TabRowHeight(const QFontMetrics& metrics, const QString& caption);

}  // namespace orvane::tk::qt
