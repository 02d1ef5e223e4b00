// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "applicationtitle.h"

namespace tavrano {

QString ApplicationTitle(const QString& executablePath)
{
    // A colon ends a drive name ("C:drill.exe"), so it separates like a slash.
    qsizetype start = executablePath.size();
    while (start > 0) {
        const QChar c = executablePath[start - 1];
        if (c == u'\\' || c == u'/' || c == u':')
            break;
        --start;
    }
    const QString name = executablePath.mid(start);
    const qsizetype point = name.lastIndexOf(u'.');
    return point < 0 ? name : name.left(point);
}

} // namespace tavrano
