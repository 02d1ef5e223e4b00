# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Debian's Orca launcher in this process, changed so that the test can
read Orca's debug log while Orca runs and does not depend on the user's
session.

Arguments: the debug log file and Orca's preferences folder.

The launcher (/usr/bin/orca) is the part of Orca whose command line holds
across releases (43 and 48 alike); the modules behind it were renamed between
them. It is read and changed in memory, and nothing installed is touched:
- its debug log is written in blocks, and the test reads it line by line;
- it refuses to start beside another Orca of the same user, and the test's
  private desktop has nothing to do with a user's own Orca;
- it names its process "orca", and a user's `orca --replace` would then end
  the test's Orca.
"""

import shutil
import sys

LAUNCHER = shutil.which("orca", path="/usr/bin:/bin") or "/usr/bin/orca"

# (what, Orca's text, the test's text, whether the test cannot do without it)
EDITS = [
    ("a debug log written line by line", "open(args.debug_file, 'w')",
     "open(args.debug_file, 'w', buffering=1)", True),
    ("no check for the user's own Orca", "if otherOrcas():", "if False:", False),
    ("a process name of its own", "setProcessName('orca')", "setProcessName('orca-test')", False),
]


def adapted(source):
    for what, old, new, needed in EDITS:
        if old in source:
            source = source.replace(old, new, 1)
        elif needed:
            sys.exit("orca-launcher: %s differs from what the test knows (%s: %r not found)" % (
                LAUNCHER, what, old))
        else:
            print("orca-launcher: could not arrange %s" % what, file=sys.stderr)
    return source


def main():
    log, prefs = sys.argv[1], sys.argv[2]
    with open(LAUNCHER, encoding="utf-8") as launcher:
        source = adapted(launcher.read())
    # No sounds on a headless desktop. Braille is on with no display: Orca's
    # braille monitor keeps its lines coming, and its log shows each one.
    sys.argv = [LAUNCHER, "--debug-file", log, "--user-prefs", prefs,
                "--enable", "braille", "--enable", "braille-monitor", "--disable", "sound"]
    exec(compile(source, LAUNCHER, "exec"), {"__name__": "__main__", "__file__": LAUNCHER})


if __name__ == "__main__":
    main()
