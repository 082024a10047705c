#include "shell/app_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <map>

// The PNGs come from an object library of their own; naming them here keeps the linker from
// dropping them. Outside any namespace, as the resource initialiser's name requires.
static void InitIconImages() {
    Q_INIT_RESOURCE(zelmora_icon_images);
}

namespace zelmora::shell {
namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon's pictures are decoded when a size is first asked for, not at start: the first
// window needs one or two of the eight, and on some platforms none.
class Ft3000IconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = pictureFor(size);
        QPixmap& picture = decoded_[side];
        if (picture.isNull()) {
            picture = QPixmap(QStringLiteral(":/icons/zelmora-%1.png").arg(side));
        }
        QPixmap shown = picture.size() == size || size.isEmpty()
                            ? picture
                            : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && QApplication::style() != nullptr) {
            QStyleOption option;
            option.palette = QApplication::palette();
            shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        }
        return shown;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = pictureFor(size);
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kSizes) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new Ft3000IconEngine(*this); }
    QString key() const override { return QStringLiteral("Ft3000IconEngine"); }

private:
    // The smallest picture at least as large as asked, else the largest.
    static int pictureFor(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        for (int side : kSizes) {
            if (side >= wanted) {
                return side;
            }
        }
        return kSizes[std::size(kSizes) - 1];
    }

    std::map<int, QPixmap> decoded_;
};

} // namespace

QIcon Ft3000Icon() {
    InitIconImages();
    return QIcon(new Ft3000IconEngine);
}

} // namespace zelmora::shell
