# SPDX-FileCopyrightText: 2026 The Tavrano developers
# SPDX-License-Identifier: GPL-3.0-or-later

# TAVRANO_DEB_VERSION: the package's version, which names the Debian release
# it is built for, as backports do: 1.0.0-1~deb12 on Debian 12, 1.0.0-1~deb13
# on Debian 13. The two builds depend on other libraries; with one version
# for both, apt on Debian 13 would take the Debian 12 build for the same
# package or an upgrade. "~" sorts before anything, so a later upload of
# 1.0.0-1 itself would replace either. Read from the building machine's
# /etc/os-release; elsewhere (testing, unstable, no Debian) the revision is 1.
set(TAVRANO_DEB_REVISION 1)
if(EXISTS /etc/os-release)
    file(STRINGS /etc/os-release os_release REGEX "^(ID|VERSION_ID)=")
    set(os_id "")
    set(os_version "")
    foreach(line IN LISTS os_release)
        if(line MATCHES "^ID=\"?([^\"]*)\"?$")
            set(os_id ${CMAKE_MATCH_1})
        elseif(line MATCHES "^VERSION_ID=\"?([0-9]+)\"?$")
            set(os_version ${CMAKE_MATCH_1})
        endif()
    endforeach()
    if(os_id STREQUAL "debian" AND os_version)
        string(APPEND TAVRANO_DEB_REVISION "~deb${os_version}")
    endif()
endif()
set(TAVRANO_DEB_VERSION ${PROJECT_VERSION}-${TAVRANO_DEB_REVISION})
