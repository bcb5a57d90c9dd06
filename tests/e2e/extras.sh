#!/usr/bin/env bash
# The player's extras on the real screen: a move taken back leaves the board as it was before it,
# pixel for pixel; a game saved through the file dialog comes back whole when the program is
# started with its file.
#   extras.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"

start_display
start_game_past_the_greeting

click "$(cell_x 10 18)" "$(cell_y 10 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10
x xdotool key ctrl+z
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 back
click "$(cell_x 3 18)" "$(cell_y 3 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 back C3

# Ctrl+S opens the file dialog with the name field ready.
maps=$(count_events MapNotify)
unmaps=$(count_events UnmapNotify)
x xdotool key ctrl+s
wait_for_event_count MapNotify $((maps + 1))
# Typing must wait until the dialog has the keyboard, or the keys would go to the game.
dialog=$(window_id "Uložit hru")
dialog_has_focus() {
    [ "$(x xdotool getwindowfocus)" = "$dialog" ]
}
wait_until 10 dialog_has_focus || fail "the file dialog never got the keyboard"
x xdotool type "$GAME_DIR/hra.sgf"
x xdotool key Return
wait_for_event_count UnmapNotify $((unmaps + 1))
wait_until 10 test -s "$GAME_DIR/hra.sgf" || fail "Ctrl+S saved no game"
grep -q ';B\[cc\]' "$GAME_DIR/hra.sgf" || fail "the saved game lacks C3: $(cat "$GAME_DIR/hra.sgf")"

click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end

start_game_past_the_greeting hra.sgf
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 back C3
click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end
echo "e2e extras: a take back restores the board, a saved game opens from the command line"
