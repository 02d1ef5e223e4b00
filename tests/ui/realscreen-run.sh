#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a widget test on an Xvfb server of its own whose desktop density, the
# X resource Xft.dpi, is the one given, in Qt's GTK theme: light (Adwaita),
# dark (Adwaita:dark), highcontrast (HighContrast) or inverse
# (HighContrastInverse); or kdehighcontrast, Qt's KDE theme with a colour
# scheme of white and yellow on black in a home folder of its own. The test
# finds the theme's name in REAL_SCREEN_THEME. REAL_SCREEN_SIZE gives the
# screen's size, and REAL_SCREEN_WM a window manager to start on it, which
# frames the windows. REAL_SCREEN_PANELS, with a window manager, puts desktop
# panels on the screen's edges that the work area leaves out, such as
# "top:32 bottom:48", drawn by the program REAL_SCREEN_PANEL_PROGRAM.
# usage: realscreen-run.sh scripts/xvfb.sh PPI THEME TEST [ARGUMENT...]
set -eu
. "$1"
ppi=$2
theme=$3
shift 3
wm_pid=
panel_pids=
home=
stop() {
    for pid in $panel_pids; do kill "$pid" 2>/dev/null || true; done
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$home" ] && rm -rf "$home"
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
    whole=$(xprop -root _NET_WORKAREA)
    for panel in ${REAL_SCREEN_PANELS:-}; do
        "$REAL_SCREEN_PANEL_PROGRAM" "${panel%%:*}" "${panel#*:}" &
        panel_pids="$panel_pids $!"
    done
    # The work area leaves the panels out once the window manager has seen them.
    if [ -n "${REAL_SCREEN_PANELS:-}" ]; then
        for tries in $(seq 100); do
            [ "$(xprop -root _NET_WORKAREA)" != "$whole" ] && break
            sleep 0.05
        done
        sleep 0.3
    fi
fi
export QT_QPA_PLATFORMTHEME=gtk3 SCREEN_PPI="$ppi" REAL_SCREEN_THEME="$theme"
case "$theme" in
    dark) export GTK_THEME=Adwaita:dark ;;
    highcontrast) export GTK_THEME=HighContrast ;;
    inverse) export GTK_THEME=HighContrastInverse ;;
    kdehighcontrast)
        unset GTK_THEME
        home=$(mktemp -d)
        mkdir "$home/.config"
        for group in Window View Button Tooltip; do
            printf '[Colors:%s]\nBackgroundNormal=0,0,0\nForegroundNormal=255,255,255\n' "$group"
        done >"$home/.config/kdeglobals"
        printf '[Colors:Selection]\nBackgroundNormal=255,208,0\nForegroundNormal=0,0,0\n' \
            >>"$home/.config/kdeglobals"
        export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CURRENT_DESKTOP=KDE \
            KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true QT_QPA_PLATFORMTHEME=kde
        ;;
    *) export GTK_THEME=Adwaita ;;
esac
"$@"
