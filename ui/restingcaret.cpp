#include "restingcaret.h"

#include <QLineEdit>

namespace tavrano {

void RestCaretsAtStart(QWidget* contentArea)
{
    for (QLineEdit* edit : contentArea->findChildren<QLineEdit*>())
        if (!edit->hasFocus())
            edit->setCursorPosition(0);
}

} // namespace tavrano
