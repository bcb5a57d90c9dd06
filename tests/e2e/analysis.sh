#!/usr/bin/env bash
# The analysis window on the real screen: Ctrl+R opens it beside the main window, its title
# follows every move and take back, the main window's keys and clicks go on working with it open
# (no new game ever starts from going between the two), every click in it counts the first time
# (right after Ctrl+R, right after a move, while its texts grow) with its controls where they
# were when it opened, and once it is closed the board shows exactly the game played, pixel for
# pixel.
#   analysis.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"
MOVE_LIST_X=$(($(buttons_x 19 18) - 1))
MOVE_LIST_Y=$((MAIN_TOP + 102 + 60))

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

# Where the window lays out its controls, from its top left corner, whatever its texts say: the
# check box "Ukázat na ploše", the button "Projít hru", a point of the review's list.
SHOW_ON_BOARD_DX=29
SHOW_ON_BOARD_DY=287
REVIEW_DX=69
REVIEW_DY=466
REVIEW_LIST_DX=196
REVIEW_LIST_DY=530

# Whether the pixel of the screen at x y is white.
white_at() {
    screenshot
    [ "$(convert "$E2E_TMP/shot.png" -format "%[pixel:p{$1,$2}]" info:)" = "srgb(255,255,255)" ]
}
# Whether the check box "Ukázat na ploše" shows its tick: its box is white, but for the tick.
show_on_board_ticked() {
    local box="8x8+$((left + SHOW_ON_BOARD_DX - 4))+$((top + SHOW_ON_BOARD_DY - 4))"
    screenshot
    convert "$E2E_TMP/shot.png" -crop "$box" +repage -format "%[fx:mean < 0.9 ? 1 : 0]" info: |
        grep -qx 1
}
show_on_board_clear() {
    ! show_on_board_ticked
}
# One click on the check box, which must tick (or clear) it at once.
click_show_on_board() {
    click $((left + SHOW_ON_BOARD_DX)) $((top + SHOW_ON_BOARD_DY))
    wait_until 5 "$1" || fail "one click on \"Ukázat na ploše\" did not change it ($2)"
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

# The first click after Ctrl+R counts; the line then lies over the board until the second.
click_show_on_board show_on_board_ticked "right after Ctrl+R"
click_show_on_board show_on_board_clear "the second click"

# A click on the board plays at once, in the same game, and the window follows.
click "$(cell_x 3 18)" "$(cell_y 3 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 C3
wait_for_window "$(analysis_title)"
# The first click in the window after a press in the main window counts.
click_show_on_board show_on_board_ticked "right after a move"
click_show_on_board show_on_board_clear "the second click"

# Into the analysis window and back: the keys still go to the game.
click $((left + 30)) $((top + 12))
wait_for_keyboard "$(analysis_title)"
click "$(cell_x 17 18)" "$(cell_y 3 18)"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10 C3 Q3

# The circles' three threatens a win, and the line the analysis expects grows longer than a line
# while it thinks: "Projít hru" is still where it was, and one click there starts the review.
wait_for_window "$(analysis_title)"
sleep 3
review_list_x=$((left + REVIEW_LIST_DX))
review_list_y=$((top + REVIEW_LIST_DY))
! white_at "$review_list_x" "$review_list_y" || fail "a review's list before the review"
click $((left + REVIEW_DX)) $((top + REVIEW_DY))
wait_until 20 white_at "$review_list_x" "$review_list_y" ||
    fail "one click on \"Projít hru\" after a move did not start the review"
[ "$(window_geometry "$(analysis_title)")" = "$left $top $width $height" ] ||
    fail "the analysis window moved or changed its size: $(window_geometry "$(analysis_title)")"

# Back into the main window through its move list, where a press plays nothing.
click "$MOVE_LIST_X" "$MOVE_LIST_Y"
wait_for_keyboard Zeltrin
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
    "back, every click in it counts the first time with its controls where they were, going" \
    "between the windows starts no new game, and closed it leaves the board as played"
