#!/usr/bin/env bash
# Shared steps of the end-to-end scenarios: an X server of their own, one long-lived connection
# that watches windows appear, the game started in a fresh folder with a fresh home, and
# xdotool clicks at screen positions.
#
# Without a window manager each window stands exactly where the game puts it: the main window's
# client area at (187, 144), the settings window's at (298, 97).
set -euo pipefail

E2E_TMP=$(mktemp -d)
GAME_DIR="$E2E_TMP/game"    # the current directory the game runs in
GAME_HOME="$E2E_TMP/home"   # its home, where the drive root's settings file would go
mkdir -p "$GAME_DIR" "$GAME_HOME"
XVFB_PID=""
XEV_PID=""
GAME_PID=""
WM_PID=""

e2e_cleanup() {
    local pid
    for pid in "$GAME_PID" "$WM_PID" "$XEV_PID" "$XVFB_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if [ -n "${E2E_KEEP:-}" ]; then
        echo "kept $E2E_TMP" >&2
    else
        rm -rf "$E2E_TMP"
    fi
}
trap e2e_cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [ -f "$E2E_TMP/game.log" ] && sed 's/^/  game: /' "$E2E_TMP/game.log" >&2
    exit 1
}

# Waits until a command succeeds, for at most the given seconds.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# An X server on a free display, and xev on the root window reporting every window mapped and
# unmapped into a log, over one connection that stays open for the whole scenario.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$E2E_TMP/display" \
        2>"$E2E_TMP/xvfb.log" &
    XVFB_PID=$!
    wait_until 20 test -s "$E2E_TMP/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
    stdbuf -oL xev -root -event substructure >"$E2E_TMP/xev.log" 2>&1 &
    XEV_PID=$!
    wait_until 10 xev_connected || fail "xev did not connect"
}

xev_connected() {
    ls -l "/proc/$XEV_PID/fd" 2>/dev/null | grep -q socket
}

# How many windows have been mapped (or unmapped) since the display started.
count_events() {
    grep -c "^$1 event" "$E2E_TMP/xev.log" || true
}

event_count_at_least() {
    [ "$(count_events "$1")" -ge "$2" ]
}

wait_for_event_count() {
    local event=$1 count=$2
    wait_until 20 event_count_at_least "$event" "$count" ||
        fail "waited for $count ${event}s, saw $(count_events "$event")"
}

# Runs an X client, again if the server refused the connection (it sometimes does right after
# another connection closed).
x() {
    local attempt
    for attempt in 1 2 3 4 5 6 7 8; do
        if "$@" 2>>"$E2E_TMP/x.log"; then
            return 0
        fi
        sleep 0.2
    done
    fail "$* kept failing"
}

# Starts the game with the given arguments, if any.
start_game() {
    (cd "$GAME_DIR" && exec env -u XDG_CONFIG_HOME HOME="$GAME_HOME" \
        XDG_RUNTIME_DIR="$E2E_TMP/runtime" "$GAME" "$@" >"$E2E_TMP/game.log" 2>&1) &
    GAME_PID=$!
}

# Waits for the game to end by itself; fails if it does not.
wait_for_game_end() {
    wait_until 20 game_ended || fail "the game did not end"
    wait "$GAME_PID" || fail "the game ended with status $?"
    GAME_PID=""
}

game_ended() {
    ! kill -0 "$GAME_PID" 2>/dev/null
}

click() {
    x xdotool mousemove "$1" "$2" click 1
}

screenshot() {
    x import -window root "$E2E_TMP/shot.png"
}

# A screenshot into NAME.png in the run's folder, taken once two in a row agree, so that a late
# repaint counts too.
stable_screenshot() {
    local attempt
    for attempt in $(seq 1 30); do
        screenshot
        mv "$E2E_TMP/shot.png" "$E2E_TMP/before.png"
        sleep 0.3
        screenshot
        if [ "$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/shot.png" null: 2>&1)" = 0 ]; then
            cp "$E2E_TMP/shot.png" "$E2E_TMP/$1.png"
            return 0
        fi
    done
    fail "the screen did not settle for $1"
}

# Checks the board on the screen against the game replayed by the checker, taking screenshots
# until the game has painted it (or five seconds have passed).
check_board() {
    local attempt
    for attempt in $(seq 1 25); do
        screenshot
        if "$BOARD_CHECK" "$E2E_TMP/shot.png" "$@" >"$E2E_TMP/moves" 2>"$E2E_TMP/check.log"; then
            return 0
        fi
        sleep 0.2
    done
    cat "$E2E_TMP/check.log" >&2
    cp "$E2E_TMP/shot.png" "${E2E_FAILED_SHOT:-/tmp/zeltrin-e2e-failed.png}" 2>/dev/null || true
    fail "the board on the screen is not the board of $*"
}

# The main window's client area at its default place (the game's defaults 187, 144), the board's
# corner in it (24, 20), and the settings window's default place.
MAIN_LEFT=187
MAIN_TOP=144
BOARD_LEFT=$((MAIN_LEFT + 24))
BOARD_TOP=$((MAIN_TOP + 20))
SETTINGS_LEFT=298
SETTINGS_TOP=97

# The middle of a cell on a board of the given cell size.
cell_x() { echo $((BOARD_LEFT + ($1 - 1) * $2 + $2 / 2)); }
cell_y() { echo $((BOARD_TOP + ($1 - 1) * $2 + $2 / 2)); }

# The buttons stand 15 pixels right of a board of n cells of s pixels.
buttons_x() { echo $((MAIN_LEFT + $1 * $2 + 24 + 15 + 37)); }
NOVA_HRA_Y=$((MAIN_TOP + 8 + 12))
NASTAV_Y=$((MAIN_TOP + 40 + 12))
KONEC_Y=$((MAIN_TOP + 72 + 12))

# Starts the game (with the given arguments) and waits for its window and its greeting, then
# dismisses the greeting.
start_game_past_the_greeting() {
    local maps unmaps
    maps=$(count_events MapNotify)
    unmaps=$(count_events UnmapNotify)
    start_game "$@"
    wait_for_event_count MapNotify $((maps + 2))
    x xdotool key Return
    wait_for_event_count UnmapNotify $((unmaps + 1))
}

# Starts openbox on the display and waits until it manages the screen; it goes with the display.
start_window_manager() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until 20 wm_running || fail "openbox did not start"
}

# Whether a window manager has taken over the display.
wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# The visible window with the given title (xdotool, unlike xwininfo -name, matches a UTF-8 title
# such as "Nastavení").
window_id() {
    local ids
    ids=$(x xdotool search --onlyvisible --name "^$1\$")
    echo "${ids%%$'\n'*}"
}

# Waits until a visible window with the given title, other than the window EXCEPT (an id) if
# given, has the keyboard. A box or dialog takes it as it opens, but only once the window system
# has shown it: keys typed before then would go to the window below.
#   wait_for_keyboard TITLE [EXCEPT]
wait_for_keyboard() {
    wait_until 10 has_keyboard "$@" || fail "${run:+run $run: }no window \"$1\" got the keyboard"
}

# Plain xdotool: a refused connection or no such window yet is only a "not yet".
has_keyboard() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    [ "$focus" != "${2:-}" ] || return 1
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$focus"
}

# The client area of the window with the given title: left top width height.
window_geometry() {
    x xwininfo -id "$(window_id "$1")" >"$E2E_TMP/xwininfo"
    awk -F: '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
             /^ *Width/ {w = $2} /^ *Height/ {h = $2} END {print x + 0, y + 0, w + 0, h + 0}' \
        "$E2E_TMP/xwininfo"
}

# The frame the window manager put around the window with the given title: left right top
# bottom.
frame_extents() {
    x xprop -id "$(window_id "$1")" _NET_FRAME_EXTENTS >"$E2E_TMP/xprop"
    sed 's/.*= //; s/,//g' "$E2E_TMP/xprop"
}
