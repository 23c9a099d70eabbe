// Qt backend of OpenPictureDialog: Qt's own file dialog (not the desktop's, so that it can take
// the preview), for an existing file only; the preview shows the picture under the cursor scaled
// into a fixed box. It opens at a size that shows the list's columns and the filter whole.
#include "toolkit/open_picture_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTreeView>

#include "toolkit/qt/control_impl.h"

namespace orvane::tk {

namespace {
// Room for the name, size, type and date columns and the preview beside them.
constexpr int kOpenWidth = 900, kOpenHeight = 540;

void ShowPreview(QLabel& preview, const QString& path) {
  QImageReader reader(path);
  const QSize size = reader.size();
  if (!QFileInfo(path).isFile() || !size.isValid()) {
    preview.setPixmap(QPixmap());
    preview.setText(QStringLiteral("(なし)"));
    return;
  }
  const QSize box = preview.size() - QSize(8, 8);
  if (size.width() > box.width() || size.height() > box.height())
    reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
  preview.setPixmap(QPixmap::fromImage(reader.read()));
}
}  // namespace

bool OpenPictureDialog::Execute() {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setSizeGripEnabled(true);
  QStringList filters;
  for (const FilterEntry& e : ParseFilter(filter)) {
    QStringList patterns;
    for (const std::string& p : e.patterns) patterns << ToQ(p);
    filters << ToQ(e.description) + QStringLiteral(" (") + patterns.join(u' ') + QLatin1Char(')');
  }
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!initialDir.empty() && QDir(ToQ(initialDir)).exists()) dialog.setDirectory(ToQ(initialDir));
  if (!fileName.empty()) dialog.selectFile(ToQ(fileName));

  auto* preview = new QLabel;
  preview->setObjectName(QStringLiteral("preview"));
  preview->setFixedSize(160, 160);
  preview->setAlignment(Qt::AlignCenter);
  preview->setFrameShape(QFrame::StyledPanel);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
  QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                   [preview](const QString& path) { ShowPreview(*preview, path); });
  // The stored picture is preselected: show it at once, not only after the selection moves.
  if (!fileName.empty()) ShowPreview(*preview, dialog.directory().filePath(ToQ(fileName)));

  // Qt opens its dialog at a size that cuts the list's columns and the filter text; open it where
  // they show whole, within the screen. The size, type and date columns take what their texts
  // need, the names the rest.
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column)
      header->setSectionResizeMode(column,
                                   column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  }
  QSize size = dialog.sizeHint().expandedTo(QSize(kOpenWidth, kOpenHeight));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog.resize(size);

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = FromQ(QDir::toNativeSeparators(dialog.selectedFiles().first()));
  return true;
}

}  // namespace orvane::tk
