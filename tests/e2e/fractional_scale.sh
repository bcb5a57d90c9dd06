#!/usr/bin/env bash
# The game on a screen of 150 % under a window manager (openbox): both windows must show every
# frame line of the classic look whole, as they do at 100 % and 200 %.
#   fractional_scale.sh VAZUZIVE E2E_FRAME_CHECK
GAME=$(realpath "$1")
FRAME_CHECK=$(realpath "$2")
source "$(dirname "$0")/e2e_lib.sh"
export QT_SCALE_FACTOR=1.5

# The main window at (20, 20), the settings window beside it, both in the screen's 1280 x 1024.
printf '%s\r\n' 18 19 1 1 -2147483633 -2147483640 16777215 0 255 32768 4 20 20 430 500 \
    540 20 384 209 Sam TRUE >"$GAME_DIR/Zeltrin.ini"

start_display
start_window_manager
start_game_past_the_greeting
read -r main_x main_y _ _ < <(window_geometry Zeltrin)
maps=$(count_events MapNotify)
# "Nastavení" stands at (381, 40), 75 x 25, in the main window.
click $((main_x + (381 + 37) * 3 / 2)) $((main_y + (40 + 12) * 3 / 2))
wait_for_event_count MapNotify $((maps + 1))
read -r settings_x settings_y _ _ < <(window_geometry Nastavení)

shows_every_line() {
    screenshot
    "$FRAME_CHECK" "$E2E_TMP/shot.png" 1.5 "$main_x" "$main_y" "$settings_x" "$settings_y" \
        2>"$E2E_TMP/frames.log"
}
wait_until 10 shows_every_line || {
    cp "$E2E_TMP/shot.png" "${E2E_FAILED_SHOT:-/tmp/zeltrin-e2e-failed.png}" 2>/dev/null || true
    fail "frame lines missing at 150 %: $(tr '\n' ' ' <"$E2E_TMP/frames.log")"
}
echo "e2e fractional scale: every frame line whole at 150 %"
