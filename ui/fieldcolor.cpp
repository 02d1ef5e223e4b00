#include "fieldcolor.h"

#include <QLineEdit>
#include <QPalette>

namespace tavrano {

QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

QString ColorDescription(TColor color)
{
    switch (color) {
    case clCream:
        return QStringLiteral("given value");
    case clRed:
        return QStringLiteral("wrong; the correct value is shown");
    default:
        return QString();
    }
}

void SetEditBackground(QLineEdit* edit, TColor color)
{
    if (color == clDefault) {
        edit->setPalette(QPalette());
    } else {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, ToQColor(color));
        edit->setPalette(palette);
    }
    edit->setAccessibleDescription(ColorDescription(color));
}

} // namespace tavrano
