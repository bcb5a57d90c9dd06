#!/usr/bin/env bash
# The extras as a player finds them, on the real screen:
# - the move list's menu greys out what can do nothing: three states of the game, three menus;
# - a game lost by a click into the main window while the settings window is open comes back
#   with Ctrl+Z, the board pixel for pixel and the move list as it was;
# - "Začíná počítač": the computer opens with its cross where its level puts it (the designed
#   computer, and level 1 as pbrain-zeltrin --level 1 opens), and answers the person's circles;
# - `Vazuzive --brain nope nope.sgf`: the two boxes come one after the other, never together.
#
# Given a reference build (the game before these extras), a player who uses none of them is
# played through with both, and every screenshot must be the same, pixel for pixel.
#   extras_found.sh VAZUZIVE E2E_BOARD_CHECK PBRAIN_ZELTRIN [REFERENCE_VAZUZIVE]
GAME=$(realpath "$1")
BOARD_CHECK=$(realpath "$2")
PBRAIN=$(realpath "$3")
REFERENCE=${4:+$(realpath "$4")}
source "$(dirname "$0")/e2e_lib.sh"

PREFERENCES="$GAME_HOME/.config/Zeltrin-preferences.ini"
MOVE_LIST_X=$(($(buttons_x 19 18) - 1))
MOVE_LIST_Y=$((MAIN_TOP + 102 + 60))
board=("$BOARD_LEFT" "$BOARD_TOP" 19 18)
key() {
    x xdotool key "$@"
}
end_game() {
    click "$(buttons_x 19 18)" "$KONEC_Y"
    wait_for_game_end
}

differing() {
    compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" null: 2>&1 || true
}

# The move list's menu as it shows now, cut out of the screen into NAME.png; Escape closes it.
menu_shot() {
    local maps unmaps
    maps=$(count_events MapNotify)
    unmaps=$(count_events UnmapNotify)
    x xdotool mousemove "$MOVE_LIST_X" "$MOVE_LIST_Y" click 3
    wait_for_event_count MapNotify $((maps + 1))
    stable_screenshot whole
    convert "$E2E_TMP/whole.png" -crop "300x420+$MOVE_LIST_X+$MOVE_LIST_Y" +repage \
        "$E2E_TMP/$1.png"
    key Escape
    wait_for_event_count UnmapNotify $((unmaps + 1))
}

start_display

# --- the greyed commands: an empty board, a move to take back, a turn taken back -------------
start_game_past_the_greeting
menu_shot menu-empty
click "$(cell_x 10 18)" "$(cell_y 10 18)"
check_board "${board[@]}" computer J10
menu_shot menu-played
key ctrl+Home
check_board "${board[@]}" computer J10 start
menu_shot menu-taken-back
for pair in "empty played" "empty taken-back" "played taken-back"; do
    set -- $pair
    [ "$(differing "menu-$1" "menu-$2")" != 0 ] ||
        fail "the menu looks the same with the board $1 and $2: nothing was greyed out"
done

# --- a game replaced by a click comes back ----------------------------------------------------
key ctrl+End
click "$(cell_x 3 18)" "$(cell_y 3 18)"
check_board "${board[@]}" computer J10 C3
stable_screenshot played
click "$(buttons_x 19 18)" "$NASTAV_Y"
wait_for_keyboard "Nastavení"
# The click into the main window starts a new game, as it always did, and plays E5 there.
click "$(cell_x 5 18)" "$(cell_y 5 18)"
check_board "${board[@]}" computer J10 C3 new E5
# "Nastavení" brings the settings window to the front again, and Storno closes it and keeps
# the new game.
storno() {
    click "$(buttons_x 19 18)" "$NASTAV_Y"
    wait_for_keyboard "Nastavení"
    click $((SETTINGS_LEFT + 120 + 37)) $((SETTINGS_TOP + 353 + 12))
    wait_for_keyboard "Zeltrin"
}
storno
key ctrl+z
check_board "${board[@]}" computer J10 C3 new E5 back
key ctrl+z
check_board "${board[@]}" computer J10 C3
stable_screenshot brought-back
convert "$E2E_TMP/played.png" -crop "460x380+$MAIN_LEFT+$MAIN_TOP" +repage "$E2E_TMP/window-played.png"
convert "$E2E_TMP/brought-back.png" -crop "460x380+$MAIN_LEFT+$MAIN_TOP" +repage \
    "$E2E_TMP/window-brought-back.png"
[ "$(differing window-played window-brought-back)" = 0 ] ||
    fail "the game brought back does not look as it did: $(differing window-played window-brought-back) pixels"
end_game

# --- the computer opens -------------------------------------------------------------------------
mkdir -p "$(dirname "$PREFERENCES")"
printf 'computer_starts=true\n' >"$PREFERENCES"
start_game_past_the_greeting
check_board "${board[@]}" two designed
click "$(cell_x 3 18)" "$(cell_y 3 18)"
check_board "${board[@]}" two designed C3 designed
end_game

# Level 1 opens where pbrain-zeltrin at level 1 opens a game (its BEGIN answer is "x,y").
opening=$(printf 'START 19\nBEGIN\nEND\n' | "$PBRAIN" --level 1 | grep -E '^[0-9]+,[0-9]+$' | head -n 1)
[ -n "$opening" ] || fail "pbrain-zeltrin gave no opening move"
column=$(printf "\\$(printf '%03o' $((65 + ${opening%,*})))")
opening_cell="$column$((${opening#*,} + 1))"
printf 'computer_starts=true\nopponent_level=1\n' >"$PREFERENCES"
start_game_past_the_greeting
check_board "${board[@]}" two "$opening_cell"
end_game
rm -f "$PREFERENCES"

# --- two boxes one after the other --------------------------------------------------------------
printf 'no game\n' >"$GAME_DIR/nope.sgf"
unmaps=$(count_events UnmapNotify)
start_game --brain "$GAME_DIR/nope" nope.sgf
wait_for_keyboard "Information"
# The main window names the program it was given by its file until the program fails.
main=$(window_id "Zeltrin – nope")
[ -n "$main" ] || fail "no main window"
key Return
wait_for_event_count UnmapNotify $((unmaps + 1))
# The file's error box, called "Zeltrin" as every error report is.
wait_for_keyboard "Zeltrin" "$main"
sleep 1  # the program's failure came at once: it would be over the file's box by now
xdotool search --onlyvisible --name '^Soupeř$' >/dev/null 2>&1 &&
    fail "the program's failure is told over the file's"
unmaps=$(count_events UnmapNotify)
key Return
wait_for_event_count UnmapNotify $((unmaps + 1))
wait_for_keyboard "Soupeř"
key Return
end_game

if [ -z "$REFERENCE" ]; then
    echo "e2e extras found: the menu greys out, a replaced game comes back, the computer opens," \
        "boxes come one at a time"
    exit 0
fi

# --- a player who uses none of the extras sees what the reference build shows ------------------
play_without_extras() {
    local build=$1
    rm -rf "$GAME_HOME/.config"
    start_game_past_the_greeting
    stable_screenshot "$build-1"
    click "$(cell_x 10 18)" "$(cell_y 10 18)"
    stable_screenshot "$build-2"
    click "$(cell_x 3 18)" "$(cell_y 3 18)"
    stable_screenshot "$build-3"
    click "$(buttons_x 19 18)" "$NASTAV_Y"
    wait_for_keyboard "Nastavení"
    stable_screenshot "$build-4"
    click "$(cell_x 5 18)" "$(cell_y 5 18)"
    stable_screenshot "$build-5"
    storno
    stable_screenshot "$build-6"
    click "$(buttons_x 19 18)" "$NOVA_HRA_Y"
    stable_screenshot "$build-7"
    key Tab
    stable_screenshot "$build-8"
    end_game
}
play_without_extras new
GAME=$REFERENCE
play_without_extras old
for step in 1 2 3 4 5 6 7 8; do
    [ "$(differing "new-$step" "old-$step")" = 0 ] || {
        cp "$E2E_TMP/new-$step.png" /tmp/zeltrin-e2e-new.png
        cp "$E2E_TMP/old-$step.png" /tmp/zeltrin-e2e-old.png
        fail "step $step: $(differing "new-$step" "old-$step") pixels differ from the reference build"
    }
done
echo "e2e extras found: the menu greys out, a replaced game comes back, the computer opens," \
    "boxes come one at a time; without the extras every screenshot equals the reference build's"
