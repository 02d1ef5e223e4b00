#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a widget test on an Xvfb server of its own, 1366 by 768 pixels at 120
# pixels per inch, whose desktop keeps a panel 200 pixels wide along the right
# edge: the work area (_NET_WORKAREA) that a window manager publishes for its
# panels, and that Qt gives as the screen's available geometry. No window
# manager runs, so that nothing replaces that work area.
# usage: panelscreen-run.sh scripts/xvfb.sh TEST [ARGUMENT...]
set -eu
. "$1"
shift
trap xvfb_stop EXIT INT TERM
XVFB_SCREEN=1366x768x24 xvfb_start
xvfb_set_dpi 120
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1166, 768"
export SCREEN_PPI=120
"$@"
