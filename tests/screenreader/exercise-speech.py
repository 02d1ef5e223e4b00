#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind pupil's whole exercise of eight questions, by keyboard, under the
real Orca screen reader; checks what the pupil hears at each step.

Usage: exercise-speech.py PROGRAM [--keep FOLDER]

The pupil listens: before each key the test waits until Orca has nothing left
to do and speech has ended, and what it checks must have been heard whole,
not cut by a key or never begun. Only where the pupil is quick on purpose
(Answer then Question at once, seven clicks in a row) does it not wait.

The same checks hold under Orca 43 (Debian 12) and Orca 48 (Debian 13), apart
from the words each Orca adds of its own: the role names ("push button" or
"button") and the word "notification" before an announcement, which Orca 43
says and Orca 48 does not.

The pupil also reads braille: Orca's braille monitor stands in for a display
of 32 cells, and the test checks the cells in view after a Tab, a typed value
and in a red field, and the whole line of flat review.
"""

import argparse
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, SetupError, braille, wait_until  # noqa: E402

QUESTIONS = 8
QUIET_SECONDS = 0.7
LONGEST_WAIT_SECONDS = 60.0
TWO_PI = 6.283185307179586

# Each quantity's label, its name in a sentence and its unit in words.
QUANTITIES = {
    "Radius": ("radius", "metres"),
    "Circumference": ("circumference", "metres"),
    "Angular velocity": ("angular velocity", "radians per second"),
    "Tangential velocity": ("tangential velocity", "metres per second"),
    "Period": ("period", "seconds"),
    "Frequency": ("frequency", "hertz"),
    "Mass": ("mass", "kilograms"),
    "Acceleration": ("centripetal acceleration", "metres per second squared"),
    "Centripetal force": ("centripetal force", "newtons"),
    "Rotational energy": ("rotational energy", "joules"),
}
UNIT_OF_ONE = {"metres": "metre", "seconds": "second", "kilograms": "kilogram",
               "radians per second": "radian per second", "metres per second": "metre per second"}
CIRCLE = ["Radius", "Circumference"]
ROTATION = ["Angular velocity", "Tangential velocity", "Period", "Frequency"]
# The answer fields after the circle field, in the keyboard order.
KEYBOARD_ORDER = ["Radius", "Circumference", "Angular velocity", "Tangential velocity", "Period",
                  "Frequency", "Centripetal force", "Acceleration", "Rotational energy"]


def two_decimals(value):
    """The program's two-decimal text: halves to even, no trailing zeros."""
    text = "%.2f" % (round(value * 100.0) / 100.0)
    return text.rstrip("0").rstrip(".")


def right_answers(given):
    """The two-decimal answer of every field, from the given texts."""
    if "Radius" in given:
        r = float(given["Radius"])
        c = TWO_PI * r
    else:
        c = float(given["Circumference"])
        r = c / TWO_PI
    if "Period" in given:
        t = float(given["Period"])
        w = TWO_PI / t
    elif "Frequency" in given:
        t = 1.0 / float(given["Frequency"])
        w = TWO_PI / t
    elif "Angular velocity" in given:
        w = float(given["Angular velocity"])
        t = TWO_PI / w
    else:
        w = float(given["Tangential velocity"]) / r
        t = TWO_PI / w
    v = w * r
    m = float(given["Mass"])
    values = {"Radius": r, "Circumference": c, "Angular velocity": w, "Tangential velocity": v,
              "Period": t, "Frequency": 1.0 / t, "Centripetal force": ((v * v) * m) / r,
              "Acceleration": (w * w) * r, "Rotational energy": (v * v) * (0.5 * m)}
    return {name: two_decimals(value) for name, value in values.items()}


def spoken_value(label, text):
    unit = QUANTITIES[label][1]
    return "%s %s" % (text, UNIT_OF_ONE.get(unit, unit) if text == "1" else unit)


def question_said(number, given):
    circle = next(name for name in CIRCLE if name in given)
    rotation = next(name for name in ROTATION if name in given)
    return "Question %d of %d. Given %s." % (number, QUESTIONS, ", ".join(
        "%s %s" % (QUANTITIES[name][0], spoken_value(name, given[name]))
        for name in (circle, rotation, "Mass")))


def verdict_said(number, right):
    return "Question %d of %d. %s" % (number, QUESTIONS, "All answers are correct." if right
                                      else "One or more of your answers are false!")


def field_said(label):
    """What Tab into a field says of it: its label, as the window writes it,
    and its role."""
    return "%s text." % label


def unit_said(label):
    """What a field's description says after its value: its unit in words."""
    return "in %s." % QUANTITIES[label][1]


def given_read(label, text):
    """A given value as flat review reads its row: label, value with its unit,
    mark."""
    return "%s %s given" % (label, spoken_value(label, text))


def heard(text):
    """An utterance without the words that one Orca adds and the other not."""
    text = " ".join(text.split())
    text = re.sub(r"^notification\b ?", "", text)
    return text.replace("push button", "button")


class Window:
    """The program's window as the accessibility bus shows it."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        self.app = next(app for app in desktop if app and app.name == "tavrano")

    def label(self, node):
        """What names a field: its label's words before its unit, as "Radius"
        of "Radius in metres, empty", or its own name."""
        for relation in node.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name.split(" in ")[0]
        return node.name

    def fields(self):
        role = self.pyatspi.ROLE_TEXT
        return {self.label(field): field for field in self.pyatspi.findAllDescendants(
            self.app, lambda node: node.getRole() == role)}

    def given(self):
        """The read-only fields that hold a value: the question's given values."""
        found = {}
        for name, field in self.fields().items():
            text = field.queryText().getText(0, -1)
            if text and field.getState().contains(self.pyatspi.STATE_READ_ONLY):
                found[name] = text
        return found

    def focused(self):
        node = self.pyatspi.findDescendant(
            self.app, lambda n: n.getState().contains(self.pyatspi.STATE_FOCUSED))
        return self.label(node) if node else None

    def button(self):
        role = self.pyatspi.ROLE_PUSH_BUTTON
        return self.pyatspi.findDescendant(self.app, lambda n: n.getRole() == role and n.name in (
            "Start", "Answer", "Question"))


class Pupil:
    def __init__(self, desktop):
        self.desktop = desktop
        self.speech = desktop.speech
        self.failures = []
        self.transcript = []
        self.label = "(start)"
        # The braille lines of the last step: (the whole line, the cells in view).
        self.shown = []

    # Acting and listening.

    def settle(self):
        """Waits until Orca is idle and speech has ended, as a pupil listens."""
        deadline = time.monotonic() + LONGEST_WAIT_SECONDS
        activity, still_since = self.desktop.activity(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.desktop.activity()
            if now != activity:
                activity, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= QUIET_SECONDS and self.speech.silent():
                return
        self.failures.append("%s: still busy after %d s" % (self.label, LONGEST_WAIT_SECONDS))

    def act(self, label, action, listen=True):
        self.label = label
        mark = self.speech.mark()
        log_mark = self.desktop.log_size()
        action()
        if listen:
            self.settle()
        said = self.speech.since(mark)
        self.shown = braille(self.desktop.read_log(log_mark))
        self.transcript.append((label, said, self.shown))
        return said

    def xdotool(self, *arguments):
        self.desktop.call(["xdotool"] + list(arguments))

    def key(self, label, *keys):
        return self.act(label, lambda: self.xdotool("key", "--delay", "80", *keys))

    def type(self, label, text):
        return self.act(label, lambda: self.xdotool("type", "--delay", "60", text))

    # What was heard.

    def find(self, said, wanted):
        test = wanted if callable(wanted) else (lambda text: text == wanted)
        return [index for index, message in enumerate(said) if test(heard(message.text))]

    def expect(self, said, wanted, what):
        """wanted, a whole utterance or a test of one, was heard whole; gives
        its place."""
        found = self.find(said, wanted)
        whole = [index for index in found if said[index].status == "whole"]
        if whole:
            return whole[0]
        if found:
            self.failures.append("%s: %s was %s" % (self.label, what, said[found[0]].status))
        else:
            self.failures.append("%s: %s not said; the pupil heard %r" % (
                self.label, what, [(heard(m.text), m.status) for m in said]))
        return None

    def expect_order(self, said, wanted, what):
        places = [self.expect(said, one, "%s (%d of %d)" % (what, index + 1, len(wanted)))
                  for index, one in enumerate(wanted)]
        if None not in places and places != sorted(places):
            self.failures.append("%s: %s in the wrong order: %r" % (
                self.label, what, [heard(m.text) for m in said]))

    def expect_braille(self, wanted, what):
        """The cells in view at the end of the step begin with wanted."""
        visible = self.shown[-1][1] if self.shown else None
        if visible is None or not visible.startswith(wanted):
            self.failures.append("%s: braille shows %r, not %s (%r)" % (
                self.label, visible, what, wanted))

    def expect_value_once(self, said, value):
        """The value is read whole in one utterance that starts with it, such
        as "81.68 selected."; the description gives it inside a sentence."""
        readings = [heard(m.text).split(" ")[0].rstrip(".") for m in said
                    if re.match(r"[-\d]", heard(m.text))]
        if readings != [value]:
            self.failures.append("%s: the value %s not read whole and once; the pupil heard %r"
                                 % (self.label, value, [heard(m.text) for m in said]))


def run(program, keep):
    desktop = Desktop(keep)
    started = time.monotonic()
    pupil = None
    try:
        setup = desktop.open()
        os.environ.update(desktop.env)
        import pyatspi  # after the environment names the private buses

        desktop.env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                            "QT_QPA_PLATFORM": "xcb"})
        pupil = Pupil(desktop)
        mark = desktop.speech.mark()
        app = desktop.start("tavrano", [program])
        wait_until("the window to be read", lambda: any(
            heard(m.text) == "Start button." for m in desktop.speech.since(mark)), seconds=30)
        pupil.settle()
        window = Window(pyatspi)
        steps_started = time.monotonic()
        try:
            drive(pupil, window, pyatspi)
        except Exception as error:  # the transcript so far shows where
            pupil.failures.append("the run stopped: %r" % error)
        steps = time.monotonic() - steps_started
        if not desktop.orca_alive():
            pupil.failures.append("Orca ended during the run")
        if app.poll() is not None:
            pupil.failures.append("the program ended during the run")
    finally:
        desktop.close()

    for label, said, shown in pupil.transcript if pupil else []:
        print(label)
        for message in said:
            took = ""
            if message.begun is not None and message.ended is not None:
                took = "%.1fs" % (message.ended - message.queued)
            print("  %-8s %5s %s" % (message.status, took, message.text))
        if shown:
            print("  braille  %r" % shown[-1][1])
    # A speech trick must not reach the pupil's fingers.
    for label, said, shown in pupil.transcript if pupil else []:
        for line, _ in shown:
            if re.search(r"\beigh\b", line):
                pupil.failures.append("%s: braille shows %r" % (label, line))
    print("screenreader test: set-up %.1f s, steps %.1f s, all %.1f s" % (
        setup, steps, time.monotonic() - started))
    for failure in pupil.failures:
        print("FAIL:", failure)
    return 1 if pupil.failures else 0


def set_question_count(pupil, typed, said_after, what):
    """Options > Number of questions, answered with typed, or Escape."""
    pupil.key("open Options", "alt", "Right")
    said = pupil.key("open Number of questions", "Return", "Return")
    # The count in the dialog is never read twice, as Orca 43 read it when
    # the selection came before the focus ("10", "selected", ..., "10 selected.").
    readings = [m for m in said if re.match(r"10\b", heard(m.text))]
    if len(readings) > 1:
        pupil.failures.append("the dialog's count was read %d times: %r" % (
            len(readings), [heard(m.text) for m in said]))
    if typed is None:
        said = pupil.key("Escape", "Escape")
    else:
        pupil.type("type %s" % typed, typed)
        said = pupil.key("confirm %s" % typed, "Return")
    # After the dialog, once the focus is back on the button.
    pupil.expect_order(said, ["Start button.", said_after], what)


def press_new(pupil, window, label):
    """Exercise > New: announced, and the focus stays where it was."""
    before = window.focused()
    said = pupil.key(label, "alt", "Return", "Return")
    pupil.expect(said, "New exercise of %d questions ready. The Start button starts it." %
                 QUESTIONS, "the new exercise")
    if window.focused() != before:
        pupil.failures.append("New moved the focus from %r to %r" % (before, window.focused()))


def present(pupil, window, number, said, answered):
    """A question presented: the field the focus went to, then the question
    with its given values in words."""
    given = window.given()
    target = next(name for name in CIRCLE if name not in given)
    pupil.expect_order(said, [field_said(target), question_said(number, given)],
                       "the field the focus went to, then the question")
    answered.update(given=given, target=target, right=right_answers(given))


def try_bus_writes(pupil, window, pyatspi, given, target, right):
    """A voice control or scripting tool writes through the bus: a given field
    takes nothing, an answer field takes the text as typed."""
    from gi.repository import Atspi
    fields = window.fields()
    circle = next(name for name in CIRCLE if name in given)
    field = fields[circle]
    for call, write in (("set_text_contents", lambda f: Atspi.EditableText.set_text_contents(
                            f, "99")),
                        ("insert_text", lambda f: Atspi.EditableText.insert_text(f, 0, "7", 1)),
                        ("delete_text", lambda f: Atspi.EditableText.delete_text(f, 0, 1))):
        returned = write(field)
        time.sleep(0.2)
        text = field.queryText().getText(0, -1)
        print("bus write: %s on the given %s returned %r; it holds %r" % (
            call, circle, returned, text))
        if text != given[circle]:
            pupil.failures.append("%s through the bus changed the given %s to %r" % (
                call, circle, text))
    returned = Atspi.EditableText.set_text_contents(fields[target], right[target])
    time.sleep(0.2)
    print("bus write: set_text_contents on the answer field %s returned %r" % (target, returned))
    pupil.settle()


def drive(pupil, window, pyatspi):
    key, expect, expect_order = pupil.key, pupil.expect, pupil.expect_order

    # The count of the next exercise is said once the dialog has closed.
    set_question_count(pupil, "3", "An exercise has at least 5 questions. "
                       "The next exercise will have 5 questions.", "the count raised to 5")
    set_question_count(pupil, None, "The number of questions stays as it was. "
                       "The next exercise will have 5 questions.", "the count kept on Escape")
    set_question_count(pupil, str(QUESTIONS), "The next exercise will have %d questions." %
                       QUESTIONS, "the count taken")
    # Start right after New: the question, without the New notice again.
    def new_then_start():
        mark = pupil.speech.mark()
        pupil.xdotool("key", "--delay", "80", "alt", "Return", "Return", "space")
        pupil.speech.wait_for_end(mark, lambda text: "Question 1 of" in text,
                                  LONGEST_WAIT_SECONDS)

    # Question 1, answered right: every field named with its unit in words.
    q = {}
    said = pupil.act("Exercise > New, then Start at once: question 1", new_then_start)
    present(pupil, window, 1, said, q)
    news = [m for m in said if "New exercise" in m.text]
    if len(news) > 1 or any("Question" in m.text for m in news):
        pupil.failures.append("the New notice was said again with the question: %r" % [
            heard(m.text) for m in said])
    expect(key("question 1: Where Am I", "KP_Enter"), field_said(q["target"]),
           "the field, for Where Am I")
    pupil.expect_braille(q["target"] + " ", "the field's caption")
    # Orca's keys reach Orca alone, over an open menu too: Where Am I on New
    # names the item, and the exercise goes on.
    key("question 1: open the Exercise menu", "alt", "Return")
    said = key("question 1: Where Am I on New", "KP_Enter")
    expect(said, lambda text: text.startswith("New"), "the menu item, for Where Am I")
    if pupil.find(said, lambda text: text.startswith("New exercise")) \
            or window.button().name != "Answer":
        pupil.failures.append("%s: Where Am I activated the menu item; the pupil heard %r" % (
            pupil.label, [heard(m.text) for m in said]))
    key("question 1: close the menu", "Escape", "Escape")
    if window.focused() != q["target"]:
        pupil.failures.append("after the menu the focus is on %r, not %r" % (
            window.focused(), q["target"]))
    # The given values again, without leaving the field: flat review reads the
    # circle's row and the rotation's as they stand.
    said = key("question 1: flat review of the line", "KP_Up")
    circle = next(name for name in CIRCLE if name in q["given"])
    row = [given_read(name, q["given"][name]) for name in (circle, "Mass")]
    expect(said, lambda text: all(part in text for part in row) and " metres empty" in text,
           "the row as it stands, the given values marked, the field to answer as empty")
    # The braille display holds the same line, panned to where the pupil is.
    if not any(all(part in line for part in row) for line, _ in pupil.shown):
        pupil.failures.append("%s: the given values not on the braille line: %r" % (
            pupil.label, pupil.shown))
    rotation = next(name for name in ROTATION if name in q["given"])
    said = key("question 1: flat review of the next lines", "KP_Prior", "KP_Prior")
    expect(said, lambda text: given_read(rotation, q["given"][rotation]) in text,
           "the rotation's row, its given value marked")
    if not any(given_read(rotation, q["given"][rotation]) in line for line, _ in pupil.shown):
        pupil.failures.append("%s: the given %s not on the braille line: %r" % (
            pupil.label, rotation, pupil.shown))
    try_bus_writes(pupil, window, pyatspi, q["given"], q["target"], q["right"])
    answered = [name for name in KEYBOARD_ORDER if name not in q["given"]]
    for name in answered[1:]:
        said = key("question 1: Tab to %s" % name, "Tab")
        expect_order(said, [field_said(name), unit_said(name)],
                     "the field's caption, then its unit in words")
        pupil.expect_braille(name + " ", "the field's caption")
        pupil.type("question 1: type %s" % name, q["right"][name])
        # Caption and value together on the display, the end of line marked.
        pupil.expect_braille("%s %s $l" % (name, q["right"][name]), "the caption and the value")
    key("question 1: Tab to Evaluation", "Tab")
    expect(key("question 1: Tab to the button", "Tab"), "Answer button.", "the button")
    expect(key("question 1: press Answer", "space"), verdict_said(1, True), "the verdict")

    # Question 2, left empty: a red field explains its value in words.
    present(pupil, window, 2, key("question 2: press Question", "space"), q)
    expect(key("question 2: back to the button", "shift+Tab"), "Answer button.", "the button")
    expect(key("question 2: press Answer", "space"), verdict_said(2, False), "the verdict")
    said = key("question 2: Tab to the red %s" % q["target"], "Tab")
    expect(said, field_said(q["target"]), "the red field's name")
    pupil.expect_braille("%s %s $l" % (q["target"], q["right"][q["target"]]),
                         "the red field's caption and its correct value")
    expect(said, lambda text: text.startswith("wrong; the correct value is shown.")
           and " equals " in text and text.endswith(" metres.")
           and not re.search("[=·π/()²]", text), "how the correct value follows, in words")
    pupil.expect_value_once(said, q["right"][q["target"]])
    expect(key("question 2: back to the button", "shift+Tab"), "Question button.", "the button")
    # Before the button come the evaluation line, the energy and the
    # acceleration, whose symbol a synthesizer would read as the article.
    said = key("question 2: back to the red Acceleration", "shift+Tab", "shift+Tab", "shift+Tab")
    expect(said, lambda text: text.startswith("wrong; the correct value is shown. acceleration "
                                              "equals ") and text.endswith(" squared."),
           "the acceleration's worked line, its symbol in words")
    pupil.expect_braille("Acceleration %s $l" % q["right"]["Acceleration"],
                         "the red field's caption and its correct value")
    expect(key("question 2: on to the button", "Tab", "Tab", "Tab"), "Question button.",
           "the button")

    # Question 3: Answer then Question at once, a quick pupil's double press.
    present(pupil, window, 3, key("question 3: press Question", "space"), q)
    key("question 3: back to the button", "shift+Tab")
    said = pupil.act("question 3: Answer, then Question 0.1 s later", lambda: (
        pupil.xdotool("key", "space"), time.sleep(0.1), pupil.xdotool("key", "space")))
    # The question comes with the verdict that its key may have cut off.
    given = window.given()
    expect(said, verdict_said(3, False) + " " + question_said(4, given),
           "the verdict, then the next question")

    # Question 4: seven clicks 40 ms apart end with the last state heard.
    def burst():
        extents = window.button().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pupil.xdotool("mousemove", str(extents.x + extents.width // 2),
                      str(extents.y + extents.height // 2))
        pupil.xdotool("click", "--repeat", "7", "--delay", "40", "1")
    def burst_then_wait():
        mark = pupil.speech.mark()
        burst()
        # The window holds the run's last announcement until the screen
        # reader has worked through the run; the pupil waits until it has
        # been said, however long a loaded machine makes the hold.
        pupil.speech.wait_for_end(
            mark, lambda text: heard(text).endswith(verdict_said(7, False)), LONGEST_WAIT_SECONDS)
    said = pupil.act("question 4: seven clicks on the button", burst_then_wait)
    last = [m for m in said if m.status == "whole" and "Question" in m.text]
    if not last or not heard(last[-1].text).endswith(verdict_said(7, False)):
        pupil.failures.append("seven clicks did not end with the verdict of question 7 heard "
                              "whole; the pupil heard %r" % [(heard(m.text), m.status)
                                                              for m in said])

    # Question 8, the last: an answer that cannot be read, then the end.
    present(pupil, window, 8, key("question 8: press Question", "space"), q)
    pupil.type("question 8: type 12,,3", "12,,3")
    key("question 8: back to the button", "shift+Tab")
    said = key("question 8: press Answer", "space")
    expect(said, "alert tavrano.", "the error box")
    said = key("question 8: close the error box", "Return")
    pupil.expect_order(said, [field_said(q["target"]), "%s cannot be read as a number. Its text "
                              "is 1, 2, comma, comma, 3." % q["target"]],
                       "the field that failed, then its text character by character")
    if window.focused() != q["target"]:
        pupil.failures.append("after the error box the focus is on %r, not %r" % (
            window.focused(), q["target"]))
    key("question 8: clear the field", "BackSpace")
    # A number that reads but has no two-decimal text takes the pupil there too.
    pupil.type("question 8: type 1e400", "1e400")
    key("question 8: back to the button", "shift+Tab")
    expect(key("question 8: press Answer", "space"), "alert tavrano.", "the error box")
    said = key("question 8: close the error box", "Return")
    pupil.expect_order(said, [field_said(q["target"]), "%s cannot be compared with its correct "
                              "value. Its text is 1, e, 4, 0, 0." % q["target"]],
                       "the field that failed, then its text character by character")
    if window.focused() != q["target"]:
        pupil.failures.append("after the error box of 1e400 the focus is on %r, not %r" % (
            window.focused(), q["target"]))
    key("question 8: clear the field", "BackSpace")
    key("question 8: back to the button", "shift+Tab")
    said = key("question 8: press Answer", "space")
    pupil.expect_order(said, [verdict_said(8, False), "alert Tavrano.",
                              "Exercise done. From 8 questions, you answered 1 correctly. "
                              "Your score for this exercise: 12.5%."],
                       "the last verdict, then the summary box")
    said = key("close the summary", "Return")
    expect(said, "The exercise is done, and the Answer button is unavailable. New, in the "
           "Exercise menu, starts another exercise.", "that the exercise is done")

    press_new(pupil, window, "Exercise > New after the exercise")

    # Tab never says that the field left lost its selection.
    for label, said, *_ in pupil.transcript:
        if "Tab" in label and any(heard(m.text) == "Text unselected." for m in said):
            pupil.failures.append("%s: \"Text unselected.\" was said" % label)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--keep", help="copy the run's logs into this folder")
    args = parser.parse_args()
    try:
        return run(os.path.abspath(args.program), args.keep)
    except SetupError as error:
        print("screenreader test: set-up failed:", error, file=sys.stderr)
        return 2
    except subprocess.TimeoutExpired as error:
        print("screenreader test: a command hung:", error, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
