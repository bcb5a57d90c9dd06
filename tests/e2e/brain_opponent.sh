#!/usr/bin/env bash
# Another program's brain as the opponent, on the real screen, without a window manager:
# - pbrain-zeltrin at two strengths, chosen with --brain, named in the title, answering on the
#   board exactly as its level does (a take back included), and ended with the program;
# - the misbehaving test brains, chosen in an earlier run: one that never answers, one that
#   crashes when asked for its third move, one that plays onto a stone, one that writes a
#   megabyte of junk, and a file that is no program. Each brings the box "Soupeř", keeps the game
#   on the board, and the designed computer plays on; no brain process outlives its failure.
#   brain_opponent.sh VAZUZIVE E2E_BOARD_CHECK PBRAIN_ZELTRIN TEST_BRAINS_FOLDER
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
PBRAIN=$(realpath "$3")
TEST_BRAINS=$(realpath "$4")
source "$(dirname "$0")/e2e_lib.sh"

# The brains are started through names in a folder of this run's own, so that their processes
# are told apart from any other test's.
BRAINS="$E2E_TMP/brains"
mkdir -p "$BRAINS"
ln -s "$PBRAIN" "$BRAINS/pbrain-zeltrin"
for level in 1 3; do
    printf '#!/bin/sh\nexec "%s" --level %s\n' "$BRAINS/pbrain-zeltrin" "$level" \
        >"$BRAINS/pbrain-level$level"
    chmod +x "$BRAINS/pbrain-level$level"
done
for name in silent crash stone junk; do
    ln -s "$TEST_BRAINS/pbrain-test-$name" "$BRAINS/pbrain-test-$name"
done
printf 'no program\n' >"$BRAINS/not-a-program"

PREFERENCES_FOLDER="$GAME_HOME/.config"

brains_running() {
    pgrep -f "$BRAINS/" >/dev/null
}

no_brain_running() {
    ! brains_running
}

expect_no_brain() {
    wait_until 5 no_brain_running || fail "$1: a brain is still running: $(pgrep -af "$BRAINS/")"
}

titled() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

click_cell() {
    click "$(cell_x "$1" 18)" "$(cell_y "$2" 18)"
}

# The brain's failure told in the box "Soupeř", which Return closes.
answer_failure_box() {
    local unmaps
    unmaps=$(count_events UnmapNotify)
    wait_for_keyboard "Soupeř"
    x xdotool key Return
    wait_for_event_count UnmapNotify $((unmaps + 1))
}

end_game() {
    click "$(buttons_x 19 18)" "$KONEC_Y"
    wait_for_game_end
}

start_display

# pbrain-zeltrin at level 1: two moves, the answers the level's; Konec ends the brain too.
start_game_past_the_greeting --brain "$BRAINS/pbrain-level1"
wait_until 10 titled "^Zeltrin – Zeltrin\$" || fail "the title does not name the brain by its short name"
click_cell 10 10
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 level1 J10
click_cell 3 3
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 level1 J10 C3
brains_running || fail "level 1: the brain is not running"
end_game
expect_no_brain "level 1 after Konec"

# pbrain-zeltrin at level 3, through a take back. A brain sets its budget from the time it is
# told; with 30 s a move Mistr searches its own whole budget, so its answers are the level's.
mkdir -p "$PREFERENCES_FOLDER"
printf 'engine_turn_ms=30000\r\n' >"$PREFERENCES_FOLDER/Zeltrin-preferences.ini"
start_game_past_the_greeting --brain "$BRAINS/pbrain-level3"
click_cell 10 10
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 level3 J10
x xdotool key ctrl+z
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 level3 J10 back
click_cell 11 11
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 level3 J10 back K11
end_game
expect_no_brain "level 3 after Konec"

# A brain chosen in an earlier run, with a second for each move.
choose_in_preferences() {
    mkdir -p "$PREFERENCES_FOLDER"
    printf 'use_engine=true\r\nengine_path=%s\r\nengine_turn_ms=1000\r\n' "$1" \
        >"$PREFERENCES_FOLDER/Zeltrin-preferences.ini"
}

# Told right after the greeting: no answer to START in time, junk for an answer, no program.
for brain in pbrain-test-silent pbrain-test-junk not-a-program; do
    choose_in_preferences "$BRAINS/$brain"
    start_game_past_the_greeting
    answer_failure_box
    expect_no_brain "$brain"
    click_cell 10 10
    check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10
    end_game
done

# A move onto the person's stone: the box, and the designed computer's answer instead.
choose_in_preferences "$BRAINS/pbrain-test-stone"
start_game_past_the_greeting
click_cell 10 10
answer_failure_box
expect_no_brain "stone"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer J10
end_game

# Two moves (the first free cells, A1 and B1), then a crash: the game stands, the designed
# computer answers the third move and goes on.
choose_in_preferences "$BRAINS/pbrain-test-crash"
start_game_past_the_greeting
click_cell 10 10
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 two J10 A1
click_cell 3 3
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 two J10 A1 C3 B1
click_cell 5 5
answer_failure_box
expect_no_brain "crash"
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 two J10 A1 C3 B1 E5 designed
end_game

echo "e2e brain opponent: pbrain-zeltrin at levels 1 and 3 plays and ends with the game; a silent, a junk, a crashing and a stone-playing brain and a file that is no program are told, the game kept and played on by the designed computer, no brain left"
