#!/usr/bin/env bash
# on_a_display.sh COMMAND...: runs the command on a virtual display of its own, tall enough for the game's whole window.
# Without the programs that make and read such a display it runs nothing, and says so to the tests as a skip.
set -euo pipefail
for program in xvfb-run xdotool ffmpeg; do
  command -v "$program" > /dev/null || { echo "skipped: $program is missing"; exit 77; }
done
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1280x24" "$@"
