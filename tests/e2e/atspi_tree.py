#!/usr/bin/env python3
"""What the game shows screen readers over AT-SPI, read as a screen reader reads it.

Checks the main window of the running game: a frame named after the game, no check box among
its controls (the program's flags are none), the move list a text named "Tahy" holding the
given lines, and the window's status bar whose notification holds the last text said.

    atspi_tree.py MOVE_LIST_FILE LAST_SAID
"""

import sys

import pyatspi


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def descendants(node, skip_roles):
    """Every object below node, without descending into the roles to skip (the board's 361
    cells say nothing about the window)."""
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() not in skip_roles:
            yield from descendants(child, skip_roles)


def main():
    moves_file, last_said = sys.argv[1], sys.argv[2]
    with open(moves_file, encoding="utf-8") as moves:
        expected_moves = moves.read()

    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in desktop if app is not None and app.name == "Zeltrin"]
    if not apps:
        fail("no application Zeltrin on the accessibility bus")
    frames = [window for window in apps[0] if window.getRole() == pyatspi.ROLE_FRAME]
    if [frame.name for frame in frames] != ["Zeltrin"]:
        roles = [(window.getRoleName(), window.name) for window in apps[0]]
        fail("the windows are %s, not one frame named Zeltrin" % roles)

    objects = list(descendants(frames[0], {pyatspi.ROLE_TABLE}))
    check_boxes = [o for o in objects if o.getRole() == pyatspi.ROLE_CHECK_BOX]
    if check_boxes:
        fail("%d check boxes in the main window" % len(check_boxes))

    lists = [o for o in objects if o.getRole() == pyatspi.ROLE_TEXT and o.name == "Tahy"]
    if len(lists) != 1:
        fail("no text named Tahy: %s" % [(o.getRoleName(), o.name) for o in objects])
    text = lists[0].queryText()
    shown = text.getText(0, -1)
    if shown != expected_moves:
        fail("the move list reads %r, not %r" % (shown, expected_moves))

    notes = [o for o in objects if o.getRole() == pyatspi.ROLE_NOTIFICATION]
    if len(notes) != 1 or notes[0].parent.getRole() != pyatspi.ROLE_STATUS_BAR:
        fail("no notification in a status bar: %s" % [(o.getRoleName(), o.name) for o in notes])
    if notes[0].name != last_said:
        fail("the notification says %r, not %r" % (notes[0].name, last_said))
    if not notes[0].getState().contains(pyatspi.STATE_SHOWING):
        fail("the notification of the last text is not showing")
    print("frame Zeltrin: %d objects, no check box, Tahy %r, said %r"
          % (len(objects), shown, notes[0].name))


if __name__ == "__main__":
    main()
