#include "spokenlabels.h"

#include <QLabel>

namespace tavrano {

void NameLabelsAfterTheirFields(QWidget* contentArea)
{
    for (QLabel* label : contentArea->findChildren<QLabel*>()) {
        const QWidget* field = label->buddy();
        if (field && !field->accessibleName().isEmpty())
            label->setAccessibleName(field->accessibleName());
    }
}

} // namespace tavrano
