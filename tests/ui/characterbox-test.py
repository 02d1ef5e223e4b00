#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The character boxes of the window's fields as a magnifier reads them over
AT-SPI: at every offset from the start to the end of the text, the end and an
empty field too, a box within the field, as high at every offset, and of no
width only at the end, where the caret is when the pupil types.

Usage: characterbox-test.py PROGRAM PPI

Runs the program on an X server of its own at that density, with a session
and an accessibility bus of its own, and reads the boxes as an accessibility
client; nothing of the user's session is touched.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screenreader"))
from desktop import Desktop, SetupError, wait_until  # noqa: E402

SCREEN = 0  # ATSPI_COORD_TYPE_SCREEN


def run(program, ppi):
    desktop = Desktop()
    failures = []
    try:
        desktop.open_bus_only(ppi)
        os.environ.update(desktop.env)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # after the environment names the private buses

        desktop.start("tavrano", [program], env=dict(
            desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
            QT_QPA_PLATFORM="xcb"))

        def application():
            root = Atspi.get_desktop(0)
            for index in range(root.get_child_count()):
                app = root.get_child_at_index(index)
                if app and app.get_name() == "tavrano":
                    return app
            return None

        def find(node, test, found):
            if test(node):
                found.append(node)
            for index in range(node.get_child_count()):
                child = node.get_child_at_index(index)
                if child:
                    find(child, test, found)
            return found

        app = wait_until("the program on the accessibility bus", application, seconds=30)
        fields = wait_until("the window's fields", lambda: find(
            app, lambda n: n.get_role() == Atspi.Role.TEXT and n.get_state_set().contains(
                Atspi.StateType.SHOWING), []), seconds=30)
        start = find(app, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
                     and n.get_name() == "Start", [])[0]

        def boxes_of(field, what):
            """Checks the boxes of the field as it stands; gives them."""
            extents = field.get_extents(SCREEN)
            count = Atspi.Text.get_character_count(field)
            boxes = []
            for offset in range(count + 1):
                box = Atspi.Text.get_character_extents(field, offset, SCREEN)
                boxes.append((box.x, box.y, box.width, box.height))
            where = "%s at %d ppi, %r in %s" % (
                what, ppi, Atspi.Text.get_text(field, 0, -1),
                (extents.x, extents.y, extents.width, extents.height))
            for offset, (x, y, width, height) in enumerate(boxes):
                inside = (extents.x <= x and x + width <= extents.x + extents.width
                          and extents.y <= y and y + height <= extents.y + extents.height)
                if not inside or height < extents.height // 2:
                    failures.append("%s: the box at %d, %r, is not within the field as high as "
                                    "a line" % (where, offset, boxes[offset]))
                if (width == 0) != (offset == count):
                    failures.append("%s: the box at %d has the width %d" % (where, offset, width))
            if len({(y, height) for _, y, _, height in boxes}) != 1:
                failures.append("%s: the boxes stand at different heights: %r" % (where, boxes))
            for (x, _, width, _), (after, _, _, _) in zip(boxes, boxes[1:]):
                if abs(x + width - after) > 1:
                    failures.append("%s: the boxes do not follow each other: %r" % (where, boxes))
                    break
            return boxes

        # At the start every field is empty: the box is the caret's place.
        for field in fields:
            name = field.get_name()
            boxes_of(field, "the empty %s" % name)
            # The caret of an empty field is on the side its text starts from.
            extents = field.get_extents(SCREEN)
            x = boxes_of(field, name)[0][0]
            right = x > extents.x + extents.width // 2
            if right != (name != "Evaluation"):
                failures.append("the empty %s at %d ppi has its box at %d of %r" % (
                    name, ppi, x, (extents.x, extents.width)))

        # A question fills the given fields; an answer field takes a typed text.
        Atspi.Action.do_action(start, 0)
        given = wait_until("the question's given values", lambda: [
            f for f in fields if f.get_state_set().contains(Atspi.StateType.READ_ONLY)
            and Atspi.Text.get_character_count(f) > 0] or None)
        typed = next(f for f in fields if f.get_name() == "Rotational energy")
        Atspi.EditableText.insert_text(typed, 0, "1234.5", 6)
        time.sleep(0.3)
        for field in given + [typed]:
            name = field.get_name()
            count = Atspi.Text.get_character_count(field)
            # The box of a character does not depend on where the caret is.
            seen = []
            for caret in (0, count):
                Atspi.Text.set_caret_offset(field, caret)
                time.sleep(0.1)
                seen.append(boxes_of(field, "%s with the caret at %d" % (name, caret)))
            if seen[0] != seen[1]:
                failures.append("%s at %d ppi: the boxes move with the caret: %r" % (
                    name, ppi, seen))
            print("%s at %d ppi: %r in %r" % (name, ppi, seen[1], tuple(
                getattr(field.get_extents(SCREEN), a) for a in ("x", "y", "width", "height"))))
    finally:
        desktop.close()
    for failure in failures:
        print("FAIL:", failure)
    print("characterbox test at %d ppi: %s" % (ppi, "failed" if failures else "passed"))
    return 1 if failures else 0


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        return run(os.path.abspath(sys.argv[1]), int(sys.argv[2]))
    except SetupError as error:
        print("characterbox test: set-up failed:", error, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
