// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "applicationicon.h"

#include <QString>

namespace tavrano {

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : kWindowIconSizes)
        icon.addFile(QStringLiteral(":/icons/tavrano-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace tavrano
