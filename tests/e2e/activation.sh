#!/usr/bin/env bash
# Under a window manager (openbox), which answers focus requests late and frames windows after
# they appear, the activation must follow the player and nothing else, in every run:
# - "Nastavení" opens the settings window and keeps the game on the board;
# - "Storno" closes it and keeps the game;
# - a click on the main window's title bar while the settings window is active starts a new game;
# - "Nastavení" brings back a minimised settings window.
# Timing faults hide in a single run, so the game is started and driven several times.
#   activation.sh VAZUZIVE E2E_BOARD_CHECK [RUNS]
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
RUNS=${3:-8}
source "$(dirname "$0")/e2e_lib.sh"

# The main window at (100, 100), the settings window beside it, clear of the board.
printf '%s\r\n' 18 19 1 1 -2147483633 -2147483640 16777215 0 255 32768 4 100 100 420 480 \
    620 100 384 209 Sam TRUE >"$GAME_DIR/Zeltrin.ini"

start_display
start_window_manager

# Whether the window with the given id is mapped (not minimised, not hidden).
window_mapped() {
    x xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

open_settings() {
    local maps
    maps=$(count_events MapNotify)
    click $((client_x + 381 + 37)) $((client_y + 40 + 12))
    wait_for_event_count MapNotify $((maps + 1))
}

for run in $(seq 1 "$RUNS"); do
    start_game_past_the_greeting
    read -r client_x client_y _ _ < <(window_geometry Zeltrin)
    read -r _ _ top _ < <(frame_extents Zeltrin)
    board_x=$((client_x + 24))
    board_y=$((client_y + 20))

    click $((board_x + 2 * 18 + 9)) $((board_y + 2 * 18 + 9))
    check_board "$board_x" "$board_y" 19 18 computer C3
    open_settings
    check_board "$board_x" "$board_y" 19 18 computer C3 ||
        fail "run $run: opening the settings wiped the game"

    read -r settings_x settings_y _ _ < <(window_geometry Nastavení)
    unmaps=$(count_events UnmapNotify)
    click $((settings_x + 120 + 37)) $((settings_y + 353 + 12))
    wait_for_event_count UnmapNotify $((unmaps + 1))
    sleep 0.2
    check_board "$board_x" "$board_y" 19 18 computer C3

    open_settings
    sleep 0.2
    click $((client_x + 200)) $((client_y - top / 2))
    check_board "$board_x" "$board_y" 19 18 computer

    # The settings window is still open behind the main window: "Nastavení" brings it back.
    click $((client_x + 381 + 37)) $((client_y + 40 + 12))
    settings_id=$(window_id Nastavení)
    x xdotool windowminimize "$settings_id"
    wait_until 10 eval '! window_mapped "$settings_id"' ||
        fail "run $run: the settings window did not minimise"
    click $((client_x + 381 + 37)) $((client_y + 40 + 12))
    wait_until 10 window_mapped "$settings_id" ||
        fail "run $run: Nastavení left the settings window minimised"

    click $((client_x + 381 + 37)) $((client_y + 72 + 12))
    wait_for_game_end
done
echo "e2e activation: $RUNS runs under openbox, each as the rules say"
