#!/usr/bin/env bash
# on_a_display.sh COMMAND...: runs the command on a virtual display of its own, tall enough for the game's whole window.
# Without the programs that make and read such a display it runs nothing, and says so to the tests as a skip. The
# display server picks its own free number and tells it back, so that tests and benches started side by side never
# race for one.
set -euo pipefail
for program in Xvfb xdotool ffmpeg; do
  command -v "$program" > /dev/null || { echo "skipped: $program is missing"; exit 77; }
done
folder=$(mktemp -d) server=
trap '[[ -z $server ]] || kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -rf "$folder"' EXIT
mkfifo "$folder/number"
Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp 3> "$folder/number" 2> "$folder/log" &
server=$!
read -r -t 30 number < "$folder/number" || { cat "$folder/log" >&2; exit 1; }
DISPLAY=:$number "$@"
