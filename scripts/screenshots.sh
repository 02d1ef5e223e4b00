#!/bin/sh
# Screenshots of the window as a pupil sees it, on a virtual X screen at 96
# and at 120 pixels per inch: at the start, and during a question after a
# wrong answer has been marked.
#   scripts/screenshots.sh [PROGRAM] [OUTPUT_DIR]
# Needs Xvfb (xvfb), xprop and xwininfo (x11-utils), xdotool and import (imagemagick);
# openbox, when installed, gives the window its title bar, as on a desktop.
set -eu
program=${1:-build/app/tavrano}
out=${2:-build/screenshots}
mkdir -p "$out"

display=:$((90 + $$ % 100))
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT INT TERM

# -noreset keeps the root window's resources when the last client leaves.
Xvfb "$display" -screen 0 1400x720x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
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

for dpi in 96 120; do
    # Qt takes the desktop's density from the X resource Xft.dpi.
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    "$program" &
    app_pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Tavrano$' | head -n 1)
    sleep 1
    shoot "start-$dpi.png"

    # Start by keyboard (the button has the focus), answer the circle field
    # wrongly, leave the rest empty and press Answer with the mouse.
    xdotool mousemove --window "$window" 5 5
    xdotool key --window "$window" space
    sleep 0.3
    xdotool type --window "$window" --delay 50 "1"
    sleep 0.3
    shoot "question-$dpi.png"
    xdotool key --window "$window" shift+Tab
    sleep 0.3
    xdotool key --window "$window" space
    sleep 0.5
    shoot "answered-$dpi.png"

    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
done
