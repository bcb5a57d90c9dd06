#!/usr/bin/env bash
# The main window keeps its size when the board grows past it, and scrolls. Without a window
# manager and under openbox (whose frame takes its part of the stored outer size):
# - with the default settings nothing reaches past the client area, and no scroll bar shows in
#   it (the strip openbox draws along the bottom of every sizeable window, with its two resize
#   grips, is its frame, outside the client area);
# - a board of 26 cells brings both scroll bars, each with its thumb at the start, where the view
#   is (the top left corner), drawn as the classic desktop drew them: a raised thumb in the button
#   face, a dithered track.
#   scroll_bars.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"

ARROW=16  # a classic scroll bar's breadth, and its arrow buttons' length

# The settings file for the board size given, with the window's designed place and size.
write_settings() {
    printf '%s\r\n' 18 "$1" 1 1 -2147483633 -2147483640 16777215 0 255 32768 4 187 144 400 466 \
        298 97 384 209 Sam TRUE >"$GAME_DIR/Zeltrin.ini"
}

# The colour of one pixel of the last screenshot, as RRGGBB.
pixel() {
    convert "$E2E_TMP/shot.png" -format "%[hex:p{$1,$2}]" info:
}

# The colours in a rectangle of the last screenshot (left top width height), one a line.
colours_in() {
    convert "$E2E_TMP/shot.png" -crop "$3x$4+$1+$2" +repage -unique-colors txt:- |
        awk 'NR > 1 {print substr($3, 2)}'
}

# Whether the client area's bottom and right edges show nothing but the window's background.
no_scroll_bar_shown() {
    local x y w h background
    read -r x y w h < <(window_geometry Zeltrin)
    screenshot
    background=$(pixel $((x + 2)) $((y + 2)))
    [ "$(colours_in "$x" $((y + h - 4)) "$w" 4)" = "$background" ] &&
        [ "$(colours_in $((x + w - 4)) "$y" 4 "$h")" = "$background" ]
}

# Whether both scroll bars show, each with its thumb at the start and the dithered track at the
# far end, and the view at the client area's top left corner.
scroll_bars_at_the_start() {
    local x y w h face along across
    read -r x y w h < <(window_geometry Zeltrin)
    screenshot
    # The middle of the horizontal thumb right after its left arrow, and of the vertical one
    # right below its top arrow: the button face.
    face=$(pixel $((x + ARROW + 4)) $((y + h - ARROW / 2)))
    [ "$(pixel $((x + w - ARROW / 2)) $((y + ARROW + 4)))" = "$face" ] || return 1
    along=$((x + w - 2 * ARROW - 4))
    across=$((y + h - ARROW / 2))
    [ "$(pixel "$along" "$across")" != "$(pixel $((along + 1)) "$across")" ] || return 1
    along=$((y + h - 2 * ARROW - 4))
    across=$((x + w - ARROW / 2))
    [ "$(pixel "$across" "$along")" != "$(pixel "$across" $((along + 1)))" ] || return 1
    # The board's top left corner stands where the layout puts it.
    [ "$(pixel $((x + 24)) $((y + 20)))" = 000000 ]
}

stop_game() {
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
}

start_display
for manager in none openbox; do
    if [ "$manager" = openbox ]; then
        start_window_manager
    fi
    write_settings 19
    start_game_past_the_greeting
    wait_until 5 no_scroll_bar_shown ||
        fail "$manager: something is drawn along the client area's bottom or right edge"
    stop_game
    write_settings 26
    start_game_past_the_greeting
    wait_until 5 scroll_bars_at_the_start ||
        fail "$manager: the scroll bars do not show their thumbs at the start, where the view is"
    stop_game
done
echo "e2e scroll bars: none where nothing reaches past, thumbs where the view is, with and" \
    "without a window manager"
