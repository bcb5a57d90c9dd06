#!/usr/bin/env bash
# A brain that uses its whole turn time and 300 ms more, as a strong tournament brain does, on
# the real screen without a window manager, chosen in an earlier run with the turn time given:
# - with "new-games": "Nová Hra" while it thinks, three times in a row; each new game's board
#   stays empty, the answer it owed never lands there;
# - a whole game with it (the person wins in column J, the brain answers A1, B1, C1, D1), with no
#   box at any time;
# - after "Konec" no process of the brain's group is left: neither the brain, nor the helper it
#   leaves running, nor its thinking's `sleep`.
#   brain_overtime.sh VAZUZIVE E2E_BOARD_CHECK PBRAIN_TEST_OVERTIME TURN_MS [new-games]
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
OVERTIME=$(realpath "$3")
TURN_MS=$4
NEW_GAMES=${5:-}
source "$(dirname "$0")/e2e_lib.sh"

BRAIN="$E2E_TMP/brains/pbrain-test-overtime"
mkdir -p "$(dirname "$BRAIN")"
ln -s "$OVERTIME" "$BRAIN"
# The brain writes down its process id, its group and every process it starts.
export ZELTRIN_TEST_BRAIN_PIDS="$E2E_TMP/pids"

# The preferences file's keys, as the game writes them.
mkdir -p "$GAME_HOME/.config"
printf 'use_engine=true\r\nengine_path=%s\r\nengine_turn_ms=%s\r\n' "$BRAIN" "$TURN_MS" \
    >"$GAME_HOME/.config/Zeltrin-preferences.ini"

# Long enough for one answer with the brain's whole time, and for the screen to show it.
ANSWER_SECONDS=$((TURN_MS / 1000 + 5))

board_shows() {
    screenshot
    "$BOARD_CHECK" "$E2E_TMP/shot.png" "$BOARD_LEFT" "$BOARD_TOP" 19 18 two "$@" \
        >"$E2E_TMP/moves" 2>"$E2E_TMP/check.log"
}

# Waits for the board of the moves, the brain's answer included, then makes sure no box came.
expect_board() {
    wait_until "$ANSWER_SECONDS" board_shows "$@" || {
        cat "$E2E_TMP/check.log" >&2
        fail "at ${TURN_MS} ms a turn: the board is not the board of $*"
    }
    no_box
}

no_box() {
    if xdotool search --onlyvisible --name '^Soupeř$' >/dev/null 2>&1; then
        fail "at ${TURN_MS} ms a turn: the box \"Soupeř\" came"
    fi
}

click_cell() {
    click "$(cell_x "$1" 18)" "$(cell_y "$2" 18)"
}

# The brain's processes that still run: every one it noted, and any other of its group.
brain_processes() {
    local pid state
    [ -f "$ZELTRIN_TEST_BRAIN_PIDS" ] || return 0
    local group
    group=$(awk '$1 == "group" {print $2; exit}' "$ZELTRIN_TEST_BRAIN_PIDS")
    {
        awk '$1 != "group" {print $2}' "$ZELTRIN_TEST_BRAIN_PIDS"
        ps -e -o pid=,pgid= | awk -v group="$group" '$2 == group {print $1}'
    } | sort -u | while read -r pid; do
        state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1) || true
        [ -n "$state" ] && [ "$state" != Z ] && echo "$pid"
    done
    return 0
}

no_brain_process() {
    [ -z "$(brain_processes)" ]
}

# As start_game_past_the_greeting, and the Return waits until the greeting has the keyboard: on
# a busy machine the box may show late.
start_past_the_greeting() {
    local maps unmaps
    maps=$(count_events MapNotify)
    unmaps=$(count_events UnmapNotify)
    start_game
    wait_for_event_count MapNotify $((maps + 2))
    wait_for_keyboard Information
    x xdotool key Return
    wait_for_event_count UnmapNotify $((unmaps + 1))
}

start_display
start_past_the_greeting

if [ -n "$NEW_GAMES" ]; then
    for round in 1 2 3; do
        click_cell 10 10
        # While it thinks: the cross stands, no answer yet.
        wait_until 1 board_shows J10 || fail "round $round: the cross is not on the board"
        click "$(buttons_x 19 18)" "$NOVA_HRA_Y"
        wait_until 5 board_shows || fail "round $round: \"Nová Hra\" did not empty the board"
    done
    # The answer owed comes and is dropped; the board of the new game stays empty.
    sleep "$(awk -v ms="$TURN_MS" 'BEGIN {print (ms + 300) / 1000 + 1}')"
    board_shows || fail "an answer owed from before landed on the new game's board"
    no_box
fi

click_cell 10 10
expect_board J10 A1
click_cell 10 11
expect_board J10 A1 J11 B1
click_cell 10 12
expect_board J10 A1 J11 B1 J12 C1
click_cell 10 13
expect_board J10 A1 J11 B1 J12 C1 J13 D1
click_cell 10 14
# The five blinks: one of the screenshots shows it standing.
expect_board J10 A1 J11 B1 J12 C1 J13 D1 J14
grep -qx 'X vyhrál!' "$E2E_TMP/moves" || fail "the game did not end with the person's five"
[ -n "$(brain_processes)" ] || fail "the brain is not running"
[ "$(grep -c '^think ' "$ZELTRIN_TEST_BRAIN_PIDS")" -ge 4 ] || fail "the brain did not think"

click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end
wait_until 5 no_brain_process || fail "processes of the brain's group are left: $(brain_processes)"

echo "e2e brain overtime at $TURN_MS ms a turn${NEW_GAMES:+ after three new games in its thinking}: a whole game with no box, no process of its group left"
