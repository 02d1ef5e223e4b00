// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The offscreen platform warns each time a box fixes its size, which it
// cannot pass on to a window system; hundreds of boxes would bury the test's
// own output under that one line.

#include <QString>
#include <QtGlobal>

namespace tavrano::soak {

inline QtMessageHandler& PreviousMessageHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void QuietOffscreenPlatform()
{
    PreviousMessageHandler() = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message == QStringLiteral("This plugin does not support propagateSizeHints()"))
                return;
            PreviousMessageHandler()(type, context, message);
        });
}

} // namespace tavrano::soak
