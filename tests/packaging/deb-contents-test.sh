#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's control fields, and the files a desktop needs to list, show
# and start the program, each where the desktop looks for it.
# usage: deb-contents-test.sh PACKAGE.deb UPSTREAM-VERSION
set -euo pipefail

deb=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavrano ] || fail "Package is '$(field Package)'"
# The version names the Debian release the package was built on, as
# /etc/os-release names it: 1.0.0-1~deb12 on Debian 12, 1.0.0-1~deb13 on 13.
upstream_version=$2
expected_version=$upstream_version-1
if grep -qx 'ID=debian' /etc/os-release; then
    release=$(sed -n 's/^VERSION_ID="\{0,1\}\([0-9]*\)"\{0,1\}$/\1/p' /etc/os-release)
    expected_version=$expected_version${release:+~deb$release}
fi
[ "$(field Version)" = "$expected_version" ] ||
    fail "Version is '$(field Version)', not $expected_version"
# Dependencies computed from the binary name the packages of the libraries it
# links, by whatever name the release gives them: Debian 13 calls Qt's
# libqt6core6t64 what Debian 12 calls libqt6core6.
depends=$(field Depends | tr ',|' '\n\n' | awk '{ print $1 }')
for library in libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Widgets.so.6; do
    owners=$( (dpkg-query -S "*/$library" 2>/dev/null || true) | sed 's/: .*//' | tr ',' '\n' |
        sed 's/^ *//; s/:.*//' | sort -u)
    [ -n "$owners" ] || fail "no installed package holds $library"
    grep -qxF -f <(echo "$owners") <<<"$depends" ||
        fail "Depends names no package of $library ($(echo $owners)): $(field Depends)"
done

# Qt's translations, which the program loads for the boxes' buttons.
[ "$(field Recommends)" = qt6-translations-l10n ] ||
    fail "Recommends is '$(field Recommends)', not qt6-translations-l10n"

dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/tavrano.desktop
[ -f "$entry" ] || fail "no desktop entry at usr/share/applications/tavrano.desktop"
key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

executable=$(key Exec | cut -d ' ' -f 1)
program=$root/usr/bin/$executable
if [ -x "$program" ] && file -b "$program" | grep -q '^ELF'; then :; else
    fail "Exec=$executable is no executable program in usr/bin"
fi

icon=$(key Icon)
hicolor=$root/usr/share/icons/hicolor
# Each size of the hicolor theme's own folders, as a desktop looks them up.
for size in 16 22 24 32 48 64 128 256; do
    image=$hicolor/${size}x${size}/apps/$icon.png
    description=$(file -b "$image" 2>/dev/null || true)
    case "$description" in
    "PNG image data, $size x $size, 8-bit/color RGBA"*) ;;
    *) fail "Icon=$icon at $size px: ${description:-missing} ($image)" ;;
    esac
done
file -b "$hicolor/scalable/apps/$icon.svg" | grep -q 'SVG' || fail "Icon=$icon has no scalable SVG"

# The changelog's latest entry and the manual page are of this version.
doc=$root/usr/share/doc/tavrano
latest=$(zcat "$doc/changelog.Debian.gz" 2>/dev/null | sed -n '1s/^tavrano (\([^)]*\)).*/\1/p')
[ "$latest" = "$(field Version)" ] || fail "the changelog's latest entry is '$latest'"
zcat "$root/usr/share/man/man1/tavrano.1.gz" 2>/dev/null | grep -q "^\.TH .*\"tavrano $upstream_version\"" ||
    fail "the manual page is not of version $upstream_version"

# The metainfo is checked together with the desktop entry it launches.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

[ "$failures" -eq 0 ] || exit 1
echo "package contents as expected"
