#!/usr/bin/env bash
# The game with a real screen reader: Orca runs with its speech going nowhere and its debug log
# on, on a session bus of the scenario's own, and the game is played with the keys. What Orca
# would have said is read in its log: the window as a frame, the board and its cells, a move with
# the computer's answer, a take back, the result, the move list as a text read line by line, and
# the last saying again at Orca's command for the status bar. Then an AT-SPI client reads the
# window's tree as a screen reader does.
#
# Skipped (exit 77) only when Orca cannot start at all.
#   screen_reader.sh VAZUZIVE E2E_BOARD_CHECK
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
TREE_CHECK="$(dirname "$(realpath "$0")")/atspi_tree.py"
source "$(dirname "$0")/e2e_lib.sh"

BUS_PID=""
ORCA_PID=""
ORCA_LOG="$E2E_TMP/orca.log"

screen_reader_cleanup() {
    local pid
    for pid in "$GAME_PID" "$ORCA_PID"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    GAME_PID=""
    # The accessibility bus and its registry end with the session bus that started them.
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
    e2e_cleanup
}
trap screen_reader_cleanup EXIT

skip() {
    echo "SKIPPED: $*" >&2
    [ -f "$E2E_TMP/orca.out" ] && sed 's/^/  orca: /' "$E2E_TMP/orca.out" | tail -n 20 >&2
    exit 77
}

screen_reader_fail() {
    echo "Orca said:" >&2
    spoken | sed 's/^/  /' | tail -n 40 >&2
    fail "$@"
}

# Everything Orca would have said, one utterance a line.
spoken() {
    sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'[ ]*{.*}$/\1/p" "$ORCA_LOG"
}

# How many utterances so far; waits until one after the first N matches the pattern (an
# extended regular expression for the whole utterance).
said_count() {
    spoken | wc -l
}
said_after() {
    spoken | tail -n "+$(($1 + 1))" | grep -Eqx "$2"
}
wait_for_speech() {
    local after=$1 pattern=$2
    wait_until 20 said_after "$after" "$pattern" ||
        screen_reader_fail "Orca never said anything like \"$pattern\""
}
# Types keys and waits for what Orca says of them.
key_then_speech() {
    local pattern=$1
    shift
    local before
    before=$(said_count)
    x xdotool key "$@"
    wait_for_speech "$before" "$pattern"
}

command -v orca >/dev/null || skip "orca is not installed (scripts/setup.sh installs it)"

# A session bus of the scenario's own, where the accessibility bus starts on demand.
mkdir -p "$E2E_TMP/runtime" "$E2E_TMP/orca"
chmod 700 "$E2E_TMP/runtime"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime" GSETTINGS_BACKEND=memory
dbus-daemon --session --nofork --print-address=3 3>"$E2E_TMP/bus" >/dev/null 2>&1 &
BUS_PID=$!
wait_until 10 test -s "$E2E_TMP/bus" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
export DBUS_SESSION_BUS_ADDRESS

start_display

# Orca with no speech server: it still writes each utterance into its debug log. English, so
# that the roles it names read the same on every machine.
cat >"$E2E_TMP/orca/user-settings.conf" <<'EOF'
{"general": {"speechServerFactory": "", "speechFactoryModules": [], "enableSpeech": true,
             "enableBraille": false, "enableSound": false, "firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF
# Orca's own hook for its user's code: the debug log written a line at a time, so that each
# utterance can be read as it is said.
cat >"$E2E_TMP/orca/orca-customizations.py" <<'EOF'
import orca.debug
orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
# Orca refuses to start beside another Orca of the same user anywhere on the machine (and would
# end it if told to replace it): in a process namespace of its own it sees none, and the
# player's own screen reader, or another run of this scenario, is left alone.
own_processes=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
    own_processes=(unshare --pid --fork --kill-child --mount-proc)
fi
"${own_processes[@]}" env HOME="$E2E_TMP/home" LANG=C.UTF-8 LANGUAGE=en \
    orca --user-prefs "$E2E_TMP/orca" --debug-file="$ORCA_LOG" >"$E2E_TMP/orca.out" 2>&1 &
ORCA_PID=$!
orca_ready() {
    kill -0 "$ORCA_PID" 2>/dev/null || skip "orca ended as it started"
    spoken 2>/dev/null | grep -qx 'Screen reader on\.'
}
wait_until 60 orca_ready || fail "orca did not start within a minute"

# A game opened at its start: crosses on A1..D1, circles on A19..C19 and S19, the crosses' turn.
# The opponent is the first searching level, whose answer comes a moment after the move, while
# a screen reader is still saying it.
printf '(;FF[4]GM[4]SZ[19];B[aa];W[as];B[ba];W[bs];B[ca];W[cs];B[da];W[ss])\n' \
    >"$GAME_DIR/hra.sgf"
mkdir -p "$GAME_HOME/.config"
printf 'opponent_level=1\n' >"$GAME_HOME/.config/Zeltrin-preferences.ini"
# The greeting is dismissed with Space, which presses its button as the key goes up: with a
# screen reader listening, Qt holds each key until the screen reader has seen it, and a key still
# held for a box that closed at its press (Return) is never freed.
maps=$(count_events MapNotify)
unmaps=$(count_events UnmapNotify)
start_game hra.sgf
wait_for_event_count MapNotify $((maps + 2))
x xdotool key space
wait_for_event_count UnmapNotify $((unmaps + 1))
wait_for_speech 0 'Zeltrin frame\.'

# The first arrow shows the cursor on the last move: the board is a table, its cell named.
key_then_speech 'S19, kolečko\.' Right
# The move is said, wherever the keyboard is, and then the computer's answer with it again.
before=$(said_count)
x xdotool key Left space
wait_for_speech "$before" 'křížek R19\.'
wait_for_speech "$before" 'křížek R19, kolečko [A-S][0-9]+\.'
answer=$(spoken | tail -n "+$((before + 1))" |
    sed -n 's/^křížek R19, kolečko \([A-S][0-9]*\)\.$/\1/p' | head -n 1)
# A take back says both moves it took back.
key_then_speech "vrácen tah kolečko $answer, vrácen tah křížek R19\." ctrl+z
# The winning move and the result.
key_then_speech 'A1, křížek\.' Prior Home
key_then_speech 'E1, prázdné\.' Right Right Right Right
key_then_speech 'křížek E1, křížek vyhrál\.' space

# The move list is a text named Tahy: on arriving, the line its caret is on, the last; Up reads
# the line before.
before=$(said_count)
x xdotool key Tab Tab Tab
wait_for_speech "$before" 'Tahy read only text\.'
wait_for_speech "$before" 'X vyhrál!'
key_then_speech 'X E1' Up
# Orca's command for the status bar (Orca+Enter on the keypad, twice) says the last text again.
before=$(said_count)
x xdotool keydown Insert key KP_Enter key KP_Enter keyup Insert
wait_for_speech "$before" 'křížek E1, křížek vyhrál\.'

if grep -q 'bad content sent to speak' "$ORCA_LOG"; then
    screen_reader_fail "an event gave Orca something other than text to say"
fi

# The tree as an AT-SPI client reads it.
printf 'X A1\n0 A19\nX B1\n0 B19\nX C1\n0 C19\nX D1\n0 S19\nX E1\nX vyhrál!\n' \
    >"$E2E_TMP/moves.txt"
# The system's Python, which has the AT-SPI bindings.
/usr/bin/python3 "$TREE_CHECK" "$E2E_TMP/moves.txt" 'křížek E1, křížek vyhrál' ||
    fail "the game's tree is not what a screen reader should find"

click "$(buttons_x 19 18)" "$KONEC_Y"
wait_for_game_end
echo "e2e screen_reader: Orca says the moves, the answer, the take back and the result, and reads the move list"
