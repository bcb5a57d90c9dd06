#!/usr/bin/env bash
# The same game under a window manager (openbox), which frames the windows after they appear:
# the windows must land where the settings file puts their outer frames, a press into the main
# window while the settings window is active must start a new game before it plays, and "Konec"
# must write back exactly the places and sizes it read, so that nothing creeps from run to run.
#   window_manager.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"

# Main window frame at (120, 90), 700 x 650 outside; the settings window at (500, 100).
printf '%s\r\n' 18 19 1 1 -2147483633 -2147483640 16777215 0 255 32768 4 120 90 650 700 \
    500 100 384 209 Sam TRUE >"$GAME_DIR/Zeltrin.ini"
cp "$GAME_DIR/Zeltrin.ini" "$E2E_TMP/stored.ini"

start_display
start_window_manager

start_game_past_the_greeting

# Where the window manager put the main window's client area, and the frame around it.
read -r client_x client_y client_w client_h < <(window_geometry Zeltrin)
read -r left right top bottom < <(frame_extents Zeltrin)
[ "$((client_x - left)) $((client_y - top))" = "120 90" ] ||
    fail "the frame stands at $((client_x - left)), $((client_y - top)), not at 120, 90"
[ "$((client_w + left + right)) $((client_h + top + bottom))" = "700 650" ] ||
    fail "the frame is $((client_w + left + right)) x $((client_h + top + bottom)), not 700 x 650"

board_x=$((client_x + 24))
board_y=$((client_y + 20))
click $((board_x + 9 * 18 + 9)) $((board_y + 9 * 18 + 9))
check_board "$board_x" "$board_y" 19 18 computer J10

maps=$(count_events MapNotify)
click $((client_x + 381 + 37)) $((client_y + 40 + 12))
wait_for_event_count MapNotify $((maps + 1))
sleep 0.5
click $((board_x + 9)) $((board_y + 9))
check_board "$board_x" "$board_y" 19 18 computer J10 new A1

click $((client_x + 381 + 37)) $((client_y + 72 + 12))
wait_for_game_end
cmp -s "$E2E_TMP/stored.ini" "$GAME_DIR/Zeltrin.ini" ||
    fail "Konec wrote other places or sizes: $(diff <(tr -d '\r' <"$E2E_TMP/stored.ini") \
        <(tr -d '\r' <"$GAME_DIR/Zeltrin.ini") | tr '\n' ' ')"
echo "e2e window manager: windows framed where stored, activation before the press, no creep"
