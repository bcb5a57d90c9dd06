#!/usr/bin/env bash
# Under a window manager (openbox) the settings window can be closed from outside, as a task bar
# or a window list does, without the window getting the focus first. Closing it changes nothing
# on the board, in every run:
# - closed while the main window is active (the player has played on since "Nastavení"), the
#   first "Nová Hra" afterwards starts a new game;
# - closed while it is itself active, it keeps the game as "Storno" does;
# - closed while the main window is active, a game opened afterwards ("Otevřít hru…") stands
#   alone on the board.
# Timing faults hide in a single run, so the game is started and driven several times.
#   settings_closed.sh VAZUZIVE E2E_BOARD_CHECK [RUNS]
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
RUNS=${3:-5}
source "$(dirname "$0")/e2e_lib.sh"

# The main window at (50, 100), the settings window at (700, 100), clear of each other.
printf '%s\r\n' 18 19 1 1 -2147483633 -2147483640 16777215 0 255 32768 4 50 100 400 466 \
    700 100 384 209 Sam TRUE >"$GAME_DIR/Zeltrin.ini"

start_display
start_window_manager

open_settings() {
    local maps
    maps=$(count_events MapNotify)
    click "$buttons_x" $((client_y + 40 + 12))
    wait_for_event_count MapNotify $((maps + 1))
}

# Asks the window manager to close the settings window, as a task bar does, and waits until it
# is gone.
close_settings_from_outside() {
    local unmaps
    unmaps=$(count_events UnmapNotify)
    x wmctrl -c Nastavení
    wait_for_event_count UnmapNotify $((unmaps + 1))
    sleep 0.2
}

# J10 and K10, as another program may have saved them.
printf '(;FF[4]GM[4]SZ[19];B[jj];W[kj])\n' >"$GAME_DIR/hra.sgf"

# Ctrl+O in the main window, the game's file typed into the dialog once it has the keyboard.
open_saved_game() {
    local maps unmaps
    click $((client_x + 381 + 36)) $((client_y + 102 + 200))  # the move list: the keys go there
    maps=$(count_events MapNotify)
    unmaps=$(count_events UnmapNotify)
    x xdotool key ctrl+o
    wait_for_event_count MapNotify $((maps + 1))
    wait_for_keyboard "Otevřít hru"
    x xdotool type "$GAME_DIR/hra.sgf"
    x xdotool key Return
    wait_for_event_count UnmapNotify $((unmaps + 1))
    sleep 0.2
}

for run in $(seq 1 "$RUNS"); do
    start_game_past_the_greeting
    read -r client_x client_y _ _ < <(window_geometry Zeltrin)
    board_x=$((client_x + 24))
    board_y=$((client_y + 20))
    buttons_x=$((client_x + 381 + 37))
    cell() { echo $((board_x + ($1 - 1) * 18 + 9)) $((board_y + ($2 - 1) * 18 + 9)); }

    # The press into the main window activates it, which starts a new game, then plays.
    open_settings
    click $(cell 3 3)
    check_board "$board_x" "$board_y" 19 18 computer C3
    click $(cell 5 5)
    check_board "$board_x" "$board_y" 19 18 computer C3 E5
    close_settings_from_outside
    check_board "$board_x" "$board_y" 19 18 computer C3 E5 ||
        fail "run $run: closing the settings window changed the board"
    click "$buttons_x" $((client_y + 8 + 12))
    check_board "$board_x" "$board_y" 19 18 computer ||
        fail "run $run: the first Nová Hra after the close kept the game"

    click $(cell 3 3)
    check_board "$board_x" "$board_y" 19 18 computer C3 E5 new C3
    open_settings
    sleep 0.2
    close_settings_from_outside
    check_board "$board_x" "$board_y" 19 18 computer C3 E5 new C3 ||
        fail "run $run: closing the active settings window did not keep the game"
    click "$buttons_x" $((client_y + 8 + 12))
    check_board "$board_x" "$board_y" 19 18 computer ||
        fail "run $run: Nová Hra after closing the active settings window kept the game"

    open_settings
    click $(cell 3 3)
    check_board "$board_x" "$board_y" 19 18 computer C3 E5 new C3 new C3
    close_settings_from_outside
    open_saved_game
    check_board "$board_x" "$board_y" 19 18 two J10 K10 ||
        fail "run $run: the game opened after the close is not alone on the board"

    click "$buttons_x" $((client_y + 72 + 12))
    wait_for_game_end
done
echo "e2e settings closed from outside: $RUNS runs under openbox, the game kept, no skip left, an opened game alone"
