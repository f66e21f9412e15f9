#include "ApplicationIcon.h"

#include <QPixmap>

#include "ApplicationIcon.xpm"

QIcon ApplicationIcon() { return QIcon(QPixmap(ApplicationIconXpm)); }
