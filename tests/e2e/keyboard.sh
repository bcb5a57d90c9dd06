#!/usr/bin/env bash
# Playing with the keys on the real screen, and the extras over the board: the arrows show the
# cursor on J10 and Space plays there, giving the board a mouse game gives once the cursor has
# gone; take back, replay and the context menu's ends give the boards playing gave; the last
# move's mark stands on the last stone and nowhere else. Keys go through XTest to the window
# that has the keyboard, as a player types them.
#
# Given a reference build (the game as it was before these extras), a player who uses none of
# them is also played through with both, and every screenshot must be the same, pixel for pixel.
#   keyboard.sh VAZUZIVE E2E_BOARD_CHECK [REFERENCE_VAZUZIVE]
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
REFERENCE=${3:+$(realpath "$3")}
source "$(dirname "$0")/e2e_lib.sh"

board=("$BOARD_LEFT" "$BOARD_TOP" 19 18 computer)
key() {
    x xdotool key "$@"
}

start_display
start_game_past_the_greeting

# The first arrow shows the cursor on the empty board's centre without moving it; Space plays
# there as a press of the mouse would (and does not reach "Konec", which Right used to focus).
key Right
check_board "${board[@]}" cursor:J10
key space
check_board "${board[@]}" J10 cursor:J10
kill -0 "$GAME_PID" 2>/dev/null || fail "Right and Space ended the game"
# Tab gives the keyboard back to the buttons and the cursor goes with it: a mouse game's board.
key Tab
check_board "${board[@]}" J10
answer=$(tail -n 1 "$E2E_TMP/moves" | cut -d ' ' -f 2)
# The next arrow shows the cursor again, on the last move; Home and PageUp go to the edges.
key Left
check_board "${board[@]}" J10 "cursor:$answer"
key Home Next
check_board "${board[@]}" J10 "cursor:A19"
# A press of the mouse plays as always and takes the cursor away.
click "$(cell_x 3 18)" "$(cell_y 3 18)"
check_board "${board[@]}" J10 C3

# Take back, play again, and the two ends from their keys.
key ctrl+z
check_board "${board[@]}" J10 C3 back
key ctrl+y
check_board "${board[@]}" J10 C3
key ctrl+Home
check_board "${board[@]}" J10 C3 start
key ctrl+shift+z
check_board "${board[@]}" J10
key ctrl+End
check_board "${board[@]}" J10 C3

# The last move's mark: on the computer's last answer, and nowhere else; it follows a take back.
key ctrl+m
check_board "${board[@]}" J10 C3 mark
key ctrl+z
check_board "${board[@]}" J10 C3 back mark
key ctrl+m
check_board "${board[@]}" J10 C3 back
click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end

if [ -z "$REFERENCE" ]; then
    echo "e2e keyboard: the keys play J10 as the mouse does, replay and the mark show right"
    exit 0
fi

# A player who uses none of the extras: mouse, Tab and Space on the buttons, take back.
play_without_extras() {
    local build=$1
    start_game_past_the_greeting
    stable_screenshot "$build-1"
    click "$(cell_x 10 18)" "$(cell_y 10 18)"
    stable_screenshot "$build-2"
    key Tab
    stable_screenshot "$build-3"
    key shift+Tab ctrl+z
    stable_screenshot "$build-4"
    click "$(cell_x 3 18)" "$(cell_y 3 18)"
    key space
    stable_screenshot "$build-5"
    click "$(buttons_x 19 18)" "$KONEC_Y"
    wait_for_game_end
}
play_without_extras new
GAME=$REFERENCE
play_without_extras old
for step in 1 2 3 4 5; do
    differing=$(compare -metric AE "$E2E_TMP/new-$step.png" "$E2E_TMP/old-$step.png" null: 2>&1)
    [ "$differing" = 0 ] || {
        cp "$E2E_TMP/new-$step.png" /tmp/zeltrin-e2e-new.png
        cp "$E2E_TMP/old-$step.png" /tmp/zeltrin-e2e-old.png
        fail "step $step: $differing pixels differ from the reference build"
    }
done
echo "e2e keyboard: the keys play J10 as the mouse does, replay and the mark show right;" \
    "without the extras every screenshot equals the reference build's"
