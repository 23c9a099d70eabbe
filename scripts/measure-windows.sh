#!/usr/bin/env bash
# Figures of orvane.exe under Wine on a virtual desktop, beside a minimal Win32 tray program built
# here (a window, Shell_NotifyIconW and the message loop: the floor for any tray program under
# Wine), started in alternation: start to tray icon embedded (median of RUNS each), and the
# working set after start-up (resident memory of the process; Wine's figures are indicative of
# Windows only). Also the size of the executable.
#   scripts/measure-windows.sh [BUILD_DIR=build/windows] [RUNS=7]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
runs=${2:-7}
source "$root/tests/e2e-wine/wine-desktop.sh"
work=$(mktemp -d /tmp/orvane-measure-win.XXXXXX)
trap 'wd_stop; rm -rf "$work"' EXIT
mkdir -p "$work/app/image" "$work/base"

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

wd_start "$build"

now_ms() { date +%s%3N; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
icons() {  # how many icons the tray host holds
  local panel
  panel=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ {print $1; exit}')
  if [ -n "$panel" ]; then
    xwininfo -tree -id "$panel" | grep -c '"explorer.exe"' || true
  else
    echo 0
  fi
}
PID=
start_and_wait() {  # start_and_wait DIR PROGRAM -> ms to an icon more in the tray; sets PID
  local before t0
  before=$(icons)
  t0=$(now_ms)
  (cd "$1" && exec wine "./$2") >/dev/null 2>&1 &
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
start_and_wait "$work/base" mintray.exe; stop
start_and_wait "$work/app" orvane.exe; stop
o_ms=() b_ms=() o_rss=() b_rss=()
for ((i = 0; i < runs; i++)); do
  start_and_wait "$work/base" mintray.exe
  sleep 1
  b_ms+=("$MS") b_rss+=("$(rss_kb "$PID")")
  stop
  start_and_wait "$work/app" orvane.exe
  sleep 1
  o_ms+=("$MS") o_rss+=("$(rss_kb "$PID")")
  stop
done

printf '%-36s %12s %14s\n' "under Wine, median of $runs" "orvane.exe" "minimal tray"
printf '%-36s %9s ms %11s ms\n' "start to icon embedded" "$(printf '%s\n' "${o_ms[@]}" | median)" \
  "$(printf '%s\n' "${b_ms[@]}" | median)"
printf '%-36s %9s KB %11s KB\n' "working set (RSS) after start-up" "$(printf '%s\n' "${o_rss[@]}" | median)" \
  "$(printf '%s\n' "${b_rss[@]}" | median)"
printf '%-36s %9s B  %11s B\n' "executable, stripped" "$(stat -c %s "$work/app/orvane.exe")" \
  "$(stat -c %s "$work/base/mintray.exe")"
