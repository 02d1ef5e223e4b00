#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the program's icon from tavrano.svg into PNGs at the sizes of the
# hicolor icon theme, which the package installs and the window takes its
# small ones from, and the Windows icon group at Windows' own sizes.
# Needs rsvg-convert (Debian: librsvg2-bin) and convert (Debian: imagemagick).
set -eu
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png tavrano.svg > "tavrano-$size.png"
done
# Largest first; ImageMagick stores the 256-pixel image PNG-compressed.
ico_sizes="256 128 48 40 32 24 20 16"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in $ico_sizes; do
    rsvg-convert --width "$size" --height "$size" --format png tavrano.svg > "$work/$size.png"
done
convert $(for size in $ico_sizes; do echo "$work/$size.png"; done) tavrano.ico
