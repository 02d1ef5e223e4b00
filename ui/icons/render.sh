#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the program's icon from tavrano.svg into the PNG sizes the program
# and the desktop use, and the Windows icon group from them.
# Needs rsvg-convert (Debian: librsvg2-bin) and convert (Debian: imagemagick).
set -eu
cd "$(dirname "$0")"
sizes="16 20 24 32 40 48 128 256"
for size in $sizes; do
    rsvg-convert --width "$size" --height "$size" --format png tavrano.svg > "tavrano-$size.png"
done
# Largest first; ImageMagick stores the 256-pixel image PNG-compressed.
convert tavrano-256.png tavrano-128.png tavrano-48.png tavrano-40.png tavrano-32.png \
    tavrano-24.png tavrano-20.png tavrano-16.png tavrano.ico
