# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The user's commands. Each one installs what is missing from Debian's
# packages first, so that a fresh Debian 12 machine needs nothing else.

# CMakePresets.json configures each tree: release, sanitize and fuzz. Warnings
# are errors where CI=true is set in the environment, as CI services do.
BUILD_DIR    := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR     := build-fuzz
JOBS         ?= $(shell nproc)
FUZZ_SECONDS ?= 60

BUILD_PACKAGES := cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev \
                  qt6-base-dev libgl-dev fonts-dejavu-core libxcb1-dev libxcb-damage0-dev
TEST_PACKAGES  := $(BUILD_PACKAGES) xvfb xauth x11-utils valgrind \
                  desktop-file-utils appstream dpkg-dev file lintian \
                  qt6-gtk-platformtheme gnome-themes-extra
FUZZ_PACKAGES  := clang libclang-rt-dev
SCREENREADER_PACKAGES := orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng \
                  pulseaudio at-spi2-core dbus xvfb openbox xdotool python3-pyatspi \
                  gir1.2-atspi-2.0 python3-speechd libglib2.0-bin

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

# $(call install,packages): apt-get install those not yet installed.
define install
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing from Debian's packages:" $$missing; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

.PHONY: all deps deps-test deps-fuzz configure build run test bench test-sanitize fuzz \
        package bench-startup screenshots test-screenreader clean

all: build

deps:
	$(call install,$(BUILD_PACKAGES))

deps-test:
	$(call install,$(TEST_PACKAGES))

deps-fuzz:
	$(call install,$(FUZZ_PACKAGES))

configure: deps
	cmake --preset release

build: configure
	cmake --build --preset release -j $(JOBS)

run: build
	$(BUILD_DIR)/app/tavrano

test: deps-test build
	ctest --preset release -j $(JOBS)

# Every benchmark in the build; each first says what it compares with what.
# startup-bench needs an X server of its own and runs under make bench-startup.
bench: build
	@for b in $(BUILD_DIR)/bench/*-bench; do \
	    [ "$${b##*/}" = startup-bench ] || "$$b" || exit 1; \
	done

# The Debian package; dpkg-shlibdeps reads its dependencies off the binary.
package: build
	$(call install,dpkg-dev file)
	cd $(BUILD_DIR) && cpack -G DEB

# Start-up time and peak memory against a bare Qt window with the same
# controls, both on an Xvfb server of their own.
bench-startup: build
	$(call install,xvfb)
	scripts/bench-startup.sh $(BUILD_DIR)

# The window at 96, 120 and 144 pixels per inch in a light and a dark theme,
# at the start and with a wrong answer marked, on an Xvfb server of its own;
# PNGs in $(BUILD_DIR)/screenshots.
screenshots: build
	$(call install,xvfb x11-utils xdotool imagemagick openbox qt6-gtk-platformtheme gnome-themes-extra)
	scripts/screenshots.sh $(BUILD_DIR)/app/tavrano $(BUILD_DIR)/screenshots

# One whole exercise by keyboard under the real Orca, on a private headless
# desktop of its own; checks what Orca says at each step.
test-screenreader: build
	$(call install,$(SCREENREADER_PACKAGES))
	/usr/bin/python3 -B tests/screenreader/exercise-speech.py $(BUILD_DIR)/app/tavrano

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer, the
# whole suite run; the test preset sets the sanitizers' options. Leaks are
# suppressed only inside system libraries.
test-sanitize: deps-test
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# libFuzzer needs clang; only the logic is built. FUZZ_SECONDS per target.
fuzz: deps-fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
