#!/usr/bin/env bash
# Without a window manager nobody hands the keyboard around: every box and dialog must take it
# as it opens, and give it back to its window as it closes, so that keys typed right after a box
# or dialog appears reach it, and keys typed after it closed reach the window again. In every
# run:
# - after the greeting, F1 opens the help box, and Return closes it;
# - Ctrl+S opens the file dialog, and the name typed into it saves the game;
# - Ctrl+O opens the file dialog, a file that is no game brings an error box, Return closes it;
# - a colour panel of the settings window opens the colour dialog, and Escape closes it.
#   dialogs_keyboard.sh VAZUZIVE E2E_BOARD_CHECK [RUNS]
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
RUNS=${3:-3}
source "$(dirname "$0")/e2e_lib.sh"

# The cross's colour panel, in "Křížek" in "Barvy a velikosti".
XXX_X=$((SETTINGS_LEFT + 4 + 8 + 46 + 17))
XXX_Y=$((SETTINGS_TOP + 0 + 82 + 42 + 7))
# The colour dialog's title in Qt's own Czech.
COLOUR_DIALOG="Vybrat barvu"

# How many windows with the given title are on the screen.
windows_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

windows_titled_are() {
    [ "$(windows_titled "$1")" = "$2" ]
}

# Waits until exactly the given number of windows with the title show.
wait_for_windows() {
    wait_until 10 windows_titled_are "$1" "$2" || fail "run $run: $2 windows \"$1\" never showed"
}

# Presses the keys that open a window with the given title, presses the answer as soon as it has
# the keyboard, and waits for it to go.
answer_box() {
    local open=$1 title=$2 answer=$3 unmaps
    unmaps=$(count_events UnmapNotify)
    x xdotool key "$open"
    wait_for_keyboard "$title"
    x xdotool key "$answer"
    wait_for_event_count UnmapNotify $((unmaps + 1))
}

echo 'no game' >"$GAME_DIR/bad.sgf"
start_display
for run in $(seq 1 "$RUNS"); do
    rm -f "$GAME_DIR/hra.sgf"
    start_game_past_the_greeting
    main_window=$(window_id Zeltrin)
    answer_box F1 Nápověda Return
    wait_for_windows Nápověda 0

    x xdotool key ctrl+s
    wait_for_keyboard "Uložit hru"
    x xdotool type "$GAME_DIR/hra.sgf"
    x xdotool key Return
    wait_for_windows "Uložit hru" 0
    wait_until 10 test -s "$GAME_DIR/hra.sgf" || fail "run $run: the name typed saved no game"

    x xdotool key ctrl+o
    wait_for_keyboard "Otevřít hru"
    x xdotool type "$GAME_DIR/bad.sgf"
    x xdotool key Return
    wait_for_keyboard Zeltrin "$main_window"
    x xdotool key Return
    wait_for_windows Zeltrin 1

    maps=$(count_events MapNotify)
    click "$(buttons_x 19 18)" "$NASTAV_Y"
    wait_for_event_count MapNotify $((maps + 1))
    unmaps=$(count_events UnmapNotify)
    click "$XXX_X" "$XXX_Y"
    wait_for_keyboard "$COLOUR_DIALOG"
    x xdotool key Escape
    wait_for_event_count UnmapNotify $((unmaps + 1))

    click "$(buttons_x 19 18)" "$KONEC_Y"
    wait_for_game_end
done
echo "e2e dialogs without a window manager: $RUNS runs, every box and dialog took the keys"
