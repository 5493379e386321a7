#!/usr/bin/env bash
# Starts the installed game in a real window, with no sound card and no server, and then plays a restless player's
# burst of clicks and resizes at it before closing the window. Needs a display. A build with the sanitizers draws in
# software, as its tests do.
set -euo pipefail
home=$(mktemp -d)
trap 'kill $(jobs -p) $(cat "$home/dialogs" 2>/dev/null) 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data LANG=en_US.UTF-8
if grep -q '^PLOSK_SANITIZE:BOOL=ON' "$1/CMakeCache.txt"; then
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  # Leaks are the sanitized tests' to find: a real window system keeps a little of SDL's and its message bus's memory
  # to the end, from frames that name no function.
  export ASAN_OPTIONS=detect_leaks=0
fi
# The store and help links must not reach the desktop's browser: this one only writes down what it was given.
mkdir "$home/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$home" >"$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"
# Nobody answers a message box here: this stand-in for the desktop's dialog program keeps its box open.
printf '#!/bin/sh\necho $$ >>"%s/dialogs"\nexec sleep 300\n' "$home" >"$home/bin/zenity"
chmod +x "$home/bin/zenity"
export PATH=$home/bin:$PATH
cmake --install "$1" --prefix "$home/prefix" >/dev/null
game=$home/prefix/bin/quendle-plosk
here=$(dirname "$0")

fail() {
  echo "real window: $1" >&2
  cat "$home/log" >&2
  exit 1
}

# Exits with 1 and says so.
expect_refusal() {
  local status=0
  "${@:2}" >"$home/log" 2>&1 || status=$?
  ((status == 1)) && grep -q "$1" "$home/log" || fail "expected the error '$1'"
}

# Starts the game and waits for its window.
start() {
  "$game" >"$home/log" 2>&1 &
  pid=$!
  window=$(timeout 60 xdotool search --sync --name "Quendle Plosk") || fail "no window opened"
}

# The game must be gone by then, cleanly and with its goodbye.
expect_quit() {
  local status=0
  for ((tenths = 0; tenths < $1 * 10; tenths++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the game did not quit within $1 s"
  wait "$pid" || status=$?
  ((status == 0)) || fail "the game ended with $status"
  grep -q AppQuit "$home/log" || fail "the game did not say goodbye"
  ! grep -q critical "$home/log" || fail "there was a fault"
}

expect_refusal "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game"
# The game is built while the window system starts, but such a start leaves nothing for the next one to send, such as
# the session it would have begun.
left=$(find "$XDG_DATA_HOME" -type f -size +0 ! -name preferences.db)
[[ -z $left ]] || fail "a start without a display left $left"
cp "$game" "$home/bare"
expect_refusal "missing" "$home/bare"

start
sleep 3
for file in applications/quendle-plosk.desktop icons/hicolor/256x256/apps/quendle-plosk.png; do
  [[ -s $home/prefix/share/$file ]] || fail "$file was not installed"
done
xprop -len 8 -id "$window" _NET_WM_ICON | grep -q "Icon (256 x 256)" || fail "the window has no icon"
# A second copy on the same profile says that the game is running and quits, though its box is never answered.
status=0
timeout 60 "$game" >"$home/second" 2>&1 || status=$?
((status == 1)) && grep -q "already running" "$home/second" || { cat "$home/second" >&2; fail "a second copy did not quit"; }
xdotool windowsize "$window" 900 700 mousemove --window "$window" 450 350 click 1 sleep 1 key Escape sleep 1
kill "$pid"
expect_quit 10

# Clicks all over, and a quarter of the time the window dragged to another size, down to a sliver. A click may find
# the game's own quit button, which ends the burst early.
start
RANDOM=7
for ((step = 0; step < 400; step++)); do
  if ((RANDOM % 4 == 0)); then
    xdotool windowsize "$window" $((1 + RANDOM % 1200)) $((1 + RANDOM % 1200)) 2>/dev/null || break
  else
    xdotool mousemove --window "$window" $((RANDOM % 700)) $((RANDOM % 1000)) click 1 2>/dev/null || break
  fi
done
if kill -0 "$pid" 2>/dev/null; then "$here/close_window.py" "$window"; fi
expect_quit 10

echo "real window: ok"
