#!/usr/bin/env bash
# A player opens the settings, makes the board 9 x 9, chooses to keep the settings in the
# current folder and confirms: the new empty board must be on the screen. After a move, "Konec"
# writes the settings file, and a second start reads it back and shows the 9 x 9 board again.
#   settings_window.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"

# Controls of the settings window, by the positions of their group boxes.
POLI_X=$((SETTINGS_LEFT + 4 + 104 + 42 + 12))          # board size field, in "Políčko"
POLI_Y=$((SETTINGS_TOP + 0 + 13 + 38 + 11))
AKT_ADR_X=$((SETTINGS_LEFT + 4 + 6 + 7))                 # "Do aktuálního adresáře"
AKT_ADR_Y=$((SETTINGS_TOP + 290 + 34 + 8))
OK_X=$((SETTINGS_LEFT + 16 + 37))
OK_Y=$((SETTINGS_TOP + 353 + 12))

start_display
start_game_past_the_greeting

maps=$(count_events MapNotify)
click "$(buttons_x 19 18)" "$NASTAV_Y"
wait_for_event_count MapNotify $((maps + 1))
click "$POLI_X" "$POLI_Y"
x xdotool key ctrl+a
x xdotool type 9
click "$AKT_ADR_X" "$AKT_ADR_Y"
unmaps=$(count_events UnmapNotify)
click "$OK_X" "$OK_Y"
wait_for_event_count UnmapNotify $((unmaps + 1))
check_board "$BOARD_LEFT" "$BOARD_TOP" 9 18 computer

click "$(cell_x 5 18)" "$(cell_y 5 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 9 18 computer E5
click "$(buttons_x 9 18)" "$KONEC_Y"
wait_for_game_end
[ -f "$GAME_DIR/Zeltrin.ini" ] || fail "Konec wrote no Zeltrin.ini into the current folder"
[ "$(sed -n 2p "$GAME_DIR/Zeltrin.ini" | tr -d '\r')" = 9 ] || fail "the board size was not saved"

start_game_past_the_greeting
check_board "$BOARD_LEFT" "$BOARD_TOP" 9 18 computer
click "$(buttons_x 9 18)" "$KONEC_Y"
wait_for_game_end
echo "e2e settings window: a 9 x 9 board chosen, saved and read back"
