#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind pupil's whole exercise of five questions, by keyboard only, under
the real Orca screen reader; checks what Orca said at each step.

Usage: exercise-speech.py PROGRAM [--keep FOLDER]

Questions 1, 3 and 5 are answered right, 2 and 4 are left empty. The given
values are read from the window's fields over the accessibility bus, and the
right answers are worked out from them as the program does.
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, SetupError, utterances, wait_until  # noqa: E402

QUESTIONS = 5
QUIET_SECONDS = 0.7
LONGEST_STEP_SECONDS = 6.0
TWO_PI = 6.283185307179586

# Accessible name of each field, its word in the announcement, and its unit
# as the announcement says it.
RADIUS = ("Radius, m", "radius", "metres")
CIRCUMFERENCE = ("Circumference, m", "circumference", "metres")
ROTATION = [("Angular velocity, rad/s", "angular velocity", "radians per second"),
            ("Tangential velocity, m/s", "tangential velocity", "metres per second"),
            ("Period, s", "period", "seconds"),
            ("Frequency, Hz", "frequency", "hertz")]
MASS = ("Mass, kg", "mass", "kilograms")
DYNAMICS = ["Centripetal force, N", "Acceleration, m/s\u00b2", "Rotational energy, J"]


def two_decimals(value):
    """The program's two-decimal text: halves to even, no trailing zeros."""
    text = "%.2f" % (round(value * 100.0) / 100.0)
    return text.rstrip("0").rstrip(".")


def right_answers(given):
    """The two-decimal answer of every field, from the given texts."""
    if RADIUS[0] in given:
        r = float(given[RADIUS[0]])
        c = TWO_PI * r
    else:
        c = float(given[CIRCUMFERENCE[0]])
        r = c / TWO_PI
    if "Period, s" in given:
        t = float(given["Period, s"])
        f = 1.0 / t
        w = TWO_PI / t
        v = w * r
    elif "Frequency, Hz" in given:
        f = float(given["Frequency, Hz"])
        t = 1.0 / f
        w = TWO_PI / t
        v = w * r
    elif "Angular velocity, rad/s" in given:
        w = float(given["Angular velocity, rad/s"])
        t = TWO_PI / w
        f = 1.0 / t
        v = w * r
    else:
        v = float(given["Tangential velocity, m/s"])
        w = v / r
        t = TWO_PI / w
        f = 1.0 / t
    m = float(given[MASS[0]])
    values = {RADIUS[0]: r, CIRCUMFERENCE[0]: c, "Angular velocity, rad/s": w,
              "Tangential velocity, m/s": v, "Period, s": t, "Frequency, Hz": f,
              DYNAMICS[0]: ((v * v) * m) / r, DYNAMICS[1]: (w * w) * r,
              DYNAMICS[2]: (v * v) * (0.5 * m)}
    return {name: two_decimals(value) for name, value in values.items()}


class Window:
    """The program's window as the accessibility bus shows it."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        self.app = next(app for app in desktop if app and app.name == "tavrano")

    def fields(self):
        text = self.pyatspi.ROLE_TEXT
        return {field.name: field for field in self.pyatspi.findAllDescendants(
            self.app, lambda node: node.getRole() == text)}

    def given(self):
        """The read-only fields that hold a value: the question's given values."""
        found = {}
        for name, field in self.fields().items():
            state = field.getState()
            text = field.queryText().getText(0, -1)
            if text and state.contains(self.pyatspi.STATE_READ_ONLY):
                found[name] = text
        return found

    def focused(self):
        node = self.pyatspi.findDescendant(
            self.app, lambda n: n.getState().contains(self.pyatspi.STATE_FOCUSED))
        return (node.getRoleName(), node.name) if node else None


class Exercise:
    def __init__(self, desktop):
        self.desktop = desktop
        self.failures = []
        self.transcript = []

    def step(self, label, *xdotool):
        offset = self.desktop.log_size()
        if xdotool:
            self.desktop.call(["xdotool"] + list(xdotool))
        self.wait_for_quiet()
        said = utterances(self.desktop.read_log(offset))
        self.transcript.append((label, said))
        return said

    def wait_for_quiet(self):
        deadline = time.monotonic() + LONGEST_STEP_SECONDS
        size, still_since = self.desktop.activity(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.desktop.activity()
            if now != size:
                size, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= QUIET_SECONDS:
                return

    def key(self, label, *keys):
        return self.step(label, "key", "--delay", "60", *keys)

    def type(self, label, text):
        return self.step(label, "type", "--delay", "40", text)

    def expect(self, said, wanted, what):
        """wanted: a whole utterance, or a function that accepts one."""
        test = wanted if callable(wanted) else (lambda text: text == wanted)
        for index, text in enumerate(said):
            if test(text):
                return index
        self.failures.append("%s: %s not said; Orca said %r" % (
            self.transcript[-1][0], what if callable(wanted) else repr(wanted), said))
        return None

    def expect_read_once(self, said, value):
        """value is read whole in exactly one utterance that starts with a
        number, such as '81.68 selected.'; the description, which gives it
        inside a sentence, does not count."""
        readings = [text for text in said if text.split(" ")[0].rstrip(".")
                    .replace(".", "", 1).isdigit()]
        if [text.split(" ")[0].rstrip(".") for text in readings] != [value]:
            self.failures.append("%s: the value %s not read whole and once; Orca said %r" % (
                self.transcript[-1][0], value, said))

    def expect_order(self, said, first, then, what):
        a = self.expect(said, first, what + " (first part)")
        b = self.expect(said, then, what + " (second part)")
        if a is not None and b is not None and a > b:
            self.failures.append("%s: %s in the wrong order: %r" % (
                self.transcript[-1][0], what, said))


def run(program, keep):
    desktop = Desktop(keep)
    started = time.monotonic()
    try:
        setup = desktop.open()
        os.environ.update(desktop.env)
        import pyatspi  # after the environment names the private buses

        app_env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                   "QT_QPA_PLATFORM": "xcb"}
        desktop.env.update(app_env)
        offset = desktop.log_size()
        app = desktop.start("tavrano", [program])
        # Orca 43 names the button's role "push button", Orca 48 "button".
        wait_until("the window to be read", lambda: {"Start push button.", "Start button."} & set(
            utterances(desktop.read_log(offset))), seconds=30)
        exercise = Exercise(desktop)
        exercise.wait_for_quiet()
        window = Window(pyatspi)
        steps_started = time.monotonic()
        try:
            drive(exercise, window)
        except Exception as error:  # the transcript so far shows where
            exercise.failures.append("the run stopped: %r" % error)
        steps = time.monotonic() - steps_started
        if not desktop.orca_alive():
            exercise.failures.append("Orca ended during the run")
        if app.poll() is not None:
            exercise.failures.append("the program ended during the run")
    finally:
        desktop.close()

    for label, said in exercise.transcript:
        print(label)
        for text in said:
            print("  said:", text)
    print("screenreader test: set-up %.1f s, steps %.1f s, all %.1f s" % (
        setup, steps, time.monotonic() - started))
    for failure in exercise.failures:
        print("FAIL:", failure)
    return 1 if exercise.failures else 0


def press_new(exercise, window, step):
    """Exercise > New: announced, and the focus stays where it was."""
    before = window.focused()
    said = exercise.key(step, "alt", "Return", "Return")
    exercise.expect(said, "notification New exercise of %d questions ready. "
                    "The Start button starts it." % QUESTIONS, "the new exercise")
    if window.focused() != before:
        exercise.failures.append("New moved the focus from %r to %r" % (
            before, window.focused()))


def drive(exercise, window):
    key, expect = exercise.key, exercise.expect

    # Options > Number of questions: 5, then Exercise > New.
    key("open Options", "alt", "Right")
    key("open Number of questions", "Return", "Return")
    exercise.type("type 5", "5")
    key("confirm 5", "Return")
    press_new(exercise, window, "Exercise > New")

    right = 0
    for question in range(1, QUESTIONS + 1):
        said = key("question %d: press %s" % (question, "Start" if question == 1 else
                                                 "Question"), "space")
        given = window.given()
        answers = right_answers(given)
        circle = RADIUS if RADIUS[0] in given else CIRCUMFERENCE
        rotation = next(q for q in ROTATION if q[0] in given)
        target = CIRCUMFERENCE if circle is RADIUS else RADIUS
        mass = given[MASS[0]]
        announcement = "notification Question %d of %d. Given %s, %s, mass %s %s." % (
            question, QUESTIONS, "%s %s %s" % (circle[1], given[circle[0]], circle[2]),
            "%s %s %s" % (rotation[1], given[rotation[0]], rotation[2]), mass,
            "kilogram" if mass == "1" else MASS[2])
        exercise.expect_order(said, announcement, target[0] + " text.",
                              "the question, then the field the focus went to")

        if question % 2 == 1:
            # Answered right, field by field, each named with its unit.
            exercise.type("question %d: type %s" % (question, target[1]), answers[target[0]])
            answered = [target[0]] + [q[0] for q in ROTATION if q is not rotation] + DYNAMICS
            for name in answered[1:]:
                said = key("question %d: Tab to %s" % (question, name), "Tab")
                expect(said, name + " text.", "the field's name with its unit")
                exercise.type("question %d: type %s" % (question, name), answers[name])
            key("question %d: Tab to Evaluation" % question, "Tab")
            said = key("question %d: Tab to the button" % question, "Tab")
            expect(said, "Answer push button.", "the button")
            right += 1
            verdict = "notification Question %d of %d. All answers are correct." % (
                question, QUESTIONS)
        else:
            said = key("question %d: back to the button" % question, "shift+Tab")
            expect(said, "Answer push button.", "the button")
            verdict = "notification Question %d of %d. One or more of your answers are false!" % (
                question, QUESTIONS)

        said = key("question %d: press Answer" % question, "space")
        if question == QUESTIONS:
            summary = ("Exercise done. From %d questions, you answered %d correctly. "
                       "Your score for this exercise: %s%%." % (
                           QUESTIONS, right, two_decimals(right * 100 / QUESTIONS)))
            exercise.expect_order(said, verdict, "alert Tavrano.",
                                  "the last verdict, then the summary box")
            expect(said, summary, "the summary")
            key("close the summary", "Return")
        else:
            expect(said, verdict, "the verdict")

        if question % 2 == 0:
            # The red circle field: wrong, and the correct value.
            said = key("question %d: Tab to the red %s" % (question, target[1]), "Tab")
            expect(said, target[0] + " text.", "the red field's name")
            expect(said, lambda text: text.startswith("wrong"), "that the field is wrong")
            expect(said, lambda text: text.startswith(answers[target[0]]),
                   "the correct value " + answers[target[0]])
            exercise.expect_read_once(said, answers[target[0]])
            said = key("question %d: back to the button" % question, "shift+Tab")
            expect(said, "Question push button.", "the button")

    press_new(exercise, window, "Exercise > New after the exercise")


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
