#!/usr/bin/env bash
# Figures of orvane.exe under Wine on a virtual desktop, beside a minimal Win32 tray program built
# here (a window, Shell_NotifyIconW and the message loop: the floor for any tray program under
# Wine), started in alternation: start to tray icon embedded (median of RUNS each), the program's
# own part of that (from its image loaded to its call that adds the icon, by Wine's timestamps), the
# working set after start-up (resident memory of the process; Wine's figures are indicative of
# Windows only). Also the size of the executable, its sections, and the resident memory by module
# (Wine maps its DLLs as files: /proc/PID/smaps gives each one's share, median of the runs).
# With BASELINE_EXE (an orvane.exe of an earlier build, e.g. main's) that one is measured in the
# same run, in the same alternation, and shown in a column beside: before and after from one run.
#   scripts/measure-windows.sh [BUILD_DIR=build/windows] [RUNS=7] [BASELINE_EXE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
runs=${2:-7}
baseline=${3:-}
if [ -n "$baseline" ]; then
  [ -f "$baseline" ] || { echo "measure-windows: no file $baseline" >&2; exit 1; }
  baseline=$(cd "$(dirname "$baseline")" && pwd)/$(basename "$baseline")
fi
source "$root/tests/e2e-wine/wine-desktop.sh"
work=$(mktemp -d /tmp/orvane-measure-win.XXXXXX)
trap 'wd_stop; rm -rf "$work"' EXIT
mkdir -p "$work/app/image" "$work/base" "$work/mods"

cat >"$work/base/tray.c" <<'C'
#include <windows.h>
#include <shellapi.h>
static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }
int WINAPI wWinMain(HINSTANCE inst, HINSTANCE prev, PWSTR cmd, int show) {
  (void)prev, (void)cmd, (void)show;
  WNDCLASSW wc = {0};
  wc.lpfnWndProc = Proc;
  wc.hInstance = inst;
  wc.lpszClassName = L"mintray";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, L"mintray", L"mintray", WS_POPUP, 0, 0, 0, 0, 0, 0, inst, 0);
  NOTIFYICONDATAW nid = {0};
  nid.cbSize = NOTIFYICONDATAW_V2_SIZE;
  nid.hWnd = hwnd;
  nid.uID = 1;
  nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  nid.uCallbackMessage = WM_APP + 1;
  nid.hIcon = LoadIconW(NULL, (LPCWSTR)IDI_APPLICATION);
  lstrcpyW(nid.szTip, L"minimal");
  Shell_NotifyIconW(NIM_ADD, &nid);
  MSG msg;
  while (GetMessageW(&msg, 0, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
C
x86_64-w64-mingw32-gcc -Os -s -municode -mwindows "$work/base/tray.c" -o "$work/base/mintray.exe"

cp "$build/bin/orvane.exe" "$work/app/"
convert -size 320x200 gradient:'#102a66-#f0a030' "$work/app/image/p-goods1.jpg"
# Hourly on the hour: nothing is due while we watch.
printf '[OPTION]\r\nIS_00MINUTES=1\r\n' >"$work/app/orvane.ini"
# The programs measured, each as "label folder program"; the baseline gets a folder of its own
# with the same settings and pictures.
programs=("orvane $work/app orvane.exe")
if [ -n "$baseline" ]; then
  cp -a "$work/app" "$work/before"
  cp "$baseline" "$work/before/orvane.exe"
  programs+=("before $work/before orvane.exe")
fi
programs+=("floor $work/base mintray.exe")

wd_start "$build"

now_ms() { date +%s%3N; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
# Resident KB by what is mapped: a file by its name (Wine's DLLs, their .so halves, the program),
# the rest as [heap], [stack] or [anon] (Wine's own heaps are anonymous mappings).
modules_kb() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / {
         name = $6
         if (name == "") name = "[anon]"
         else if (name !~ /^\[/) sub(/.*\//, "", name)
         next
       }
       /^Rss:/ { kb[name] += $2 }
       END { for (n in kb) if (kb[n] > 0) print n, kb[n] }' "/proc/$1/smaps"
}
# The tray host's panel, found once: each poll below then costs one query of its own tree only.
panel=
for _ in $(seq 100); do
  panel=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {print $1; exit}' || true)
  [ -n "$panel" ] && break
  sleep 0.05
done
[ -n "$panel" ] || { echo "measure-windows: no tray panel" >&2; exit 1; }
icons() {  # how many icons the tray host holds
  xwininfo -tree -id "$panel" 2>/dev/null | grep -c '"explorer.exe"' || true
}
PID=
# Wine's own timestamps of the program's loading and of its call to add the icon: the part of the
# start-up that is the program's own work, without the process creation and the tray host's
# embedding that every program shares (and that carry most of the noise of a busy machine).
WINE_TRACE=+timestamp,+loaddll,+systray
start_and_wait() {  # start_and_wait DIR PROGRAM -> ms to an icon more in the tray; sets PID
  local before t0
  before=$(icons)
  t0=$(now_ms)
  (cd "$1" && WINEDEBUG=$WINE_TRACE exec wine "./$2") >/dev/null 2>"$work/trace" &
  PID=$!
  VD_PIDS+=("$PID")
  until [ "$(icons)" -gt "$before" ]; do sleep 0.002; done
  MS=$(($(now_ms) - t0))
}
stop() {  # ends the program by its PID and waits for its icon to go
  local before
  before=$(icons)
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
  local deadline=$((SECONDS + 5))
  while [ "$(icons)" -ge "$before" ] && ((SECONDS < deadline)); do sleep 0.05; done
  sleep 0.3
}
median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# One warm-up run of each, not counted: the first start of a server loads its DLLs.
for p in "${programs[@]}"; do
  read -r label dir exe <<<"$p"
  start_and_wait "$dir" "$exe"
  stop
done
# Each round starts with the next program, so that none always follows the same one.
for ((i = 0; i < runs; i++)); do
  for ((k = 0; k < ${#programs[@]}; k++)); do
    read -r label dir exe <<<"${programs[(i + k) % ${#programs[@]}]}"
    start_and_wait "$dir" "$exe"
    sleep 1
    echo "$MS" >>"$work/ms.$label"
    awk -F: '/:loaddll:/ && !s {s = $1} /Shell_NotifyIconW/ && s {printf "%d\n", ($1 - s) * 1000; exit}' \
      "$work/trace" >>"$work/own.$label"
    rss_kb "$PID" >>"$work/rss.$label"
    modules_kb "$PID" >"$work/mods/$label.$i"
    stop
  done
done

labels=()
for p in "${programs[@]}"; do labels+=("${p%% *}"); done
row() {  # row TITLE VALUE... : a title and one column per program
  printf '%-34s' "$1"
  shift
  printf '%14s' "$@"
  echo
}
ms=() own=() rss=() times=() over=() sizes=() files=()
for p in "${programs[@]}"; do
  read -r label dir exe <<<"$p"
  ms+=("$(median <"$work/ms.$label")")
  own+=("$(median <"$work/own.$label")")
  rss+=("$(median <"$work/rss.$label")")
  files+=("$dir/$exe")
  sizes+=("$(stat -c %s "$dir/$exe")")
done
floor_ms=${ms[-1]} floor_rss=${rss[-1]} floor_own=${own[-1]}
ratios=() own_times=()
for i in "${!labels[@]}"; do
  times+=("$(awk -v a="${ms[i]}" -v b="$floor_ms" 'BEGIN {printf "%.2f", a / b}')")
  own_times+=("$(awk -v a="${own[i]}" -v b="$floor_own" 'BEGIN {printf "%.2f", a / b}')")
  # Each run against the floor's run next to it, which shares its moment's load on the machine.
  ratios+=("$(paste -d' ' "$work/ms.${labels[i]}" "$work/ms.floor" | awk '{printf "%.4f\n", $1 / $2}' | median |
    xargs printf '%.2f')")
  over+=("$(awk -v a="${rss[i]}" -v b="$floor_rss" 'BEGIN {printf "%+d", a - b}')")
done

echo "under Wine, median of $runs runs each; floor = the minimal tray program"
row "" "${labels[@]}"
row "start to icon embedded (ms)" "${ms[@]}"
row "  times the floor" "${times[@]}"
row "  median of each run's ratio" "${ratios[@]}"
fastest=() slowest=()
for l in "${labels[@]}"; do
  fastest+=("$(sort -n "$work/ms.$l" | head -1)")
  slowest+=("$(sort -n "$work/ms.$l" | tail -1)")
done
row "  fastest run" "${fastest[@]}"
row "  slowest run" "${slowest[@]}"
row "loaded to adding the icon (ms)" "${own[@]}"
row "  times the floor" "${own_times[@]}"
row "working set, RSS (KB)" "${rss[@]}"
row "  over the floor (KB)" "${over[@]}"
row "executable, stripped (bytes)" "${sizes[@]}"

echo
echo "sections of the executable (bytes in memory; in the file each is rounded up to 512)"
row "" "${labels[@]}"
# One row per section name, in the order of the first file that has it.
for f in "${files[@]}"; do
  x86_64-w64-mingw32-objdump -h "$f" | awk '$1 ~ /^[0-9]+$/ {print $2, $3}'
done | awk '!seen[$1]++ {print $1}' | while read -r section; do
  values=()
  for f in "${files[@]}"; do
    hex=$(x86_64-w64-mingw32-objdump -h "$f" | awk -v s="$section" '$2 == s {print $3}')
    values+=("$([ -n "$hex" ] && echo $((16#$hex)) || echo -)")
  done
  row "  $section" "${values[@]}"
done

echo
echo "resident memory by module (KB, median of the runs), largest difference from the floor first"
row "" "${labels[@]}"
# The median over the runs of each mapping's resident KB (0 in a run that did not map it), one
# file per program with "name KB" lines.
for l in "${labels[@]}"; do
  for ((i = 0; i < runs; i++)); do sed "s/^/$i /" "$work/mods/$l.$i"; done |
    awk -v runs="$runs" '
      { kb[$2, $1] = $3; names[$2] = 1 }
      END {
        for (n in names) {
          for (i = 0; i < runs; i++) v[i] = ((n, i) in kb) ? kb[n, i] : 0
          for (i = 1; i < runs; i++) for (j = i; j > 0 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
          print n, (runs % 2) ? v[(runs - 1) / 2] : (v[runs / 2 - 1] + v[runs / 2]) / 2
        }
      }' >"$work/mods/median.$l"
done
medians=()
for l in "${labels[@]}"; do medians+=("$work/mods/median.$l"); done
# Rows: the modules where a program differs most from the floor (the last column), then the rest
# together, then the total.
awk -v cols="${#labels[@]}" '
  FNR == 1 { c++ }
  { kb[$1, c] = $2; names[$1] = 1 }
  END {
    for (n in names) {
      d = 0
      for (j = 1; j < cols; j++) {
        e = kb[n, j] - kb[n, cols]
        if (e < 0) e = -e
        if (e > d) d = e
      }
      line = sprintf("%d %s", d, n)
      for (j = 1; j <= cols; j++) line = line " " (kb[n, j] + 0)
      print line
    }
  }' "${medians[@]}" | sort -k1,1nr -k2 | awk -v cols="${#labels[@]}" '
  {
    for (j = 1; j <= cols; j++) total[j] += $(j + 2)
    if (NR <= 18 && $1 != 0) {
      printf "  %-32s", $2
      for (j = 1; j <= cols; j++) printf "%14d", $(j + 2)
      printf "\n"
    } else {
      for (j = 1; j <= cols; j++) rest[j] += $(j + 2)
    }
  }
  END {
    printf "  %-32s", "(all other mappings)"
    for (j = 1; j <= cols; j++) printf "%14d", rest[j]
    printf "\n  %-32s", "total"
    for (j = 1; j <= cols; j++) printf "%14d", total[j]
    printf "\n"
  }'
