#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A German pupil's exercise of five questions, by keyboard, under the real
Orca screen reader on a German desktop (LANG, LC_ALL and LANGUAGE German,
numbers with a decimal comma); checks that Orca speaks German with a German
voice and what the pupil hears: the question, a field's name, a verdict, a
red field's worked line, the hint after an answer typed with a point, and
the summary.

Usage: exercise-speech-de.py PROGRAM [--keep FOLDER]

The desktop needs the locale de_DE.UTF-8 (make test-screenreader makes it).
The pupil listens as in exercise-speech.py, whose pupil this one is.
"""

import argparse
import importlib.util
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import speechwatch  # noqa: E402
from desktop import Desktop, SetupError, wait_until  # noqa: E402

_spec = importlib.util.spec_from_file_location("exercise_speech",
                                               os.path.join(HERE, "exercise-speech.py"))
english = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(english)

QUESTIONS = 5
LOCALE = "de_DE.UTF-8"

# The window's German labels: the name within a sentence and the unit in words.
QUANTITIES = {
    "Radius": ("Radius", "Meter"),
    "Umfang": ("Umfang", "Meter"),
    "Winkelgeschwindigkeit": ("Winkelgeschwindigkeit", "Radiant pro Sekunde"),
    "Bahngeschwindigkeit": ("Bahngeschwindigkeit", "Meter pro Sekunde"),
    "Umlaufdauer": ("Umlaufdauer", "Sekunden"),
    "Frequenz": ("Frequenz", "Hertz"),
    "Masse": ("Masse", "Kilogramm"),
    "Beschleunigung": ("Zentripetalbeschleunigung", "Meter pro Sekunde zum Quadrat"),
    "Zentripetalkraft": ("Zentripetalkraft", "Newton"),
    "Rotationsenergie": ("Rotationsenergie", "Joule"),
}
UNIT_OF_ONE = {"Sekunden": "Sekunde"}
CIRCLE = ["Radius", "Umfang"]
ROTATION = ["Winkelgeschwindigkeit", "Bahngeschwindigkeit", "Umlaufdauer", "Frequenz"]


def spoken_number(text):
    """A number as the window writes it under a decimal comma, as it is
    said: "0,05" is "0 Komma 0 5"."""
    whole, _, fraction = text.partition(",")
    return whole + (" Komma " + " ".join(fraction) if fraction else "")


def spoken_value(label, text):
    unit = QUANTITIES[label][1]
    return "%s %s" % (spoken_number(text), UNIT_OF_ONE.get(unit, unit) if text == "1" else unit)


def question_said(number, given):
    circle = next(name for name in CIRCLE if name in given)
    rotation = next(name for name in ROTATION if name in given)
    return "Frage %d von %d. Gegeben: %s." % (number, QUESTIONS, ", ".join(
        "%s %s" % (QUANTITIES[name][0], spoken_value(name, given[name]))
        for name in (circle, rotation, "Masse")))


def field_said(label):
    """What Tab into a field says of it: its caption, then its role."""
    return lambda text: text.startswith(label + " ")


def heard(text):
    """An utterance without the words that one Orca adds and the other not:
    Orca 43's "Benachrichtigung" (notification) before an announcement."""
    text = " ".join(text.split())
    return re.sub(r"^Benachrichtigung\b ?", "", text)


# The pupil of exercise-speech.py hears as a German pupil does.
english.heard = heard


def program_locale(desktop):
    """The language Qt's accessibility bridge gives the program: its
    Application interface's locale of messages, which Orca may read."""
    def bus(*arguments):
        # A busy client, such as Orca itself, may not answer at once.
        try:
            return desktop.call(["gdbus", "call", "--timeout", "2", "--address", address]
                                + list(arguments)).stdout
        except subprocess.TimeoutExpired:
            return ""

    address = desktop.call(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                            "--object-path", "/org/a11y/bus", "--method",
                            "org.a11y.Bus.GetAddress"]).stdout
    address = re.search(r"'([^']*)'", address).group(1)
    root = "/org/a11y/atspi/accessible/root"
    names = bus("--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                "--method", "org.freedesktop.DBus.ListNames")
    for name in re.findall(r"'(:[^']*)'", names):
        title = bus("--dest", name, "--object-path", root, "--method",
                    "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible", "Name")
        if "'tavrano'" in title:
            answer = bus("--dest", name, "--object-path", root, "--method",
                         "org.a11y.atspi.Application.GetLocale", "1")
            found = re.search(r"'([^']*)'", answer)
            return found.group(1) if found else answer.strip()
    return "(the program is not on the bus)"


class Languages:
    """The languages Orca asks speech-dispatcher for (SSIP's SET ... LANGUAGE),
    seen on the watch's connections."""

    def __init__(self):
        self.asked = []
        original = speechwatch._Connection.client_line
        languages = self

        def client_line(connection, line):
            words = line.split()
            if not connection.in_data and len(words) == 4 and words[0].upper() == "SET" \
                    and words[2].upper() == "LANGUAGE":
                languages.asked.append(words[3])
            return original(connection, line)

        speechwatch._Connection.client_line = client_line


def run(program, keep):
    languages = Languages()
    desktop = Desktop(keep)
    # A German desktop: messages, numbers and Orca's own words.
    desktop.env.update({"LANG": LOCALE, "LC_ALL": LOCALE, "LANGUAGE": "de_DE:de"})
    started = time.monotonic()
    pupil = None
    try:
        setup = desktop.open()
        os.environ.update(desktop.env)
        import pyatspi  # after the environment names the private buses

        desktop.env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                            "QT_QPA_PLATFORM": "xcb"})
        pupil = english.Pupil(desktop)
        mark = desktop.speech.mark()
        app = desktop.start("tavrano", [program])
        wait_until("the window to be read", lambda: any(
            heard(m.text).startswith("Start") for m in desktop.speech.since(mark)), seconds=30)
        pupil.settle()
        window = english.Window(pyatspi)
        steps_started = time.monotonic()
        try:
            drive(pupil, window, pyatspi, languages)
        except Exception as error:  # the transcript so far shows where
            pupil.failures.append("the run stopped: %r" % error)
        steps = time.monotonic() - steps_started
        if not desktop.orca_alive():
            pupil.failures.append("Orca ended during the run")
        if app.poll() is not None:
            pupil.failures.append("the program ended during the run")
    finally:
        desktop.close()

    for label, said, *_ in pupil.transcript if pupil else []:
        print(label)
        for message in said:
            print("  %-8s %s" % (message.status, message.text))
    print("languages asked of speech-dispatcher: %s" % sorted(set(languages.asked)))
    print("screenreader test (German): set-up %.1f s, steps %.1f s, all %.1f s" % (
        setup, steps, time.monotonic() - started))
    for failure in pupil.failures:
        print("FAIL:", failure)
    return 1 if pupil.failures else 0


def drive(pupil, window, pyatspi, languages):
    key, expect = pupil.key, pupil.expect

    # What Qt's bridge tells of the program's language.
    locale = program_locale(pupil.desktop)
    print("the program's locale on the bus: %r" % locale)
    if not locale.startswith("de"):
        pupil.failures.append("the program tells the bus its language is %r" % locale)

    # Five questions: Optionen > Anzahl der Fragen, then Übung > Neu.
    key("open Optionen", "alt", "Right")
    key("open Anzahl der Fragen", "Return", "Return")
    pupil.type("type 5", "5")
    said = key("confirm 5", "Return")
    expect(said, "Die nächste Übung hat 5 Fragen.", "the count taken")
    said = key("Übung > Neu", "alt", "Return", "Return")
    expect(said, "Neue Übung mit 5 Fragen bereit. Die Schaltfläche Start beginnt sie.",
           "the new exercise")

    # Question 1: the field the focus went to, then the question in German
    # with its numbers as they are typed.
    said = key("question 1: press Start", "space")
    given = window.given()
    target = next(name for name in CIRCLE if name not in given)
    pupil.expect_order(said, [field_said(target), question_said(1, given)],
                       "the field the focus went to, then the question")
    if languages.asked and not any(language.startswith("de") for language in languages.asked):
        pupil.failures.append("Orca asked for no German voice: %r" % languages.asked)

    # Every answer empty: the verdict, then the red field's worked line.
    key("question 1: back to the button", "shift+Tab")
    said = key("question 1: press Antworten", "space")
    expect(said, "Frage 1 von %d. Eine oder mehrere deiner Antworten sind falsch!" % QUESTIONS,
           "the verdict")
    said = key("question 1: Tab to the red %s" % target, "Tab")
    expect(said, field_said(target), "the red field's caption")
    expect(said, lambda text: text.startswith("falsch; der richtige Wert wird angezeigt.")
           and " gleich " in text and text.endswith(" Meter.")
           and re.search(r"\d Komma \d", text) and not re.search("[=·π/()²]", text),
           "how the correct value follows, in German words, its comma said")

    # Question 2: an answer typed with a point, as an English book writes it.
    key("question 2: back to the button", "shift+Tab")
    said = key("question 2: press Frage", "space")
    given = window.given()
    target = next(name for name in CIRCLE if name not in given)
    expect(said, question_said(2, given), "the question")
    pupil.type("question 2: type 106.81", "106.81")
    key("question 2: back to the button", "shift+Tab")
    said = key("question 2: press Antworten", "space")
    expect(said, lambda text: "tavrano" in text, "the error box")
    said = key("question 2: close the error box", "Return")
    expect(said, "%s kann nicht als Zahl gelesen werden. Der Text ist 1, 0, 6, Punkt, 8, 1. "
           "Tippe ein Komma als Dezimaltrennzeichen: 106 Komma 8 1." % target,
           "the field's text and the separator to type")
    key("question 2: clear the field", "ctrl+a", "BackSpace")

    # Questions 2 to 5 answered empty; the summary after the last.
    for number in range(2, QUESTIONS + 1):
        if number > 2:
            key("question %d: press Frage" % number, "space")
            key("question %d: back to the button" % number, "shift+Tab")
        else:
            key("question 2: back to the button", "shift+Tab")
        said = key("question %d: press Antworten" % number, "space")
    expect(said, "Übung beendet. Von 5 Fragen hast du 0 richtig beantwortet. Dein Ergebnis in "
           "dieser Übung: 0 %.", "the summary box")
    said = key("close the summary", "Return")
    expect(said, "Die Übung ist beendet, und die Schaltfläche Antworten ist nicht verfügbar. "
           "Neu, im Menü Übung, beginnt eine weitere Übung.", "that the exercise is done")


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
