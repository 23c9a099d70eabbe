# The environment every Wine command of the project runs in, and a booted prefix.
#   source tests/wine/wine-env.sh; wine_prefix_ready PREFIX

export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Japanese: the ANSI code page is 932 and the date formats are the Japanese ones.
export LANG=ja_JP.UTF-8
unset LC_ALL LC_CTYPE LC_MESSAGES LC_TIME

# Boots PREFIX once (about 6 s) and starts a wine server for it that lingers 60 s after its last
# client. Safe to call from several processes at once.
wine_prefix_ready() {
  local prefix=$1
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.orvane-booted" ]; then
      rm -rf "$prefix"
      mkdir -p "$prefix"
      # The wine server must not inherit the lock (nor a caller's pipe): it outlives this call.
      WINEPREFIX=$prefix wineserver -p60 9>&- </dev/null >/dev/null 2>&1
      WINEPREFIX=$prefix wineboot -i 9>&- </dev/null >/dev/null 2>&1 ||
        { echo "wine: could not boot a prefix in $prefix" >&2; exit 1; }
      # A crash must end the program with a status, not open winedbg's dialog and hang.
      WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        9>&- </dev/null >/dev/null 2>&1
      touch "$prefix/.orvane-booted"
    fi
    # Kept warm: a wine server that stays a minute after its last client (nothing if one runs).
    # Started under the lock, so that no program of a parallel test starts a server of its own,
    # which would hold that test's output open until it ends.
    # (It answers 0 when it started a server, non-zero when one was running already.)
    if WINEPREFIX=$prefix wineserver -p60 9>&- </dev/null >/dev/null 2>&1; then
      # The first program of a server starts Wine's services, which live as long as the server
      # and keep whatever output they inherited open: start them here, on /dev/null, rather
      # than from a test whose runner would then wait for its output to close.
      WINEPREFIX=$prefix wine cmd.exe /c exit 9>&- </dev/null >/dev/null 2>&1 || true
    fi
  ) 9>"$prefix.lock" || return 1
}
