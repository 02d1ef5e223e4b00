#include "applicationicon.h"

#include <QString>

namespace tavrano {

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : { 16, 20, 24, 32, 40, 48, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/tavrano-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace tavrano
