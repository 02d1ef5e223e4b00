#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""How soon speech follows a key, under the real Orca screen reader.

Usage: bench-speech.py PROGRAM [--questions N]

A pupil at a walking pace, through N questions (6 unless given): the main
button asks for a question, Tab moves to the next field, the button answers.
For each key it measures the time from the key to the moment speech-dispatcher
takes the text that answers it (the question's announcement, the field's
name), and counts the accessibility events Orca queued for the key. The
reference, measured in the same run, is Orca's echo of the same key, which
takes no event of the program. It prints the median and the range of each as
figures, and each median over the echo's; it checks nothing, since speed on a
shared machine is no pass or fail.
"""

import argparse
import glob
import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, wait_until  # noqa: E402

QUEUED = re.compile(r"EVENT MANAGER: Queueing ")


class Bench:
    def __init__(self, desktop):
        self.desktop = desktop
        self.speech = desktop.speech
        self.figures = {}

    def settle(self, seconds=30.0):
        deadline = time.monotonic() + seconds
        activity, still = self.desktop.activity(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.desktop.activity()
            if now != activity:
                activity, still = now, time.monotonic()
            elif time.monotonic() - still >= 0.7 and self.speech.silent():
                return

    def key(self, name, what=None, wanted=None):
        """Presses a key; with wanted, a test of a spoken text, records how
        long it took to reach speech and how many events Orca queued."""
        log = self.desktop.log_size()
        mark = self.speech.mark()
        pressed = time.monotonic()
        self.desktop.call(["xdotool", "key", name])
        self.settle()
        if wanted is None:
            return
        heard = self.speech.since(mark)
        said = [m for m in heard if wanted(m.text)]
        echo = [m for m in heard if m.text.strip().lower() in ("space", "tab")]
        if echo:
            self.figures.setdefault(what + ": ms to the key's echo", []).append(
                (echo[0].queued - pressed) * 1000.0)
        events = len(QUEUED.findall(self.desktop.read_log(log)))
        self.figures.setdefault(what + ": events Orca queued", []).append(events)
        if said:
            self.figures.setdefault(what + ": ms to speech", []).append(
                (said[0].queued - pressed) * 1000.0)
        else:
            self.figures.setdefault(what + ": not said", []).append(1)

    def report(self):
        for what, values in sorted(self.figures.items()):
            if what.endswith("not said"):
                print("%-44s %d times" % (what, len(values)))
                continue
            print("%-44s median %7.0f  range %7.0f .. %-7.0f (%d runs)" % (
                what, statistics.median(values), min(values), max(values), len(values)))
        for what in ("question", "field name by Tab", "verdict"):
            speech = self.figures.get(what + ": ms to speech")
            echo = self.figures.get(what + ": ms to the key's echo")
            if speech and echo:
                print("%-44s %.2f" % (what + ": speech / the key's echo",
                                      statistics.median(speech) / statistics.median(echo)))


def run(program, questions):
    desktop = Desktop()
    try:
        desktop.open()
        desktop.env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                            "QT_QPA_PLATFORM": "xcb"})
        bench = Bench(desktop)
        mark = desktop.speech.mark()
        desktop.start("tavrano", [program])
        wait_until("the window to be read", lambda: any(
            "Start" in m.text and "button" in m.text for m in desktop.speech.since(mark)),
            seconds=30)
        bench.settle()
        for number in range(1, questions + 1):
            bench.key("space", "question", lambda text: "Question %d of" % number in text)
            bench.key("Tab", "field name by Tab", lambda text: text.endswith(" text."))
            bench.key("shift+Tab")
            bench.key("shift+Tab")
            bench.key("space", "verdict", lambda text: "answers" in text)
        print("bench-speech: Orca %s, %s" % (orca_version(), qt_version()))
        bench.report()
    finally:
        desktop.close()
    return 0


def orca_version():
    try:
        import orca.orca_platform
        return orca.orca_platform.version
    except ImportError:
        return "?"


def qt_version():
    found = sorted(glob.glob("/usr/lib/*/libQt6Core.so.6.*"))
    return "Qt " + found[0].split(".so.")[1] if found else "Qt ?"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--questions", type=int, default=6)
    args = parser.parse_args()
    return run(os.path.abspath(args.program), args.questions)


if __name__ == "__main__":
    sys.exit(main())
