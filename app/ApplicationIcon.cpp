#include "app/ApplicationIcon.h"

#include <QPixmap>

#include "app/ApplicationIcon.xpm"

QImage ApplicationIconImage(int size)
{
    return QImage(ApplicationIconXpm).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {ApplicationIconPixels, 2 * ApplicationIconPixels})
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
    return icon;
}
