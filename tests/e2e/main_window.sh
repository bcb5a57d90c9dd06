#!/usr/bin/env bash
# A player starts the game, dismisses the greeting, plays J10 against the computer and ends the
# game with "Konec": the cross and the computer's answer must be on the screen, pixel for pixel,
# and nothing may be written, as no place for the settings was chosen.
#   main_window.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"

start_display
start_game_past_the_greeting
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer

click "$(cell_x 10 18)" "$(cell_y 10 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10
grep -qx "X J10" "$E2E_TMP/moves" || fail "the checker did not play J10"
[ "$(wc -l <"$E2E_TMP/moves")" -eq 2 ] || fail "the computer did not answer"

click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end
written=$(find "$GAME_DIR" "$GAME_HOME" -iname 'zeltrin.ini*')
[ -z "$written" ] || fail "the game wrote $written"
echo "e2e main window: J10 and the answer $(tail -n 1 "$E2E_TMP/moves") on the screen"
