#!/usr/bin/env bash
# check.sh BUILD_DIR [--rewrite] [sweep|monkey|pictures]...
#
# The same seed plays the same game: plays the sweep of every shipped level, a monkey and a few pictures, and compares
# each with what is stored beside this script. Without items it does all three. The fresh results are left in
# BUILD_DIR/same_game. With --rewrite it stores the fresh results instead, for a change that is meant to alter the game.
set -euo pipefail

stored=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$stored/../.." && pwd)
build=$(cd "${1:?usage: check.sh BUILD_DIR [--rewrite] [sweep|monkey|pictures]...}" && pwd)
shift
rewrite=0
if [[ ${1:-} == --rewrite ]]; then
  rewrite=1
  shift
fi
items=("$@")
((${#items[@]})) || items=(sweep monkey pictures)

playtest=$build/playtest
fresh=$build/same_game
mkdir -p "$fresh"
# The software renderer draws the same pixels on every machine; a graphics driver need not.
export SDL_RENDER_DRIVER=software

# Seeds per level: every play of the sweep is stored, so a difference names its level and seed.
seeds=8
monkey_seed=11
monkey_hours=0.5
picture_seed=3
picture_levels=(1 5 42 63 100 120)

sweep() {
  local levels
  levels=$(find "$source_dir/content/levels" -name '*.json' | wc -l)
  "$playtest" --sweep "1-$levels" --seeds "$seeds" --record "$fresh/sweep.csv" > /dev/null
}

# The monkey's summary: its steps, game time, level reached and the commands it used.
monkey() {
  printf 'monkey %s\n' "$monkey_hours" | "$playtest" --seed "$monkey_seed" > "$fresh/monkey.json"
}

# Each picture's pixels as decoded, so that a new encoder of the same pixels changes nothing.
pixels() { ffmpeg -nostdin -v error -i "$1" -f rawvideo -pix_fmt rgb24 - | sha256sum | cut -d' ' -f1; }

pictures() {
  local script=$fresh/pictures.play name level
  {
    echo "wait 2"
    echo "shot $fresh/lobby_popup.png"
    for level in "${picture_levels[@]}"; do
      printf 'level %s\nwait 3\nshot %s/level_%s.png\n' "$level" "$fresh" "$level"
    done
  } > "$script"
  "$playtest" --seed "$picture_seed" "$script" > /dev/null
  # The first day's popup is closed as a player closes it.
  printf '%s\n' "wait 2" "tap FreeSpin" 'await buttons has "Claim"' "tap Claim" \
    'await buttons has "Close"' "tap Close" "wait 2" "shot $fresh/lobby.png" > "$fresh/lobby.play"
  "$playtest" --seed "$picture_seed" "$fresh/lobby.play" > /dev/null
  for name in lobby_popup lobby "${picture_levels[@]/#/level_}"; do
    echo "$name.png $(pixels "$fresh/$name.png")"
  done > "$fresh/pictures.txt"
}

status=0
for item in "${items[@]}"; do
  case $item in
    sweep) sweep; file=sweep.csv ;;
    monkey) monkey; file=monkey.json ;;
    pictures) pictures; file=pictures.txt ;;
    *) echo "check.sh: no item named $item" >&2; exit 2 ;;
  esac
  if ((rewrite)); then
    cp "$fresh/$file" "$stored/$file"
    echo "stored: $item"
  elif cmp -s "$stored/$file" "$fresh/$file"; then
    echo "same: $item"
  else
    echo "DIFFERS: $item; lines of the stored tests/same_game/$file (-) against the fresh $fresh/$file (+):"
    diff "$stored/$file" "$fresh/$file" | grep '^[<>]' | sed 's/^</-/; s/^>/+/' | head -40 || true
    if [[ $item == pictures ]]; then
      diff "$stored/$file" "$fresh/$file" | sed -n 's/^> \([^ ]*\) .*/the fresh picture: \1/p' | sed "s|: |: $fresh/|"
    fi
    status=1
  fi
done
if ((status)); then
  echo "If the game is meant to play differently, store the fresh results: tests/same_game/check.sh BUILD_DIR --rewrite"
fi
exit "$status"
