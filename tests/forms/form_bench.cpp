// Timings of the chime window, each beside what plain Qt takes for the same work: ApplyOptions
// for a 1920 x 1080 JPEG and a shaped 1920 x 1080 BMP (plain Qt: load the picture, draw the message,
// shape the window, and wait for the server to have the shape, as SetRegion's check does), the X shape
// upload of a 1920 x 1080 picture of noise (about 500,000 rectangles) beside plain xcb requests and
// QWidget::setMask, and a chime's tick until the window is exposed (mapped) on the display. Run it on a
// real or virtual X display for the figures that need one.
#include <benchmark/benchmark.h>

#include <QBitmap>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <random>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "core/error_report.h"
#include "core/process_env.h"
#include "forms/Main/form_main.h"
#include "gfx/region.h"
#include "toolkit/application.h"
#include "toolkit/tray_icon.h"

namespace {
using namespace orvane;

const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "orvane-form-bench";

class NullShell final : public tk::TrayShell {
 public:
  bool Notify(tk::TrayMessage, const tk::TrayRecord&, int&) override { return true; }
} g_shell;

void Prepare() {
  std::filesystem::create_directories(kDir / "image");
  QImage photo(1920, 1080, QImage::Format_RGB32);
  QPainter p(&photo);
  QLinearGradient g(0, 0, 1920, 1080);
  g.setColorAt(0, QColor(16, 42, 102));
  g.setColorAt(1, QColor(240, 160, 48));
  p.fillRect(photo.rect(), g);
  p.setBrush(QColor(250, 240, 200));
  p.drawEllipse(QPoint(1400, 300), 200, 200);
  p.end();
  photo.save(QString::fromStdString((kDir / "image/p-goods1.jpg").string()), "JPEG", 90);
  QImage shape(1920, 1080, QImage::Format_RGB888);
  shape.fill(QColor(255, 0, 255));
  QPainter s(&shape);
  s.setBrush(QColor(32, 96, 192));
  s.setPen(Qt::NoPen);
  s.drawEllipse(QPoint(960, 540), 900, 500);
  s.end();
  shape.save(QString::fromStdString((kDir / "shape.bmp").string()), "BMP");
  const std::string exe = (kDir / "orvane").string(), cwd = kDir.string();
  processEnv().executablePath = [exe] { return exe; };
  processEnv().currentDirectory = [cwd] { return cwd; };
  SetMessageBoxHandler([](const std::string&, const std::string&, int) { return kIdOk; });
  tk::SetShell(&g_shell);
}

void WriteIni(const std::string& extra) {
  FILE* f = std::fopen((kDir / "orvane.ini").c_str(), "w");
  std::fprintf(f, "[VERSION]\nLAST_VERSION=131073\n[OPTION]\nMESSAGE_POS_X=40\nMESSAGE_POS_Y=40\n%s",
               extra.c_str());
  std::fclose(f);
}

TForm_Main* MakeForm() {
  return tk::Application::Instance()->CreateForm<TForm_Main>();
}

void BM_ApplyOptions_Jpeg1920(benchmark::State& state) {
  WriteIni("");
  TForm_Main* f = MakeForm();
  for (auto _ : state) f->ApplyOptions();
  tk::Application::Instance()->DestroyForms();
}
BENCHMARK(BM_ApplyOptions_Jpeg1920)->Unit(benchmark::kMillisecond);

void BM_ApplyOptions_ShapedBmp1920(benchmark::State& state) {
  WriteIni("IS_REGION=1\nIMAGE_PATH=" + (kDir / "shape.bmp").string() + "\n");
  TForm_Main* f = MakeForm();
  for (auto _ : state) f->ApplyOptions();
  tk::Application::Instance()->DestroyForms();
}
BENCHMARK(BM_ApplyOptions_ShapedBmp1920)->Unit(benchmark::kMillisecond);

// The message as the chime draws it, in plain Qt.
void DrawMessage(QImage& image) {
  QPainter painter(&image);
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(16);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QPoint(40, 40 + QFontMetrics(font).ascent()), QStringLiteral("時は満ちたり・・・"));
}

// A round trip: everything sent before it has been handled by the server.
void Sync() {
  auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x) return;
  xcb_connection_t* c = x->connection();
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Plain Qt doing the chime's job: load the JPEG, draw the message on it, give it to a widget.
void BM_Qt_JpegChime(benchmark::State& state) {
  QWidget w(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  w.winId();
  QImage shown;
  for (auto _ : state) {
    QImage image(QString::fromStdString((kDir / "image/p-goods1.jpg").string()));
    w.resize(image.size());
    DrawMessage(image);
    shown = image;
    Sync();
  }
}
BENCHMARK(BM_Qt_JpegChime)->Unit(benchmark::kMillisecond);

// ... and for the BMP: load, cut the window to the pixels that differ from the key colour (MaskInColor
// keeps exactly those), draw the message, wait for the server to have the shape.
void BM_Qt_ShapedBmpChime(benchmark::State& state) {
  QWidget w(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  w.winId();
  QImage shown;
  for (auto _ : state) {
    QImage image(QString::fromStdString((kDir / "shape.bmp").string()));
    w.resize(image.size());
    w.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor)));
    DrawMessage(image);
    shown = image;
    Sync();
  }
}
BENCHMARK(BM_Qt_ShapedBmpChime)->Unit(benchmark::kMillisecond);

// A 1920 x 1080 picture of noise (the same as the region benchmark's) and its region.
const gfx::Region& NoiseRegion() {
  static const gfx::Region region = [] {
    gfx::Bitmap bitmap = gfx::Bitmap::Make(1920, 1080, 24);
    std::mt19937 random(1);
    for (int y = 0; y < 1080; ++y)
      for (int x = 0; x < 1920; ++x) {
        const bool opaque = random() & 1;
        std::uint8_t* p = bitmap.Row(y) + x * 3;
        p[0] = opaque ? 40 : 255, p[1] = opaque ? 90 : 0, p[2] = opaque ? 160 : 255;
      }
    bitmap.Row(0)[0] = 255, bitmap.Row(0)[1] = 0, bitmap.Row(0)[2] = 255;
    return gfx::CreateRegionFromBitmap(bitmap);
  }();
  return region;
}

// The chime window's shape upload: Form::SetRegion, which ends with its check (a round trip).
void BM_SetRegion_Noise(benchmark::State& state) {
  if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    return state.SkipWithError("needs an X display");
  const gfx::Region& region = NoiseRegion();
  tk::Form form;
  form.SetWidth(1920);
  form.SetHeight(1080);
  for (auto _ : state) {
    if (!form.SetRegion(region)) return state.SkipWithError("refused");
  }
  state.counters["rects"] = static_cast<double>(region.size());
}
BENCHMARK(BM_SetRegion_Noise)->Unit(benchmark::kMillisecond);

// The reference: the noise picture's runs as rectangles one pixel high (banded by nature, and made here,
// not by the region builder under test), sent in plain xcb: bounding shape only, 32,765 to a request,
// one check at the end. (QWidget::setMask is no reference: it sends a shape this large as one big
// request, which the server takes as an empty shape.)
void BM_Xcb_ShapeBandedOneCheck_Noise(benchmark::State& state) {
  auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x) return state.SkipWithError("needs an X display");
  xcb_connection_t* c = x->connection();
  std::vector<xcb_rectangle_t> rects;
  std::mt19937 random(1);
  for (int y = 0; y < 1080; ++y) {
    int start = -1;
    for (int x0 = 0; x0 <= 1920; ++x0) {
      // The same pixels as NoiseRegion's picture: pixel (0, 0) is the key.
      const bool opaque = x0 < 1920 && (random() & 1) && !(x0 == 0 && y == 0);
      if (opaque && start < 0) start = x0;
      if (!opaque && start >= 0) {
        rects.push_back(
            {static_cast<int16_t>(start), static_cast<int16_t>(y), static_cast<uint16_t>(x0 - start), 1});
        start = -1;
      }
    }
  }
  QWidget w;
  w.resize(1920, 1080);
  const auto window = static_cast<xcb_window_t>(w.winId());
  state.counters["rects"] = static_cast<double>(rects.size());
  for (auto _ : state) {
    xcb_void_cookie_t last{};
    for (std::size_t start = 0; start < rects.size(); start += 32765) {
      const auto n = static_cast<uint32_t>(std::min<std::size_t>(32765, rects.size() - start));
      last = xcb_shape_rectangles_checked(c, start == 0 ? XCB_SHAPE_SO_SET : XCB_SHAPE_SO_UNION,
                                          XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0, n,
                                          rects.data() + start);
    }
    std::free(xcb_request_check(c, last));
  }
}
BENCHMARK(BM_Xcb_ShapeBandedOneCheck_Noise)->Unit(benchmark::kMillisecond);

// The newest window with the title: an earlier run's form may still be on the list.
QWindow* WindowTitled(const QString& title) {
  QWindow* found = nullptr;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->title() == title && w->isVisible()) found = w;
  return found;
}

// Runs the event loop until `done`, for two seconds at most.
template <class Done>
bool WaitFor(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 2000) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

template <class Show, class Hide>
void TickToExposed(benchmark::State& state, QWindow* window, Show show, Hide hide) {
  for (auto _ : state) {
    show();
    if (!WaitFor([window] { return window->isExposed(); })) return state.SkipWithError("never exposed");
    state.PauseTiming();
    hide();
    if (!WaitFor([window] { return !window->isExposed(); })) return state.SkipWithError("never hidden");
    state.ResumeTiming();
  }
}

void BM_Chime_TickToExposed(benchmark::State& state) {
  WriteIni("IS_ICONANIM=0\n");
  TForm_Main* f = MakeForm();
  f->Timer_MainTimer();  // the native window exists from here on
  QCoreApplication::processEvents();
  QWindow* window = WindowTitled(QString::fromStdString(f->Caption()));
  f->HideChime();
  if (!window) {
    state.SkipWithError("no window");
    return;
  }
  TickToExposed(
      state, window, [f] { f->Timer_MainTimer(); }, [f] { f->HideChime(); });
  tk::Application::Instance()->DestroyForms();
}
BENCHMARK(BM_Chime_TickToExposed)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Qt_ShowToExposed(benchmark::State& state) {
  QWidget w(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  w.setAttribute(Qt::WA_ShowWithoutActivating);
  w.resize(320, 200);
  w.show();
  QCoreApplication::processEvents();
  TickToExposed(
      state, w.windowHandle(), [&w] { w.show(); }, [&w] { w.hide(); });
}
BENCHMARK(BM_Qt_ShowToExposed)->Unit(benchmark::kMillisecond)->Iterations(50);
}  // namespace

int main(int argc, char** argv) {
  tk::Application app(argc, argv);
  Prepare();
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  tk::SetShell(nullptr);
  std::filesystem::remove_all(kDir);
  return 0;
}
