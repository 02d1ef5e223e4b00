#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a widget test on an Xvfb server of its own whose desktop density, the
# X resource Xft.dpi, is the one given, in Qt's GTK theme: light (Adwaita),
# dark (Adwaita:dark), highcontrast (HighContrast) or inverse
# (HighContrastInverse). REAL_SCREEN_SIZE gives the screen's size, and
# REAL_SCREEN_WM a window manager to start on it, which frames the windows.
# usage: realscreen-run.sh scripts/xvfb.sh PPI THEME TEST [ARGUMENT...]
set -eu
. "$1"
ppi=$2
theme=$3
shift 3
wm_pid=
stop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    xvfb_stop
}
trap stop EXIT INT TERM
# Wide enough for the window at 144 pixels per inch at its designed place.
XVFB_SCREEN=${REAL_SCREEN_SIZE:-1700x820x24} xvfb_start
xvfb_set_dpi "$ppi"
if [ -n "${REAL_SCREEN_WM:-}" ]; then
    "$REAL_SCREEN_WM" >/dev/null 2>&1 &
    wm_pid=$!
    # The window manager owns the screen once it has set its work area.
    for tries in $(seq 100); do
        xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break
        sleep 0.05
    done
fi
export QT_QPA_PLATFORMTHEME=gtk3 SCREEN_PPI="$ppi"
case "$theme" in
    dark) export GTK_THEME=Adwaita:dark ;;
    highcontrast) export GTK_THEME=HighContrast ;;
    inverse) export GTK_THEME=HighContrastInverse ;;
    *) export GTK_THEME=Adwaita ;;
esac
"$@"
