#!/usr/bin/env bash
# Draws the win rate of each level as SVG, from the file that `playtest --sweep ... --record FILE` wrote.
set -euo pipefail
hard=$(cd "$(dirname "$0")/../content/levels" && grep -l '"difficulty"' ./*.json | tr -dc '0-9\n' | xargs)

awk -F, -v hard="$hard" '
  function x(level) { return 44 + 6 * level }
  function y(rate) { return 210 - 2 * rate }
  NR > 1 { plays[$1]++; wins[$1] += $3; if ($1 > last) last = $1 }
  END {
    for (i = split(hard, list, " "); i > 0; i--) isHard[list[i] + 0] = 1
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"240\" font-family=\"sans-serif\"", x(last) + 16
    print " font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>"
    for (rate = 0; rate <= 100; rate += 25) {
      printf "<path d=\"M44 %dH%d\" stroke=\"#ddd\"/>", y(rate), x(last)
      printf "<text x=\"40\" y=\"%d\" text-anchor=\"end\">%d%%</text>\n", y(rate) + 4, rate
    }
    for (level = 1; level <= last; level++) {
      top = y(100 * wins[level] / plays[level])
      printf "<path d=\"M%d 210V%d\" stroke-width=\"4\" stroke=\"%s\"/>\n", x(level), top, isHard[level] ? "#e0405f" : "#8a72d6"
      if (level % 10 == 0) printf "<text x=\"%d\" y=\"226\" text-anchor=\"middle\">%d</text>\n", x(level), level
    }
    print "</svg>"
  }' "$1"
