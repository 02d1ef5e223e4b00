# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Orca in this process with its debug log written line by line.

Arguments: the debug log file and Orca's preferences folder. Orca's own
launcher writes the log in blocks and refuses to start beside another Orca;
the test reads the log while Orca runs and must not depend on the user's
session.
"""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log is set up, as Orca expects)

manager = orca.getSettingsManager()
# Speech only: no braille display and no sounds on a headless desktop.
manager.activate(sys.argv[2], {"enableBraille": False, "enableSound": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
