#!/usr/bin/env bash
# Damaged settings files must never hide the game. An empty file (a zeroed one reads the same)
# has every number 0, a file cut short after the colours has 0 for every place and size: either
# way the game opens its windows at their designed sizes, greets the player and plays.
#   damaged_settings.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"

start_display

# Empty: the window appears at its designed size and the settings window opens from it.
: >"$GAME_DIR/Zeltrin.ini"
start_game_past_the_greeting
read -r x y width height < <(window_geometry Zeltrin)
[ "$x $y $width $height" = "0 0 466 400" ] ||
    fail "the window stands at $x, $y, $width x $height, not at 0, 0, 466 x 400"
maps=$(count_events MapNotify)
# The board is 5 cells of 1 pixel: the buttons stand at 24 + 5 + 15.
click $((x + 44 + 37)) $((y + 40 + 12))
wait_for_event_count MapNotify $((maps + 1))
read -r _ _ width height < <(window_geometry Nastavení)
[ "$width $height" = "209 384" ] || fail "the settings window is $width x $height, not 209 x 384"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true

# Cut short after the aggressiveness: the default board, in a window of its designed size.
printf '%s\r\n' 18 19 1 1 -2147483633 -2147483640 16777215 0 255 32768 4 >"$GAME_DIR/Zeltrin.ini"
start_game_past_the_greeting
read -r x y width height < <(window_geometry Zeltrin)
[ "$width $height" = "466 400" ] || fail "the window is $width x $height, not 466 x 400"
click $((x + 24 + 2 * 18 + 9)) $((y + 20 + 2 * 18 + 9))
check_board $((x + 24)) $((y + 20)) 19 18 computer C3
echo "e2e damaged settings: empty and cut-short files give windows that play"
