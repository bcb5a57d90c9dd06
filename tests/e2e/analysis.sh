#!/usr/bin/env bash
# The analysis window on the real screen: Ctrl+R opens it beside the main window, its title
# follows every move and take back, the main window's keys and clicks go on working with it open
# (no new game ever starts from going between the two), and once it is closed the board shows
# exactly the game played, pixel for pixel.
#   analysis.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"

start_display
start_game_past_the_greeting

# The title of the window "Rozbor" after the move the checker printed last, or after its n-th.
analysis_title() {
    if [ $# -gt 0 ]; then
        echo "Rozbor – po tahu $(sed -n "$1p" "$E2E_TMP/moves")"
    else
        echo "Rozbor – po tahu $(tail -n 1 "$E2E_TMP/moves")"
    fi
}
has_window() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}
wait_for_window() {
    wait_until 20 has_window "$1" || fail "no window \"$1\": $(xdotool search --onlyvisible \
        --name Rozbor getwindowname %@ 2>/dev/null)"
}

click "$(cell_x 10 18)" "$(cell_y 10 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10
maps=$(count_events MapNotify)
x xdotool key ctrl+r
wait_for_event_count MapNotify $((maps + 1))
wait_for_window "$(analysis_title)"

# Beside the main window, clear of the board.
read -r left top width height <<<"$(window_geometry "$(analysis_title)")"
[ "$left" -ge $((MAIN_LEFT + 459)) ] || fail "the analysis window stands at $left, over the main window"
[ "$width" -gt 200 ] && [ "$height" -gt 300 ] || fail "the analysis window is $width x $height"

# A click on the board plays at once, in the same game, and the window follows.
click "$(cell_x 3 18)" "$(cell_y 3 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 C3
wait_for_window "$(analysis_title)"

# Into the analysis window and back: the keys still go to the game.
click $((left + 30)) $((top + 12))
wait_for_keyboard "$(analysis_title)"
click "$(cell_x 17 18)" "$(cell_y 3 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 C3 Q3
x xdotool key ctrl+z
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 C3 Q3 back
wait_for_window "$(analysis_title 4)"

# Escape in the analysis window closes it; the game is left as it was.
unmaps=$(count_events UnmapNotify)
click $((left + 30)) $((top + 12))
wait_for_keyboard "$(analysis_title 4)"
x xdotool key Escape
wait_for_event_count UnmapNotify $((unmaps + 1))
! has_window "$(analysis_title 4)" || fail "the analysis window is still open"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 C3 Q3 back
click "$(cell_x 15 18)" "$(cell_y 15 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 C3 Q3 back O15

click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end
echo "e2e analysis: Ctrl+R opens the analysis beside the game, it follows the moves and a take" \
    "back, going between the windows starts no new game, and closed it leaves the board as played"
