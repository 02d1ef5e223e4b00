#pragma once

#include <QIcon>

namespace tavrano {

// The program's icon in every size it is drawn in.
QIcon ApplicationIcon();

} // namespace tavrano
