#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a widget test on an Xvfb server of its own whose desktop density, the
# X resource Xft.dpi, is the one given, in Qt's GTK theme with the given
# Adwaita variant.
# usage: realscreen-run.sh scripts/xvfb.sh PPI light|dark TEST [ARGUMENT...]
set -eu
. "$1"
ppi=$2
theme=$3
shift 3
trap xvfb_stop EXIT INT TERM
# Wide enough for the window at 144 pixels per inch at its designed place.
XVFB_SCREEN=1700x820x24 xvfb_start
xvfb_set_dpi "$ppi"
export QT_QPA_PLATFORMTHEME=gtk3 SCREEN_PPI="$ppi"
if [ "$theme" = dark ]; then
    export GTK_THEME=Adwaita:dark
else
    export GTK_THEME=Adwaita
fi
"$@"
