#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the window as a pupil sees it, on a virtual X screen at 96,
# 120 and 144 pixels per inch, in Qt's GTK theme with Adwaita light and dark
# and GTK's HighContrast and HighContrastInverse: at the start; during a
# question with two answers typed, one too long to show whole; after a wrong
# answer has been marked; and with the keyboard back in a marked field, its
# text selected and its worked solution open. Last, the window on a laptop's
# 1366 by 768 screen at 144 pixels per inch, where it does not fit at its
# designed place. Where the tests are built, last, pictures that their real-X
# test keeps (see the end).
#   scripts/screenshots.sh [PROGRAM] [OUTPUT_DIR]
# Needs Xvfb (xvfb), xprop and xwininfo (x11-utils), xdotool and import
# (imagemagick), Qt's GTK theme (qt6-gtk-platformtheme) and Adwaita's dark
# variant (gnome-themes-extra). openbox, when installed, gives the window its
# title bar, as on a desktop.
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

# An X server of the given size, with a window manager where there is one.
start_screen() {
    XVFB_SCREEN=$1 xvfb_start
    if command -v openbox >/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        wm_pid=$!
        sleep 1
    fi
}

stop_screen() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    wm_pid=
    xvfb_stop
}

# The window with its frame, if any, and a margin of the dark root around it
# as far as the screen goes.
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
    x0=$((X - left - 10)); [ "$x0" -lt 0 ] && x0=0
    y0=$((Y - top - 10)); [ "$y0" -lt 0 ] && y0=0
    import -window root -crop \
        "$((WIDTH + left + right + 20))x$((HEIGHT + top + bottom + 20))+$x0+$y0" \
        +repage "$out/$1"
    echo "$out/$1"
}

# Starts the program in a theme: light, dark, highcontrast or inverse.
open_window() {
    case "$1" in
        dark) gtk_theme=Adwaita:dark ;;
        highcontrast) gtk_theme=HighContrast ;;
        inverse) gtk_theme=HighContrastInverse ;;
        *) gtk_theme=Adwaita ;;
    esac
    QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$gtk_theme "$program" &
    app_pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Tavrano$' | head -n 1)
    sleep 1
}

close_window() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

key() {
    xdotool key --window "$window" "$@"
    sleep 0.3
}

# Room for the window at 144 pixels per inch beside its designed place.
start_screen 1700x820x24
for theme in light dark highcontrast inverse; do
    for dpi in 96 120 144; do
        xvfb_set_dpi "$dpi"
        open_window "$theme"
        shoot "start-$dpi-$theme.png"

        # Start by keyboard (the button has the focus), answer the first
        # field wrongly, the second with a number too long for its field,
        # and leave the rest empty.
        xdotool mousemove --window "$window" 5 5
        key space
        xdotool type --window "$window" --delay 30 "12345.67"
        key Tab
        xdotool type --window "$window" --delay 30 "0.00000000012345"
        key Tab
        shoot "question-$dpi-$theme.png"

        # Back to the main button and Answer, then Tab into the first marked
        # field.
        key shift+Tab shift+Tab shift+Tab
        key space
        sleep 0.2
        shoot "answered-$dpi-$theme.png"
        key Tab
        sleep 0.5
        shoot "tabbed-$dpi-$theme.png"
        close_window
    done
done
stop_screen

start_screen 1366x768x24
xvfb_set_dpi 144
open_window light
shoot "small-screen-144-light.png"
close_window

# What only the test's own window shows, where the tests are built: a right
# answer, a given value and a wrong answer side by side in each theme, with a
# greyscale copy of each; a red field's worked line opened by the pointer at
# 192 pixels per inch; and the error box of one long word on a 1024 by 600
# screen.
realscreen=$(dirname "$program")/../tests/ui/realscreen-test
if [ -x "$realscreen" ]; then
    run="$(dirname "$0")/../tests/ui/realscreen-run.sh"
    xvfb="$(dirname "$0")/xvfb.sh"
    shots=$(cd "$out" && pwd)
    for theme in light dark highcontrast inverse kdehighcontrast; do
        REAL_SCREEN_SHOTS=$shots "$run" "$xvfb" 120 "$theme" "$realscreen" wrongStandsApart >/dev/null
    done
    REAL_SCREEN_SHOTS=$shots REAL_SCREEN_SIZE=2400x1400x24 \
        "$run" "$xvfb" 192 light "$realscreen" pointerToolTipBesideField >/dev/null
    REAL_SCREEN_SHOTS=$shots REAL_SCREEN_SIZE=1024x600x24 REAL_SCREEN_WM=$(command -v openbox || true) \
        "$run" "$xvfb" 96 light "$realscreen" longWordBoxStaysWhole >/dev/null
    for shot in "$shots"/fields-*.png; do
        convert "$shot" -colorspace Gray "${shot%.png}-grey.png"
    done
    ls "$shots"/fields-*.png "$shots"/hovered-*.png "$shots"/longword-*.png
fi
