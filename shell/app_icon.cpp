#include "shell/app_icon.h"

#include <QFile>

// The PNGs come from an object library of their own; naming them here keeps the linker from
// dropping them. Outside any namespace, as the resource initialiser's name requires.
static void InitIconImages() {
    Q_INIT_RESOURCE(zelmora_icon_images);
}

namespace zelmora::shell {

QIcon Ft3000Icon() {
    InitIconImages();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zelmora-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace zelmora::shell
