#!/usr/bin/env bash
# The opponent to choose, on the real screen: "Soupeř" → "Mistr" from the move list's context
# menu with the keyboard, the circle's answer coming from the search while the window goes on,
# the choice kept in the preferences file and in force at the next start, and "Konec" ending the
# program at once while the computer thinks.
#   opponent.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"

PREFERENCES="$GAME_HOME/.config/Zeltrin-preferences.ini"
# Inside the move list, which stands right of the default board.
MOVE_LIST_X=$(($(buttons_x 19 18) - 1))
MOVE_LIST_Y=$((MAIN_TOP + 102 + 60))

start_display
start_game_past_the_greeting

# The right button opens the menu; "Soupeř" is the one before the last item, its choices go
# "Základní", "Pokročilý", "Zkušený", "Mistr".
maps=$(count_events MapNotify)
unmaps=$(count_events UnmapNotify)
x xdotool mousemove "$MOVE_LIST_X" "$MOVE_LIST_Y" click 3
wait_for_event_count MapNotify $((maps + 1))
x xdotool key Up Up Right
wait_for_event_count MapNotify $((maps + 2))
x xdotool key Down Down Down Return
wait_for_event_count UnmapNotify $((unmaps + 2))
# The file's lines end with CR LF, as the settings file's do.
level_kept() {
    [ -f "$PREFERENCES" ] && tr -d '\r' <"$PREFERENCES" | grep -qx 'opponent_level=3'
}
wait_until 10 level_kept || fail "the preferences file does not hold the level: $(cat "$PREFERENCES" 2>&1)"

click "$(cell_x 10 18)" "$(cell_y 10 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 level3 J10
# The designed computer answers J10 with I11: the board tells the two apart.
grep -qx '0 I11' "$E2E_TMP/moves" && fail "the search answered J10 as the designed computer does"
click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end
level_kept || fail "Konec changed the preferences file"

start_game_past_the_greeting
click "$(cell_x 10 18)" "$(cell_y 10 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 level3 J10
# A move and "Konec" at once: the search under way is given up and the program ends.
click "$(cell_x 3 18)" "$(cell_y 3 18)"
click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end
echo "e2e opponent: Mistr chosen from the menu answers, is kept, and plays again after a restart"
