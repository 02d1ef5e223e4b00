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

# make run builds the program alone; make build and make test also build the
# tests and the benchmarks.
# Qt's LinguistTools (qt6-tools-dev, with lrelease and lupdate in
# qt6-l10n-tools and qt6-tools-dev-tools) build the translations; Qt's own
# translations (qt6-translations-l10n) name the standard buttons and menus.
PROGRAM_PACKAGES := cmake g++ make dpkg-dev qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools \
                    qt6-tools-dev-tools qt6-translations-l10n
BUILD_PACKAGES := $(PROGRAM_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev \
                  fonts-dejavu-core libxcb1-dev libxcb-damage0-dev
TEST_PACKAGES  := $(BUILD_PACKAGES) xvfb xauth x11-utils valgrind \
                  desktop-file-utils appstream file lintian devscripts reuse \
                  qt6-gtk-platformtheme gnome-themes-extra dbus-daemon openbox \
                  at-spi2-core gir1.2-atspi-2.0 python3-gi libglib2.0-bin
FUZZ_PACKAGES  := clang libclang-rt-dev
SCREENREADER_PACKAGES := orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng \
                  pulseaudio at-spi2-core dbus xvfb openbox xdotool python3-pyatspi \
                  gir1.2-atspi-2.0 python3-speechd libglib2.0-bin

# Root installs itself; anyone else through sudo, or, on a Debian installed
# with a root password and without sudo, is told what to run as root.
AS_ROOT := $(if $(filter 0,$(shell id -u)),,$(if $(shell command -v sudo 2>/dev/null),sudo,none))

# The release's sources, as make dist packs them, carry RELEASE: the version,
# the commit and its time, for a build without .git.
DIST_COMMIT ?= HEAD

# Builds of the same commit give the same package: every time that goes into
# it (the resources' file times, the package's members) is the last commit's,
# in a release's sources the one RELEASE names.
ifeq ($(origin SOURCE_DATE_EPOCH),undefined)
ifneq ($(wildcard RELEASE),)
SOURCE_DATE_EPOCH := $(shell sed -n 's/^SOURCE_DATE_EPOCH=//p' RELEASE)
else
SOURCE_DATE_EPOCH := $(shell git log -1 --format=%ct 2>/dev/null)
endif
endif
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

# $(call install,packages): apt-get install those not yet installed.
define install
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ] && [ "$(AS_ROOT)" = none ]; then \
	    echo "Missing Debian packages; as root, run: apt-get install" $$missing >&2; \
	    exit 1; \
	elif [ -n "$$missing" ]; then \
	    echo "Installing from Debian's packages:" $$missing; \
	    $(AS_ROOT) apt-get update && \
	    $(AS_ROOT) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
endef

.PHONY: all deps-program deps deps-test deps-fuzz configure build run test bench test-sanitize fuzz \
        package dist bench-startup bench-speech screenshots test-screenreader clean

all: build

deps-program:
	$(call install,$(PROGRAM_PACKAGES))

deps:
	$(call install,$(BUILD_PACKAGES))

deps-test:
	$(call install,$(TEST_PACKAGES))

deps-fuzz:
	$(call install,$(FUZZ_PACKAGES))

configure: deps
	cmake --preset release -DBUILD_TESTING=ON -DTAVRANO_BENCH=ON

build: configure
	cmake --build --preset release -j $(JOBS)

# A tree that nothing has configured yet is configured without the tests and
# the benchmarks; one that has them keeps them, and make build or make test
# add them to one without.
run: deps-program
	cmake --preset release $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF -DTAVRANO_BENCH=OFF)
	cmake --build --preset release -j $(JOBS) --target tavrano
	$(BUILD_DIR)/app/tavrano

test: deps-test build
	ctest --preset release -j $(JOBS)

# Every benchmark in the build; each first says what it compares with what.
# startup-bench needs an X server of its own and runs under make bench-startup.
bench: build
	@for b in $(BUILD_DIR)/bench/*-bench; do \
	    [ "$${b##*/}" = startup-bench ] || "$$b" || exit 1; \
	done

# The Debian package, of the program alone: a tree that nothing has
# configured yet gets neither tests nor benchmarks, and cpack builds nothing
# else (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY). dpkg-shlibdeps reads the
# dependencies off the binary, with file's help.
package: deps-program
	$(call install,file)
	cmake --preset release $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF -DTAVRANO_BENCH=OFF)
	cmake --build --preset release -j $(JOBS) --target tavrano packaging-gzipped
	cd $(BUILD_DIR) && umask 022 && cpack -G DEB

# The release's sources of DIST_COMMIT (HEAD unless told) as
# $(BUILD_DIR)/tavrano-VERSION.tar.xz, every file under tavrano-VERSION/ with
# the commit's time, and RELEASE beside them.
dist:
	@git rev-parse -q --verify '$(DIST_COMMIT)^{commit}' >/dev/null || \
	    { echo "make dist packs a commit of a git checkout; '$(DIST_COMMIT)' is none" >&2; exit 1; }
	mkdir -p $(BUILD_DIR)/dist
	@version=$$(git show '$(DIST_COMMIT):CMakeLists.txt' | sed -n 's/^project(tavrano VERSION \([0-9.]*\).*/\1/p'); \
	{ echo '# SPDX-FileCopyrightText: 2026 The Tavrano developers'; \
	  echo '# SPDX-License-Identifier: GPL-3.0-or-later'; \
	  echo '# The release these sources are, read by the Makefile where there is no .git.'; \
	  echo "VERSION=$$version"; \
	  git log -1 --format='COMMIT=%H%nDATE=%cI%nSOURCE_DATE_EPOCH=%ct' '$(DIST_COMMIT)'; \
	} >$(BUILD_DIR)/dist/RELEASE && \
	git archive --format=tar --prefix=tavrano-$$version/ --add-file=$(BUILD_DIR)/dist/RELEASE \
	    '$(DIST_COMMIT)' | xz -9 -T1 >$(BUILD_DIR)/tavrano-$$version.tar.xz && \
	echo "$(BUILD_DIR)/tavrano-$$version.tar.xz, of $$(sed -n 's/^COMMIT=//p;s/^DATE=/at /p' $(BUILD_DIR)/dist/RELEASE | paste -sd ' ')"

# Start-up time and peak memory against a bare Qt window with the same
# controls, then the instructions of both under callgrind, on an Xvfb server
# of their own.
bench-startup: build
	$(call install,xvfb)
	scripts/bench-startup.sh $(BUILD_DIR)

# The window at 96, 120 and 144 pixels per inch in a light, a dark and both
# high-contrast themes, at the start, during a question, with wrong answers
# marked and a marked field entered by Tab, and on a 1366x768 screen at 144,
# on an Xvfb server of its own; PNGs in $(BUILD_DIR)/screenshots.
screenshots: build
	$(call install,xvfb x11-utils xdotool imagemagick openbox qt6-gtk-platformtheme gnome-themes-extra)
	scripts/screenshots.sh $(BUILD_DIR)/app/tavrano $(BUILD_DIR)/screenshots

# One whole exercise by keyboard under the real Orca, on a private headless
# desktop of its own; checks what Orca says at each step.
# The second run is a German desktop's, whose locale de_DE.UTF-8 Orca and
# speech-dispatcher follow: built from the locales package's sources where
# the machine has not built it yet.
test-screenreader: build
	$(call install,$(SCREENREADER_PACKAGES) locales)
	@locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' || \
	    $(SUDO) localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
	/usr/bin/python3 -B tests/screenreader/exercise-speech.py $(BUILD_DIR)/app/tavrano
	/usr/bin/python3 -B tests/screenreader/exercise-speech-de.py $(BUILD_DIR)/app/tavrano

# How soon speech follows a key under the real Orca: the question after the
# main button, a field's name after Tab, and the events Orca queued for each
# key, as the median and range over several questions. Figures, not a test.
bench-speech: build
	$(call install,$(SCREENREADER_PACKAGES))
	/usr/bin/python3 -B tests/screenreader/bench-speech.py $(BUILD_DIR)/app/tavrano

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
