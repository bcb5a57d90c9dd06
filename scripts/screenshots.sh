#!/usr/bin/env bash
# Takes the screenshots in docs/ from the real game under Xvfb and openbox, driven through the
# end-to-end tests' harness: a game in progress against the computer, the settings window, and a
# won game with its five on the board, each window with its frame as a desktop shows it. The game plays the same way in every run, so the same clicks give
# the same pictures: run it again (make screenshots) after a change to what the windows show.
#   screenshots.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath "${1:-$repo/build/default}")
output_dir=$(realpath -m "${2:-$repo/docs}")
GAME="$build_dir/app/Vazuzive"
BOARD_CHECK="$build_dir/tests/e2e/e2e_board_check"
for program in "$GAME" "$BOARD_CHECK"; do
    [ -x "$program" ] || { echo "$program is missing: build first (make build)" >&2; exit 1; }
done
mkdir -p "$output_dir"
# shellcheck source=../tests/e2e/e2e_lib.sh
source "$repo/tests/e2e/e2e_lib.sh"

# The player's clicks against the computer on the default 19 x 19 board of 18-pixel cells. The
# computer's answers come out the same in the first game of every run (e2e_board_check prints
# them), so each picture is taken in a game started afresh. In this game the crosses win on the
# diagonal G10-K14 with their thirteenth move; the first seven make the game in progress.
WON_MOVES=(K10 J9 I8 J11 I12 I10 H9 G8 G10 F11 H11 J13 K14)
GAME_MOVES=("${WON_MOVES[@]:0:7}")

# The window manager places the windows: the harness's positions follow the main window's client
# area wherever it stands.
follow_main_window() {
    local width height
    read -r MAIN_LEFT MAIN_TOP width height < <(window_geometry Zeltrin)
    BOARD_LEFT=$((MAIN_LEFT + 24))
    BOARD_TOP=$((MAIN_TOP + 20))
    NOVA_HRA_Y=$((MAIN_TOP + 8 + 12))
    NASTAV_Y=$((MAIN_TOP + 40 + 12))
    KONEC_Y=$((MAIN_TOP + 72 + 12))
}

# Clicks the player's moves one by one and waits until each answer is on the screen.
play() {
    local played=() move
    for move in "$@"; do
        click "$(cell_x $(($(printf '%d' "'${move:0:1}") - 64)) 18)" "$(cell_y "${move:1}" 18)"
        played+=("$move")
        game_ended && fail "the game quit after the click on $move"
        check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer "${played[@]}"
    done
}

# Crops the last screenshot to the window with the given title and its frame, and saves it
# without the time stamps that would make every run's file differ.
save_window() {
    local title=$1 file=$2 x y width height left right top bottom
    read -r x y width height < <(window_geometry "$title")
    read -r left right top bottom < <(frame_extents "$title")
    width=$((width + left + right))
    height=$((height + top + bottom))
    convert "$E2E_TMP/shot.png" -crop "${width}x${height}+$((x - left))+$((y - top))" +repage \
        -strip "$output_dir/$file"
    echo "$output_dir/$file: $title, ${width}x${height}"
}

start_display
start_window_manager

start_game_past_the_greeting
follow_main_window
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer

play "${GAME_MOVES[@]}"
grep -q vyhrál "$E2E_TMP/moves" && fail "the game in progress is over"
save_window Zeltrin screenshot-game.png

maps=$(count_events MapNotify)
click "$(buttons_x 19 18)" "$NASTAV_Y"
wait_for_event_count MapNotify $((maps + 1))
stable_screenshot settings
save_window Nastavení screenshot-settings.png
read -r settings_x settings_y _ _ < <(window_geometry Nastavení)
unmaps=$(count_events UnmapNotify)
click $((settings_x + 120 + 37)) $((settings_y + 353 + 12))   # "Storno"
wait_for_event_count UnmapNotify $((unmaps + 1))

click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end

# The board check after the last move passes only while the blinking five is drawn.
start_game_past_the_greeting
follow_main_window
check_board "$BOARD_LEFT" "$BOARD_TOP" 19 18 computer
play "${WON_MOVES[@]}"
grep -qx "X vyhrál!" "$E2E_TMP/moves" || fail "the crosses did not win"
save_window Zeltrin screenshot-won.png

click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end
