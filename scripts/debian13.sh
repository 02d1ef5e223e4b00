#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# make test and make test-screenreader on a fresh Debian 13 amd64, as
# fresh-debian.sh runs them (its options pass on, --fresh among them).
# usage: sudo scripts/debian13.sh [--fresh]
exec "$(dirname "$0")/fresh-debian.sh" --suite trixie --arch amd64 "$@" test test-screenreader
