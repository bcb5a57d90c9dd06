#!/usr/bin/env bash
# The player's extras on the real screen: a move taken back leaves the board as it was before it,
# pixel for pixel; lines of the move list are selected and copied as a text box's are; a game
# saved through the file dialog comes back whole when the program is started with its file.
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

# Lines of the move list selected with the mouse become the primary selection, which a middle
# click pastes; Ctrl+C copies them, and Ctrl+A selects every line. Each line ends with a line end.
tail -n 2 "$E2E_TMP/moves" >"$E2E_TMP/list"
tail -n 1 "$E2E_TMP/moves" >"$E2E_TMP/last line"
list_x=$((MAIN_LEFT + 381 + 20))
list_line_y() { echo $((MAIN_TOP + 102 + 3 + $1 * 14 + 7)); }
click "$list_x" "$(list_line_y 1)"
x xclip -o -selection primary >"$E2E_TMP/primary"
cmp -s "$E2E_TMP/primary" "$E2E_TMP/last line" ||
    fail "the line selected is not the primary selection: $(od -c "$E2E_TMP/primary" | head -3)"
x xdotool key ctrl+c
x xclip -o -selection clipboard >"$E2E_TMP/copied"
cmp -s "$E2E_TMP/copied" "$E2E_TMP/last line" || fail "Ctrl+C copied $(od -c "$E2E_TMP/copied")"
x xdotool key ctrl+a
x xclip -o -selection primary >"$E2E_TMP/primary"
cmp -s "$E2E_TMP/primary" "$E2E_TMP/list" || fail "Ctrl+A selected $(od -c "$E2E_TMP/primary")"

# Ctrl+S opens the file dialog with the name field ready.
maps=$(count_events MapNotify)
unmaps=$(count_events UnmapNotify)
x xdotool key ctrl+s
wait_for_event_count MapNotify $((maps + 1))
wait_for_keyboard "Uložit hru"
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
echo "e2e extras: a take back restores the board, the move list selects and copies its lines," \
    "a saved game opens from the command line"
