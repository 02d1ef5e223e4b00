# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The flags Debian builds its own packages with, as dpkg-buildflags gives them
# with every hardening feature on: the stack protector, FORTIFY, full RELRO
# with immediate binding, and what else the release adds. They go first on
# every compile and link line, where a Debian package build puts its CXXFLAGS
# and LDFLAGS, so that the flags given on configuring still come after them.
# Left out are -O2, since the build type sets the optimisation, and -g: the
# package is stripped and ships no debug symbols, and debug information would
# make each build a quarter slower and the build folder eight times larger.
#
# dpkg-buildflags runs in the source folder: its -ffile-prefix-map then turns
# that folder, and the build folder inside it, into ".", so that no path of
# the building machine ends up in the program.
find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS_PROGRAM)
    message(STATUS "dpkg-buildflags (package dpkg-dev) not found: built without Debian's hardening flags")
    return()
endif()

function(dpkg_buildflags var flag)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
                            ${DPKG_BUILDFLAGS_PROGRAM} --get ${flag}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

dpkg_buildflags(cppflags CPPFLAGS)
dpkg_buildflags(cxxflags CXXFLAGS)
dpkg_buildflags(ldflags LDFLAGS)
set(CMAKE_CXX_FLAGS "${cppflags} ${cxxflags} ${CMAKE_CXX_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS "${ldflags} ${CMAKE_EXE_LINKER_FLAGS}")
message(STATUS "Debian's build flags: ${cppflags} ${cxxflags} ${ldflags}")
