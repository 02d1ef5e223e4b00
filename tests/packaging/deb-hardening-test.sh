#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's program has the protections of Debian's hardening flags, as
# hardening-check (package devscripts) reads them off the binary: PIE, the
# stack protector, FORTIFY, full RELRO and immediate binding.
# usage: deb-hardening-test.sh PACKAGE.deb
set -euo pipefail

deb=$1
command -v hardening-check >/dev/null || {
    echo "E: hardening-check is not installed (package devscripts; make test installs it)"
    exit 1
}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

# Not asked for: control-flow protection, whose mark (the IBT and SHSTK
# property) the linker keeps only when every object has it, and Debian's C
# library start files (Scrt1.o, crti.o, crtn.o) have none, so that no program
# of Debian carries it (/usr/bin/cmake neither); and branch protection, which
# is arm64's and which Debian 13's hardening-check asks of every architecture.
skip=(--nocfprotection)
options=$(hardening-check --help || true) # its help ends with status 1
if [[ $options == *--nobranchprotection* ]] && [ "$(dpkg --print-architecture)" != arm64 ]; then
    skip+=(--nobranchprotection)
fi
hardening-check "${skip[@]}" "$root/usr/bin/tavrano"
