# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCOMPILE_COMMANDS=build/compile_commands.json -P fpflags-test.cmake
# Fails for each compiled file whose last -ffp-contract is not "off", or that
# has a flag with which the compiler may give other results than the written
# double operations (fast-math and its parts, x87 arithmetic).
cmake_minimum_required(VERSION 3.25)
set(changing_flags -ffast-math -Ofast -funsafe-math-optimizations -fassociative-math
    -freciprocal-math -ffinite-math-only -fno-signed-zeros -fno-trapping-math
    -fcx-limited-range -ffp-model=fast -mfpmath=387)

if(NOT EXISTS "${COMPILE_COMMANDS}")
    message(FATAL_ERROR "${COMPILE_COMMANDS} is missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS")
endif()
file(READ "${COMPILE_COMMANDS}" json)
string(JSON count LENGTH "${json}")
if(count EQUAL 0)
    message(FATAL_ERROR "${COMPILE_COMMANDS} lists no file")
endif()

set(failures 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON file GET "${json}" ${i} file)
    string(JSON command GET "${json}" ${i} command)
    separate_arguments(words UNIX_COMMAND "${command}")

    set(contraction "")
    set(changing "")
    foreach(word IN LISTS words)
        if(word MATCHES "^-ffp-contract=(.*)")
            set(contraction ${CMAKE_MATCH_1})
        elseif(word IN_LIST changing_flags)
            list(APPEND changing ${word})
        endif()
    endforeach()
    if(NOT contraction STREQUAL "off")
        message("FAIL: ${file}: -ffp-contract is '${contraction}', not 'off'")
        math(EXPR failures "${failures} + 1")
    endif()
    if(changing)
        message("FAIL: ${file}: ${changing}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} of ${count} compile commands would not compute as written")
endif()
message("${count} compile commands, each with -ffp-contract=off and nothing that changes floating point")
