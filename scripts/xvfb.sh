# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts that need an X server of their own, never the user's.
#
# xvfb_start [OPTION...]: starts Xvfb on a display number that the server
# finds free and exports DISPLAY for it, with Qt set to use X and a private
# runtime folder. The options go to Xvfb; XVFB_SCREEN sets the screen's size.
# The server keeps its state when its last client leaves (-noreset), so that
# what one client set, such as the density below, holds for the next.
# xvfb_set_dpi PPI: sets the desktop's density, the X resource Xft.dpi that
# Qt reads, for the programs started after it.
# xvfb_stop: ends that server. Callers stop it from their EXIT trap.

xvfb_start() {
    XVFB_DIR=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset "$@" \
        3>"$XVFB_DIR/display" 2>"$XVFB_DIR/log" &
    XVFB_PID=$!
    local tries
    for tries in $(seq 200); do
        # The server writes its display number once it accepts clients.
        if [ -s "$XVFB_DIR/display" ]; then
            export DISPLAY=":$(cat "$XVFB_DIR/display")"
            export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$XVFB_DIR"
            return 0
        fi
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$XVFB_DIR/log" >&2
            return 1
        fi
        sleep 0.05
    done
    echo "Xvfb gave no display number within 10 s" >&2
    return 1
}

xvfb_set_dpi() {
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$1")"
}

xvfb_stop() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
    if [ -n "${XVFB_DIR:-}" ]; then
        rm -rf "$XVFB_DIR"
        XVFB_DIR=
    fi
}
