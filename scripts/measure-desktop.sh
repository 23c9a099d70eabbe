#!/usr/bin/env bash
# Figures of the real program on a virtual desktop (Xvfb, openbox, trayer), each beside a baseline
# measured in the same run:
#   - the floor: a minimal Qt 6 program that shows only a tray icon with a tip;
#   - plain Qt doing the chime's job: load the picture, draw the message, shape the window, show it.
# Times come from the X server's own events, watched by scripts/xwatch.c (no polling): the icon window
# reparented into the tray, mapped, and its last DAMAGE report. Orvane and the floor take turns run by
# run, so that neither always meets the warmer caches; the table gives medians and the median of the
# per-run ratios. Instructions are counted under callgrind from the start until the icon is drawn and
# the program idles. Memory is read from /proc/PID/smaps_rollup.
#   scripts/measure-desktop.sh BUILD_DIR [RUNS=20] [CHIMES=100] [IDLE_SECONDS=20]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: measure-desktop.sh BUILD_DIR [RUNS] [CHIMES] [IDLE_SECONDS]}" && pwd)
runs=${2:-20}
chimes=${3:-100}
idle=${4:-20}
source "$here/desktop-lib.sh"
work=$(mktemp -d /tmp/orvane-measure.XXXXXX)
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" "$work/app/image" "$work/base" "$work/qtchime"
chmod 700 "$XDG_RUNTIME_DIR"
trap 'vd_stop; rm -rf "$work"' EXIT

# The floor: a tray icon with a tip and the event loop, nothing else.
cat >"$work/base/tray.cpp" <<'CPP'
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::darkBlue);
  QSystemTrayIcon icon{QIcon(pixmap)};
  icon.setToolTip("minimal");
  icon.show();
  return app.exec();
}
CPP
# Plain Qt doing the chime's job: the picture with the message drawn on it, in a frameless window on top
# in the bottom-right corner, shown without taking the focus; a BMP is cut to the pixels that differ from
# pixel (0, 0).
cat >"$work/qtchime/qtchime.cpp" <<'CPP'
#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QScreen>
#include <QWidget>
class Chime : public QWidget {
 public:
  explicit Chime(const QImage& image) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                         Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
                                        image_(image) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle("qtchime");
  }
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }
 private:
  QImage image_;
};
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QImage image(argv[1]);
  const bool shaped = argc > 2;
  QBitmap mask;
  if (shaped) mask = QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor));
  {
    QPainter painter(&image);
    painter.setFont(QFont("IPAPGothic", 12));
    painter.setPen(Qt::white);
    painter.drawText(QRect(90, 130, image.width(), image.height()), Qt::TextDontClip, "時は満ちたり・・・");
  }
  Chime chime(image);
  chime.resize(image.size());
  if (shaped) chime.setMask(mask);
  const QRect area = app.primaryScreen()->availableGeometry();
  chime.move(area.right() + 1 - image.width(), area.bottom() + 1 - image.height());
  chime.show();
  return app.exec();
}
CPP
qtflags=$(pkg-config --cflags --libs Qt6Widgets)
g++ -O2 -fPIC -std=c++17 "$work/base/tray.cpp" -o "$work/base/mintray" $qtflags
g++ -O2 -fPIC -std=c++17 "$work/qtchime/qtchime.cpp" -o "$work/qtchime/qtchime" $qtflags
cc -O2 -std=c11 "$here/xwatch.c" -o "$work/xwatch" -lxcb -lxcb-damage
xwatch=$work/xwatch

cp "$build/bin/orvane" "$work/app/orvane"
convert -size 320x200 gradient:'#102a66-#f0a030' "$work/app/image/p-goods1.jpg"
# The pictures of a full-screen chime: a photograph-like JPEG and a shaped BMP (a disc on a key colour).
convert -size 1920x1080 gradient:'#102a66-#f0a030' -fill '#faf0c8' -draw 'circle 1400,300 1400,100' \
  -quality 90 "$work/app/image/photo.jpg"
convert -size 1920x1080 xc:'#ff00ff' -fill '#2060c0' -draw 'ellipse 960,540 900,500 0,360' \
  -type TrueColor "BMP3:$work/app/image/shape.bmp"

vd_start tray 1920x1104  # the work area holds a 1920 x 1080 picture

rollup() { awk -v k="$2" '$1 == k":" {print $2}' "/proc/$1/smaps_rollup"; }
# Private memory: the pages written by this process alone (heap, pixels, regions). Clean pages of libraries
# are left out: on a machine where no other Qt program runs they would count as private too.
private_kb() { rollup "$1" Private_Dirty; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Waits until PID has used no CPU for half a second.
wait_idle() {
  local before after=-1
  while :; do
    before=$after
    sleep 0.5
    after=$(cpu_ticks "$1")
    [ "$before" = "$after" ] && return
  done
}
vcsw() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }
stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
median() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
# Paired ratios of two files of numbers, line by line.
ratios() { paste "$1" "$2" | awk '$2 > 0 {printf "%.4f\n", $1 / $2}'; }

# Hourly on the hour: nothing is due while we watch.
printf '[OPTION]\nIS_00MINUTES=1\n' >"$work/app/orvane.ini"

# One start: PROGRAM in DIR until its icon is drawn; appends times and memory to files named PREFIX.*.
start_once() {  # start_once DIR PROGRAM CLASS PREFIX
  local pid reparent map drawn
  read -r pid reparent map drawn < <(cd "$1" && exec "$xwatch" icon "$3" 500 -- "./$2")
  VD_PIDS+=("$pid")
  echo "$drawn" >>"$work/$4.drawn"
  echo "$map" >>"$work/$4.map"
  sleep 0.5
  echo "$(rollup "$pid" Rss)" >>"$work/$4.rss"
  echo "$(rollup "$pid" Pss)" >>"$work/$4.pss"
  stop "$pid"
}
for ((i = 0; i < runs; i++)); do
  if ((i % 2 == 0)); then
    start_once "$work/app" orvane orvane app
    start_once "$work/base" mintray mintray base
  else
    start_once "$work/base" mintray mintray base
    start_once "$work/app" orvane orvane app
  fi
done

# Instructions from the start until idle: under callgrind until the icon is drawn and the program has used
# no CPU for half a second, then a dump of the counts so far.
instructions() {  # instructions DIR PROGRAM CLASS
  local pid out total
  out=$work/callgrind.$2
  read -r pid _ < <(cd "$1" && exec "$xwatch" icon "$3" 1000 -- valgrind -q --tool=callgrind \
    --callgrind-out-file="$out" "./$2")
  VD_PIDS+=("$pid")
  wait_idle "$pid"
  callgrind_control -d "$pid" >/dev/null 2>&1 || true
  total=$(awk '/^(summary|totals):/ {print $2; exit}' "$out".1 2>/dev/null || true)
  stop "$pid"
  echo "${total:-0}"
}
app_instr=$(instructions "$work/app" orvane orvane)
base_instr=$(instructions "$work/base" mintray mintray)

# Private dirty memory while a 1920 x 1080 chime is up: Orvane (a chime every 2 seconds, shown once and left
# up) against plain Qt doing the same job, taking turns.
chime_private() {  # chime_private PICTURE [shape] -> appends to chime.app.KIND and chime.qt.KIND
  local kind=$1 pid extra=
  [ "$kind" = shape.bmp ] && extra="IS_REGION=1"
  printf '[OPTION]\nIS_00MINUTES=0\nDISPLAYTIME=1\nDISPLAYTIME_ANY_SECOND=2\nIS_ICONANIM=0\nIMAGE_PATH=%s\n%s\n' \
    "$work/app/image/$kind" "$extra" >"$work/app/orvane.ini"
  {
    read -r pid
    VD_PIDS+=("$pid")
    read -r _
  } < <(cd "$work/app" && exec "$xwatch" maps 'Orvane  ver. 2.01' 1 -- ./orvane)
  sleep 1
  private_kb "$pid" >>"$work/chime.app.$kind"
  stop "$pid"
  {
    read -r pid
    VD_PIDS+=("$pid")
    read -r _
  } < <(cd "$work/qtchime" && exec "$xwatch" maps qtchime 1 -- ./qtchime "$work/app/image/$kind" ${extra:+shape})
  sleep 1
  private_kb "$pid" >>"$work/chime.qt.$kind"
  stop "$pid"
}
for ((i = 0; i < 5; i++)); do
  chime_private photo.jpg
  chime_private shape.bmp
done

# Memory over many chimes, each put away by a click as a user would, with the icon blinking.
printf '[OPTION]\nIS_00MINUTES=0\nDISPLAYTIME=1\nDISPLAYTIME_ANY_SECOND=1\nIS_ICONANIM=1\n' >"$work/app/orvane.ini"
mkfifo "$work/maps"
(cd "$work/app" && exec "$xwatch" maps 'Orvane  ver. 2.01' "$chimes" -- ./orvane) >"$work/maps" &
exec 5<"$work/maps"
read -r app_pid <&5
VD_PIDS+=("$app_pid")
seen=0
while read -r _ _ <&5; do
  seen=$((seen + 1))
  chime=$(xdotool search --name '^Orvane  ver\. 2\.01$' | head -1)
  ((seen == 1)) && chime_rss0=$(rollup "$app_pid" Rss)
  xdotool mousemove --window "$chime" 10 10 click 1
done
exec 5<&-
chime_rss1=$(rollup "$app_pid" Rss)
stop "$app_pid"

# Idle wake-ups, both programs side by side.
printf '[OPTION]\nIS_00MINUTES=1\n' >"$work/app/orvane.ini"
read -r app_pid _ < <(cd "$work/app" && exec "$xwatch" icon orvane 500 -- ./orvane)
VD_PIDS+=("$app_pid")
read -r base_pid _ < <(cd "$work/base" && exec "$xwatch" icon mintray 500 -- ./mintray)
VD_PIDS+=("$base_pid")
sleep 1
a0=$(vcsw "$app_pid") b0=$(vcsw "$base_pid")
sleep "$idle"
a1=$(vcsw "$app_pid") b1=$(vcsw "$base_pid")

m() { median <"$work/$1"; }
ratio() { ratios "$work/$1" "$work/$2" | median; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
printf '\n%d runs each, taking turns; medians (ratio: median of the per-run ratios)\n' "$runs"
printf '%-52s %12s %12s %8s\n' "figure" "orvane" "baseline" "ratio"
printf '%-52s %9s ms %9s ms %7sx\n' "start -> tray icon mapped (floor)" "$(m app.map)" "$(m base.map)" \
  "$(ratio app.map base.map)"
printf '%-52s %9s ms %9s ms %7sx\n' "start -> tray icon drawn, last DAMAGE (floor)" "$(m app.drawn)" \
  "$(m base.drawn)" "$(ratio app.drawn base.drawn)"
printf '%-52s %10s M %10s M %7sx\n' "instructions from start until idle (floor)" \
  "$(awk -v n="$app_instr" 'BEGIN {printf "%.1f", n / 1e6}')" \
  "$(awk -v n="$base_instr" 'BEGIN {printf "%.1f", n / 1e6}')" \
  "$(awk -v a="$app_instr" -v b="$base_instr" 'BEGIN {if (b > 0) printf "%.2f", a / b}')"
printf '%-52s %9s MB %9s MB %7sx\n' "RSS after start-up (floor)" "$(mb "$(m app.rss)")" "$(mb "$(m base.rss)")" \
  "$(ratio app.rss base.rss)"
printf '%-52s %9s MB %9s MB %7sx\n' "PSS after start-up (floor)" "$(mb "$(m app.pss)")" "$(mb "$(m base.pss)")" \
  "$(ratio app.pss base.pss)"
printf '%-52s %9s MB %9s MB %7sx\n' "private dirty memory, 1920x1080 JPEG chime (plain Qt)" \
  "$(mb "$(m chime.app.photo.jpg)")" "$(mb "$(m chime.qt.photo.jpg)")" "$(ratio chime.app.photo.jpg chime.qt.photo.jpg)"
printf '%-52s %9s MB %9s MB %7sx\n' "private dirty memory, 1920x1080 shaped BMP (plain Qt)" \
  "$(mb "$(m chime.app.shape.bmp)")" "$(mb "$(m chime.qt.shape.bmp)")" "$(ratio chime.app.shape.bmp chime.qt.shape.bmp)"
printf '%-52s %9s MB %12s\n' "RSS, a chime every second: first chime" "$(mb "$chime_rss0")" "-"
printf '%-52s %9s MB %12s\n' "RSS, after $chimes chimes, each clicked away" "$(mb "$chime_rss1")" "-"
printf '%-52s %12s %12s\n' "voluntary context switches, ${idle} s idle (floor)" "$((a1 - a0))" "$((b1 - b0))"
# The runs behind the start-up medians, so that a bimodal series shows.
printf '\nstart -> icon drawn, run by run (orvane/floor ms): %s\n' \
  "$(paste -d/ "$work/app.drawn" "$work/base.drawn" | tr '\n' ' ')"
