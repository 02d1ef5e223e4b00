#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the window as a pupil sees it, on a virtual X screen at 96,
# 120 and 144 pixels per inch, in the light theme and in Adwaita's dark one:
# at the start, during a question with an answer typed, and after a wrong
# answer has been marked.
#   scripts/screenshots.sh [PROGRAM] [OUTPUT_DIR]
# Needs Xvfb (xvfb), xprop and xwininfo (x11-utils), xdotool and import
# (imagemagick); the dark shots need Qt's GTK theme (qt6-gtk-platformtheme)
# and Adwaita's dark variant (gnome-themes-extra). openbox, when installed,
# gives the window its title bar, as on a desktop.
set -eu
program=${1:-build/app/tavrano}
out=${2:-build/screenshots}
mkdir -p "$out"

. "$(dirname "$0")/xvfb.sh"
wm_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    xvfb_stop
}
trap cleanup EXIT INT TERM

# Room for the window at 144 pixels per inch beside its designed place.
XVFB_SCREEN=1700x820x24 xvfb_start
if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
fi

# The window with its frame, if any, and a margin of the dark root around it.
shoot() {
    X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
    Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
    WIDTH=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
    HEIGHT=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    left=0 right=0 top=0 bottom=0
    [ -n "$extents" ] && IFS=, read -r left right top bottom <<EOT
$extents
EOT
    import -window root -crop \
        "$((WIDTH + left + right + 20))x$((HEIGHT + top + bottom + 20))+$((X - left - 10))+$((Y - top - 10))" \
        +repage "$out/$1"
    echo "$out/$1"
}

for theme in light dark; do
    for dpi in 96 120 144; do
        xvfb_set_dpi "$dpi"
        if [ "$theme" = dark ]; then
            QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$program" &
        else
            "$program" &
        fi
        app_pid=$!
        window=$(xdotool search --sync --onlyvisible --name '^Tavrano$' | head -n 1)
        sleep 1
        shoot "start-$dpi-$theme.png"

        # Start by keyboard (the button has the focus), answer the circle field
        # with a long wrong value, leave the rest empty and press Answer.
        xdotool mousemove --window "$window" 5 5
        xdotool key --window "$window" space
        sleep 0.3
        xdotool type --window "$window" --delay 30 "12345.67"
        sleep 0.3
        shoot "question-$dpi-$theme.png"
        xdotool key --window "$window" shift+Tab
        sleep 0.3
        xdotool key --window "$window" space
        sleep 0.5
        shoot "answered-$dpi-$theme.png"

        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        app_pid=
    done
done
