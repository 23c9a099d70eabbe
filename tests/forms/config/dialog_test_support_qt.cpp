// The dialog tests' helpers on the Qt backend: Qt's offscreen platform, QTest for the input,
// Qt's own file and font dialogs as the pickers.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "forms/config/dialog_test_support.h"
#include "toolkit/font_dialog.h"
#include "toolkit/qt/control_impl.h"

namespace orvane::testing {

namespace {
// Holds the folder given to Qt as XDG_CONFIG_HOME. It must outlive `app`, so the destructor resets
// `app` first.
std::unique_ptr<QTemporaryDir> qtSettings;
std::unique_ptr<QApplication> app;

// Returns the first top-level QDialog whose title equals the form's caption, or null. Every helper
// that takes a form finds its window through this.
QWidget* Window(tk::DialogForm& form) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == QString::fromStdString(form.Caption()) && w->inherits("QDialog")) return w;
  return nullptr;
}

// Activates the widget's window before SetFocus, so the focus lands in the window that then
// receives the simulated keys.
QWidget* Focused(tk::Control& target) {
  QWidget* w = tk::WidgetOf(target);
  QApplication::setActiveWindow(w->window());
  target.SetFocus();
  return w;
}

Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::Down:
      return Qt::Key_Down;
    case Key::Up:
      return Qt::Key_Up;
    case Key::Left:
      return Qt::Key_Left;
    case Key::Right:
      return Qt::Key_Right;
    case Key::Backspace:
      return Qt::Key_Backspace;
    case Key::Escape:
      return Qt::Key_Escape;
    case Key::Enter:
      return Qt::Key_Return;
    case Key::Tab:
      return Qt::Key_Tab;
  }
  return Qt::Key_unknown;
}

// Runs `inside` once the next modal window is up.
void WhenModalOpens(std::function<void(QWidget&)> inside) {
  // A zero timer fires only once an event loop runs, here the modal loop started after this
  // returns. If no modal widget is up at that moment, `inside` never runs.
  QTimer::singleShot(0, [inside] {
    if (QWidget* w = QApplication::activeModalWidget()) inside(*w);
  });
}

class QtOpenPicker : public OpenPickerWindow {
 public:
  explicit QtOpenPicker(QFileDialog& d) : d_(d) {}
  // Qt gives the folder without a separator, so one is appended.
  std::string Folder() override { return d_.directory().absolutePath().toStdString() + "/"; }
  std::vector<std::string> FilterDescriptions() override {
    std::vector<std::string> out;
    for (const QString& f : d_.nameFilters()) out.push_back(f.toStdString());
    return out;
  }
  bool OnlyExistingFiles() override { return d_.fileMode() == QFileDialog::ExistingFile; }
  bool ReadOnlyBoxShown() override { return false; }  // Qt's dialog has none
  // The preview is found as a QLabel child named "preview". Without one, neither preview check can
  // hold.
  bool HasPreview() override { return d_.findChild<QLabel*>(QStringLiteral("preview")) != nullptr; }
  bool PreviewShowsPicture() override {
    auto* preview = d_.findChild<QLabel*>(QStringLiteral("preview"));
    return preview && !preview->pixmap().isNull();
  }
  void Choose(const std::string& path) override {
    d_.selectFile(QString::fromStdString(path));
    QMetaObject::invokeMethod(&d_, "accept");
  }
  void Cancel() override { d_.reject(); }

 private:
  QFileDialog& d_;
};

class QtFontPicker : public FontPickerWindow {
 public:
  explicit QtFontPicker(QFontDialog& d) : d_(d) {}
  // True only when the family shown is one Qt resolves to itself, that is an installed one, and is
  // also the family the stored name resolves to. Example: a stored name that is not installed
  // resolves to some fallback, and the picker must show that fallback.
  bool ShowsFaceOf(const std::string& storedName) override {
    // The list holds installed faces only: the one the stored name resolves to.
    const QString family = d_.currentFont().family();
    return family == QFontInfo(d_.currentFont()).family() &&
           family == QFontInfo(QFont(QString::fromStdString(storedName))).family();
  }
  void ChooseBold(int points, std::uint32_t color) override {
    // Asks the database for the family's "Bold" style at `points`. setBold keeps the weight bold
    // even if no style by that name exists.
    QFont f = QFontDatabase::font(d_.currentFont().family(), QStringLiteral("Bold"), points);
    f.setBold(true);
    d_.setCurrentFont(f);
    auto* colors = d_.findChild<QComboBox*>(QStringLiteral("color"));
    // When `color` is not in the combo, findData gives -1 and the combo is left with no selection.
    // Without a combo named "color", the colour is skipped.
    if (colors) colors->setCurrentIndex(colors->findData(QVariant::fromValue(color)));
    d_.accept();
  }
  void Cancel() override { d_.reject(); }

 private:
  QFontDialog& d_;
};
}  // namespace

// Qt's offscreen platform (unless QT_QPA_PLATFORM names another); Qt's own settings (what its
// file dialog remembers) go to a folder of the run, never the user's.
DialogTestPlatform::DialogTestPlatform(int& argc, char** argv) {
  // The last argument 0 keeps a platform already set in the environment, while XDG_CONFIG_HOME
  // below is always replaced.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qtSettings = std::make_unique<QTemporaryDir>();
  setenv("XDG_CONFIG_HOME", qtSettings->path().toLocal8Bit().constData(), 1);
  // QApplication keeps argc and argv, so they must stay valid for the whole run.
  app = std::make_unique<QApplication>(argc, argv);
}
DialogTestPlatform::~DialogTestPlatform() {
  app.reset();
  qtSettings.reset();
}

// Kana lie in U+3040 to U+30FF, which take three bytes each in UTF-8.
const int kKanaBytes = 3;  // UTF-8

int ShowModalAnd(tk::DialogForm& form, std::function<void()> inside) {
  // Queued before ShowModal so that it runs inside the modal loop. Close is called after `inside`
  // in every case.
  QTimer::singleShot(0, [&form, inside] {
    if (inside) inside();
    form.Close();
  });
  return form.ShowModal();
}

void PressKey(tk::Control& target, Key key) {
  QTest::keyClick(Focused(target), QtKey(key));
}

void TypeText(tk::Control& target, const std::string& utf8) {
  QWidget* w = Focused(target);
  // ASCII goes through keyClicks as real key presses. Anything else is sent as one KeyPress with
  // key 0 and the text, the way an input method commits. Each code point goes alone, so one
  // outside the BMP becomes a surrogate pair in `text`.
  for (char32_t c : QString::fromStdString(utf8).toUcs4()) {
    const QString text = QString::fromUcs4(&c, 1);
    if (c < 128) {
      QTest::keyClicks(w, text);
    } else {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
      QApplication::sendEvent(w, &press);
    }
  }
}

void SelectAllText(tk::Control& edit) {
  // The control must be a QLineEdit; the cast does not check.
  static_cast<QLineEdit*>(tk::WidgetOf(edit))->selectAll();
}

void PasteWithKeys(tk::Control& target, const std::string& utf8) {
  QApplication::clipboard()->setText(QString::fromStdString(utf8));
  QWidget* w = Focused(target);
  // Puts the cursor after the last character without selecting, so the paste appends.
  static_cast<QLineEdit*>(w)->end(false);
  QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
}

void PressAccelerator(tk::DialogForm& form, char letter) {
  QWidget* window = Window(form);
  QApplication::setActiveWindow(window);
  QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
  // Maps the letter onto Qt's key codes, which run in order from Key_A. Example: 'o' becomes 'O',
  // which is Key_A + 14, that is Key_O. Only letters give a meaningful key.
  QTest::keyClick(focus, static_cast<Qt::Key>(Qt::Key_A + (std::toupper(letter) - 'A')), Qt::AltModifier);
  QTest::qWait(150);  // a button's accelerator clicks it with a short animation
}

void PressCtrlTab(tk::DialogForm& form, bool forward) {
  QWidget* window = Window(form);
  QApplication::setActiveWindow(window);
  QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
  if (forward)
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
  else
    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
}

void ClickAt(tk::Control& target, int x, int y) {
  QTest::mouseClick(tk::WidgetOf(target), Qt::LeftButton, {}, QPoint(x, y));
}

TitleBar DialogTitleBar(tk::DialogForm& form) {
  const Qt::WindowFlags flags = Window(form)->windowFlags();
  return {bool(flags & Qt::WindowSystemMenuHint), bool(flags & Qt::WindowCloseButtonHint),
          bool(flags & Qt::WindowMinimizeButtonHint), bool(flags & Qt::WindowMaximizeButtonHint)};
}

void CloseFromWindowManager(tk::DialogForm& form) {
  Window(form)->close();
}

void ResizeFromWindowManager(tk::DialogForm& form, int width, int height) {
  // `width` and `height` are whole-window design sizes, but resize takes the inside, so the
  // toolkit's frame is taken off first.
  Window(form)->resize(width - tk::DialogForm::kFrameWidth, height - tk::DialogForm::kFrameHeight);
  // A window manager answers later; the test then finds out whether the size arrived.
  (void)QTest::qWaitFor([&] { return form.Width() == width; }, 3000);
}

void MinimiseFromWindowManager(tk::DialogForm& form) {
  Window(form)->showMinimized();
}

bool DialogMinimised(tk::DialogForm& form) {
  return Window(form)->isMinimized();
}

bool WaitUntil(const std::function<bool()>& done) {
  return QTest::qWaitFor(done, 3000);
}

int DarkestCaptionPixel(tk::Control& checkBox) {
  const QImage image = tk::WidgetOf(checkBox)->grab().toImage();
  // Stays 255 when the image has no column from 24 on. Lightness is QColor's HSL value, 0 to 255.
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 24; x < image.width(); ++x)
      darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
  return darkest;
}

int TextStartWithCursorAtEnd(tk::Control& edit) {
  auto& line = *static_cast<QLineEdit*>(tk::WidgetOf(edit));
  line.setCursorPosition(static_cast<int>(line.text().size()));
  line.grab();  // a paint, where the field scrolls to its cursor
  const QRect cursor = line.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // The cursor rectangle's centre sits after the last character, so subtracting the text's width
  // gives where the text starts. Example: a width of 300 and a cursor centre at 250 give -50,
  // meaning the field scrolled 50 pixels.
  return cursor.center().x() - line.fontMetrics().horizontalAdvance(line.text());
}

int TextStart(tk::Control& edit) {
  auto& line = *static_cast<QLineEdit*>(tk::WidgetOf(edit));
  line.grab();
  if (line.cursorPosition() != 0) return -1;  // the cursor marks the start only when it is there
  return line.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

WindowLimits DialogWindowLimits(tk::DialogForm& form) {
  QWidget* w = Window(form);
  // Qt's limits are of the inside of the window. Adding the toolkit's frame gives whole-window
  // design sizes.
  return {w->minimumWidth() + tk::DialogForm::kFrameWidth, w->maximumHeight() + tk::DialogForm::kFrameHeight};
}

Extent ScreenExtent() {
  const QRect r = QGuiApplication::primaryScreen()->geometry();
  return {r.width(), r.height()};
}

Extent DialogExtentOnScreen(tk::DialogForm& form) {
  // The form's own size stands for its size on screen here.
  return {form.Width(), form.Height()};
}

CaptionRoom CaptionRoomOf(tk::Control& control) {
  QWidget* w = tk::WidgetOf(control);
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    // The text without its accelerator mark, in the button's font, against its contents.
    QString text = button->text();
    // Drops each '&' and keeps the character after it. Examples: "&OK" gives "OK", and "A&&B"
    // gives "A&B".
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    const QFontMetrics metrics(button->font());
    QStyleOptionButton option;
    option.initFrom(button);
    // The room is the contents rectangle that the style gives this button.
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return {metrics.horizontalAdvance(text), metrics.height(), contents.width(), contents.height()};
  }
  // Labels, check boxes and radio buttons: the width the widget says it needs for its text (and
  // mark), and a line of its font, against what it has.
  return {w->sizeHint().width(), QFontMetrics(w->font()).height(), w->width(), w->height()};
}

PixelRect RectInDialog(tk::Control& control) {
  QWidget* w = tk::WidgetOf(control);
  // Maps the widget's origin into its top-level window's coordinates.
  const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
  return {at.x(), at.y(), at.x() + w->width(), at.y() + w->height()};
}

bool DialogFaceShows(tk::DialogForm& form, const std::string& utf8) {
  const QFontMetrics metrics(Window(form)->font());
  for (char32_t c : QString::fromStdString(utf8).toUcs4())
    if (!metrics.inFontUcs4(c)) return false;
  // Besides every code point being in the font, the resolved family must begin with the prefix
  // checked here. For an empty `utf8`, only this test remains.
  return QFontInfo(Window(form)->font()).family().startsWith(QStringLiteral("IPA"));
}

void SaveScreenshot(tk::DialogForm& form, const std::string& pathWithoutExtension) {
  // Qt's pictures are saved as PNG, so ".png" is appended.
  Window(form)->grab().save(QString::fromStdString(pathWithoutExtension + ".png"));
}

void WhenOpenPickerOpens(std::function<void(OpenPickerWindow&)> inside) {
  WhenModalOpens([inside](QWidget& w) {
    // A modal window that is not a file dialog leaves `inside` unrun. The picker object lives only
    // while `inside` runs.
    if (auto* d = qobject_cast<QFileDialog*>(&w)) {
      QtOpenPicker picker(*d);
      inside(picker);
    }
  });
}

void WhenFontPickerOpens(std::function<void(FontPickerWindow&)> inside) {
  WhenModalOpens([inside](QWidget& w) {
    // Works the same way for font dialogs.
    if (auto* d = qobject_cast<QFontDialog*>(&w)) {
      QtFontPicker picker(*d);
      inside(picker);
    }
  });
}

}  // namespace orvane::testing
