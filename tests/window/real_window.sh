#!/usr/bin/env bash
# Starts the installed game in a real window, with no sound card and no server. Needs a display.
set -euo pipefail
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data LANG=en_US.UTF-8
cmake --install "$1" --prefix "$home/prefix" >/dev/null
game=$home/prefix/bin/quendle-plosk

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

expect_refusal "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$game"
cp "$game" "$home/bare"
expect_refusal "missing" "$home/bare"

"$game" >"$home/log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --name "Quendle Plosk") || fail "no window opened"
sleep 3
for file in applications/quendle-plosk.desktop icons/hicolor/256x256/apps/quendle-plosk.png; do
  [[ -s $home/prefix/share/$file ]] || fail "$file was not installed"
done
xprop -len 8 -id "$window" _NET_WM_ICON | grep -q "Icon (256 x 256)" || fail "the window has no icon"
xdotool windowsize "$window" 900 700 mousemove --window "$window" 450 350 click 1 sleep 1 key Escape sleep 1
kill "$pid"
wait "$pid" || fail "the game did not quit cleanly"
grep -q AppQuit "$home/log" || fail "the game did not say goodbye"
! grep -q critical "$home/log" || fail "there was a fault"
echo "real window: ok"
