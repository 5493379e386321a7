#!/usr/bin/env bash
# check.sh BUILD_DIR [--rewrite] [sweep|monkey|pictures|window|software_window]...
#
# The same seed plays the same game: plays the sweep of every shipped level, a monkey and a few pictures, at rest and in
# the midst of effects, and compares each with what is stored beside this script. Without items it does those three;
# `window` takes the same pictures through the game's own window on SDL's default renderer, and `software_window` on
# SDL's own; both need a display (tests/window/on_a_display.sh makes one, as the tests run them). The fresh results are
# left in BUILD_DIR/same_game. With --rewrite it stores the fresh results instead, for a change that is meant to alter
# the game.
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
# Seconds after the swap, and then after that picture, at which the effects are caught mid-flight.
rainbow_at=0.8
bomb_after=1.3
plays=(popup_play resting_popup_play lobby_play effect_play)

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

# The plays that the pictures are taken in, a command a line, "shot NAME" for each picture: the lobby under the first
# day's popup and then each level; the popup once it has held still for long enough that a graphics card composes its
# still pictures apart and copies them over the glow; and the lobby once the popup is closed as a player closes it.
popup_play() {
  local level
  printf '%s\n' "wait 2" "shot lobby_popup"
  for level in "${picture_levels[@]}"; do printf '%s\n' "level $level" "wait 3" "shot level_$level"; done
}
# The heaviest drawing of play, as the bench's heavy moment has it: on its board of blockers and specials, a rainbow
# swapped with a piece of a colour, caught as it sweeps that colour away and again as the bomb that it sets off bursts.
effect_play() {
  printf '%s\n' "level $source_dir/bench/levels/blockers.json" "swap 4 4 4 5" "wait $rainbow_at" "shot effect_rainbow" \
    "wait $bomb_after" "shot effect_bomb"
}
resting_popup_play() { printf '%s\n' "wait 3" "shot lobby_popup_resting"; }
lobby_play() {
  printf '%s\n' "wait 2" "tap FreeSpin" 'await buttons has "Claim"' "tap Claim" 'await buttons has "Close"' \
    "tap Close" "wait 2" "shot lobby"
}

# Lists the pictures in the folder with the hashes of their pixels.
list_pictures() {
  local name
  for name in lobby_popup lobby_popup_resting lobby "${picture_levels[@]/#/level_}" effect_rainbow effect_bomb; do
    echo "$name.png $(pixels "$1/$name.png")"
  done
}

pictures() {
  local play
  for play in "${plays[@]}"; do
    "$play" | sed "s|^shot \(.*\)|shot $fresh/\1.png|" > "$fresh/$play.play"
    "$playtest" --seed "$picture_seed" "$fresh/$play.play" > /dev/null
  done
  list_pictures "$fresh" > "$fresh/pictures.txt"
}

# Plays the commands read, one a line, in the game's own window on the renderer named second, or SDL's default, which on
# a machine without a graphics driver is OpenGL drawn by the system's software rasteriser. Each "shot NAME" reads the
# window's pixels from the display into the folder, as the game showed its last frame before it answered the last
# command. The game fits its window to the desktop, so the pictures have their size only on a screen at least 1235
# pixels high.
play_in_window() {
  local command answer window
  coproc game {
    env -u SDL_RENDER_DRIVER ${2:+SDL_RENDER_DRIVER=$2} SDL_AUDIODRIVER=dummy "$playtest" --seed "$picture_seed" \
      --window 2>> "$1/log"
  }
  window=$(timeout 60 xdotool search --sync --name '^Quendle Plosk$') || {
    echo "window: no window opened" >&2
    return 1
  }
  while read -r command; do
    if [[ $command == shot\ * ]]; then
      ffmpeg -nostdin -v error -f x11grab -window_id "$window" -draw_mouse 0 -i "$DISPLAY" -frames:v 1 -y \
        "$1/${command#shot }.png"
      continue
    fi
    echo "$command" >&"${game[1]}"
    read -r answer <&"${game[0]}"
    [[ $answer == *'"ok":true'* ]] || { echo "window: $command: $answer" >&2; return 1; }
  done
  eval "exec ${game[1]}>&-"
  wait "$game_PID"
}

# window ITEM LIST [RENDERER]: the pictures through the window into a folder named for the item, listed in LIST.
window() {
  local pictures=$fresh/$1 play
  mkdir -p "$pictures"
  rm -f "$pictures/log"
  for play in "${plays[@]}"; do "$play" | play_in_window "$pictures" "${3:-}"; done
  list_pictures "$pictures" > "$fresh/$2"
}

status=0
for item in "${items[@]}"; do
  case $item in
    sweep) sweep; file=sweep.csv ;;
    monkey) monkey; file=monkey.json ;;
    pictures) pictures; file=pictures.txt ;;
    window) file=window_pictures.txt; window "$item" "$file" ;;
    software_window) file=window_pictures_software.txt; window "$item" "$file" software ;;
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
    if [[ $item == pictures || $item == *window ]]; then
      diff "$stored/$file" "$fresh/$file" | sed -n 's/^> \([^ ]*\) .*/the fresh picture: \1/p' |
        sed "s|: |: $fresh/$([[ $item == *window ]] && echo "$item/")|" || true
    fi
    status=1
  fi
done
if ((status)); then
  echo "If the game is meant to play differently, store the fresh results: tests/same_game/check.sh BUILD_DIR --rewrite"
fi
exit "$status"
