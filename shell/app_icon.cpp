#include "shell/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace zelmora::shell {
namespace {

QPixmap DrawRadio(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // Body with a display and a knob; an antenna on the right.
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(60, 64, 72));
    p.drawRoundedRect(QRectF(2, 12, 28, 16), 3, 3);
    p.setBrush(QColor(120, 220, 140));
    p.drawRect(QRectF(6, 16, 14, 6));
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(25, 20), 3, 3);
    p.setPen(QPen(QColor(30, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, 12), QPointF(28, 2));
    return pixmap;
}

} // namespace

QIcon Ft3000Icon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(DrawRadio(size));
    return icon;
}

} // namespace zelmora::shell
