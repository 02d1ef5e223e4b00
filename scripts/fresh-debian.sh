#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's test commands on a fresh Debian: bootstraps a minimal Debian
# root of the release and architecture asked for, with only git, make and
# ca-certificates added, clones this checkout's committed HEAD into it and
# runs the make targets asked for there (test and test-screenreader unless
# told), as someone who has just cloned the project would. Everything that
# make installs comes from the Debian mirror that this machine's apt sources
# name.
#
# usage: sudo scripts/fresh-debian.sh [--suite SUITE] [--arch ARCH] [--fresh] [TARGET...]
#
# SUITE is bookworm (Debian 12) or trixie (Debian 13, the default); ARCH is
# amd64 (the default) or another that this machine runs, such as i386, whose
# floating point and compiler warnings differ. Needs root, for debootstrap,
# mount and chroot. The bootstrapped base is kept as a tar file in
# /var/cache/tavrano (DEBIAN_ROOT_CACHE sets another folder; never inside the
# checkout) beside its SHA-256 sum, which is checked before each use; --fresh
# bootstraps anew and replaces it. The root itself lives under /var/tmp for
# the run only. Every process started in the root and every mount made for it
# is ended on exit, also on an error or Ctrl-C.
set -euo pipefail

suite=trixie
arch=amd64
fresh=false
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --suite) suite=${2:?--suite needs bookworm or trixie}; shift 2 ;;
    --arch) arch=${2:?--arch needs an architecture, such as i386}; shift 2 ;;
    --fresh) fresh=true; shift ;;
    -h | --help)
        sed -n '5,23s/^# \{0,1\}//p' "$0"
        exit 0
        ;;
    -*)
        echo "usage: $0 [--suite SUITE] [--arch ARCH] [--fresh] [TARGET...]" >&2
        exit 2
        ;;
    *) targets+=("$1"); shift ;;
    esac
done
[ ${#targets[@]} -gt 0 ] || targets=(test test-screenreader)
case "$suite" in
bookworm) release="Debian 12" ;;
trixie) release="Debian 13" ;;
*) echo "--suite takes bookworm or trixie, not '$suite'" >&2; exit 2 ;;
esac
case "$arch" in *[!a-z0-9]* | '') echo "--arch takes a Debian architecture, not '$arch'" >&2; exit 2 ;; esac
label="$release $arch"

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-debian.sh needs root for debootstrap, mount and chroot: sudo $0" >&2
    exit 2
fi
checkout=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
commit=$(git -C "$checkout" rev-parse HEAD)

# The first Debian archive that the machine's apt sources name, in the deb822
# form of Debian 12 and later or the one-line form of older machines. The
# security archive holds no release of its own to bootstrap from.
debian_mirror() {
    local files=(/etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list)
    local file
    for file in "${files[@]}"; do
        [ -f "$file" ] || continue
        case "$file" in
        *.sources)
            awk 'BEGIN { RS = ""; FS = "\n" }
                 {
                     uri = ""; suites = ""; deb = 0
                     for (i = 1; i <= NF; i++) {
                         if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
                         if ($i ~ /^URIs:/) { split($i, w, /[ \t]+/); uri = w[2] }
                         if ($i ~ /^Suites:/) suites = $i
                     }
                     if (deb && uri != "" && suites !~ /-security/) { print uri; exit }
                 }' "$file"
            ;;
        *)
            awk '$1 == "deb" {
                     i = 2
                     if ($i ~ /^\[/) while ($i !~ /\]$/) i++
                     if ($i ~ /^\[/ || $i ~ /\]$/) i++
                     if ($(i + 1) !~ /-security/) { print $i; exit }
                 }' "$file"
            ;;
        esac
    done | head -n 1
}
mirror=$(debian_mirror)
if [ -z "$mirror" ]; then
    echo "no Debian archive named in /etc/apt/sources.list or /etc/apt/sources.list.d/" >&2
    exit 1
fi

if ! command -v debootstrap >/dev/null; then
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap
fi
if [ ! -e "/usr/share/debootstrap/scripts/$suite" ]; then
    echo "this debootstrap does not know $release ($suite); a newer one does" >&2
    exit 1
fi

cache_dir=${DEBIAN_ROOT_CACHE:-/var/cache/tavrano}
case "$(realpath -m "$cache_dir")/" in
"$checkout"/*)
    echo "DEBIAN_ROOT_CACHE must lie outside the checkout" >&2
    exit 2
    ;;
esac
cache=$cache_dir/$suite-$arch-minbase.tar

work=$(realpath "$(mktemp -d "/var/tmp/tavrano-$suite-$arch.XXXXXX")")
root=$work/root
# Every process of the run carries this mark, and each one in the root has the
# root as its own: the clean-up finds them by either, never by a name.
mark="TAVRANO_FRESH_DEBIAN_RUN=$(basename "$work")"

ours() {
    local entry pid
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        [ "$pid" = $$ ] && continue
        if [ "$(readlink "$entry/root" 2>/dev/null)" = "$root" ] ||
            tr '\0' '\n' 2>/dev/null <"$entry/environ" | grep -qxF "$mark"; then
            echo "$pid"
        fi
    done
}

# The mount points under the run's folder, the deepest first: those made here
# and any that debootstrap left when it was stopped.
mounts_under_work() {
    awk -v work="$work/" 'index($2, work) == 1 { print $2 }' /proc/mounts | sort -r
}

cleanup() {
    local status=$? signal pid pids round mount
    trap - EXIT INT TERM
    for round in 1 2 3 4 5 6 7 8 9 10; do
        pids=$(ours)
        [ -n "$pids" ] || break
        [ "$round" -gt 1 ] || echo "fresh-debian.sh: ending what is still running in the root:" \
            "$(for pid in $pids; do tr '\0' ' ' 2>/dev/null </proc/"$pid"/cmdline; echo "($pid)"; done)"
        signal=TERM
        [ "$round" -gt 5 ] && signal=KILL
        for pid in $pids; do kill -s "$signal" "$pid" 2>/dev/null || true; done
        sleep 0.5
    done
    [ -z "$(ours)" ] || echo "fresh-debian.sh: processes still in the root: $(ours | tr '\n' ' ')" >&2
    for mount in $(mounts_under_work); do
        umount "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null ||
            echo "fresh-debian.sh: cannot unmount $mount" >&2
    done
    # Never delete through a mount, which may hold the machine's own files.
    if [ -n "$(mounts_under_work)" ]; then
        echo "fresh-debian.sh: left $work in place, something is still mounted there" >&2
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_in_root() { # mount_in_root FOLDER MOUNT-ARGUMENTS...
    local folder=$root/$1
    shift
    mkdir -p "$folder"
    mount "$@" "$folder"
}

elapsed() { echo "$((SECONDS - $1)) s"; }

started=$SECONDS
mkdir -p "$root"
if ! $fresh && [ -f "$cache" ] && [ -f "$cache.sha256" ] &&
    (cd "$cache_dir" && sha256sum --quiet --check "$(basename "$cache").sha256"); then
    echo "=== $label base from $cache (SHA-256 checked)"
    tar -C "$root" -xf "$cache"
else
    echo "=== debootstrap --arch=$arch --variant=minbase $suite from $mirror"
    debootstrap --arch="$arch" --variant=minbase --include=git,make,ca-certificates "$suite" "$root" "$mirror" \
        >"$work/debootstrap.log" 2>&1 || {
        tail -n 5 "$work/debootstrap.log" >&2
        echo "debootstrap of $label from $mirror failed" >&2
        exit 1
    }
    mkdir -p "$cache_dir"
    # Whole or not at all, also when two runs make it at the same time.
    tar -C "$root" -cf "$cache.$$" .
    (cd "$cache_dir" && sha256sum "$(basename "$cache.$$")" | sed "s/\.$$\$//" >"$cache.sha256.$$")
    mv "$cache.$$" "$cache" && mv "$cache.sha256.$$" "$cache.sha256"
fi
grep -qx "VERSION_CODENAME=$suite" "$root/etc/os-release" &&
    [ "$(chroot "$root" dpkg --print-architecture)" = "$arch" ] || {
    echo "the base in $root is no $label" >&2
    exit 1
}
echo "=== base ready after $(elapsed "$started")"

cp /etc/resolv.conf "$root/etc/resolv.conf"
# No service is started by a package's installation: a test starts its own.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount_in_root proc -t proc proc
# Read-only: the build and the tests only read the machine's devices there.
mount_in_root sys -t sysfs -o ro,nosuid,nodev,noexec sysfs
# A /dev of the root's own, with the few devices a build and an X server use,
# rather than the machine's whole /dev.
mount_in_root dev -t tmpfs -o mode=755,size=1m,nosuid tavrano-dev
for device in "null 1 3" "zero 1 5" "full 1 7" "random 1 8" "urandom 1 9" "tty 5 0"; do
    read -r name major minor <<<"$device"
    mknod -m 666 "$root/dev/$name" c "$major" "$minor"
done
mount_in_root dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts
ln -s pts/ptmx "$root/dev/ptmx"
mount_in_root dev/shm -t tmpfs -o mode=1777,nosuid,nodev shm
ln -s /proc/self/fd "$root/dev/fd"

# The checkout lies in the root's home folder, where in_root starts.
git clone -q --no-hardlinks "$checkout" "$root/root/tavrano"
git -C "$root/root/tavrano" checkout -q "$commit"

# Runs a command line in the checkout in the root, with a clean environment,
# in a session of its own. It runs in the background so that a signal to this
# script reaches the traps at once rather than after the command.
in_root() {
    setsid --wait chroot "$root" /usr/bin/env -i "$mark" HOME=/root \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        ${CI:+CI=$CI} ${JOBS:+JOBS=$JOBS} bash -c "cd ~/tavrano && $1" </dev/null &
    wait $!
}

failed=0
for target in "${targets[@]}"; do
    step=$SECONDS
    echo "=== make $target on $label"
    if in_root "make $target"; then
        echo "=== make $target on $label passed in $(elapsed "$step")"
    else
        echo "=== make $target on $label FAILED after $(elapsed "$step")"
        failed=1
    fi
done
echo "=== $label run of $commit took $(elapsed "$started")"
exit "$failed"
