// zelmora-render-icon: draws the program's SVG icon as a square PNG of one size, for the icon
// theme and the window icon. Build-time only; the shipped program never reads SVG.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    bool sizeOk = false;
    const int size = args.size() == 4 ? args[2].toInt(&sizeOk) : 0;
    if (!sizeOk || size < 1) {
        err << "usage: zelmora-render-icon IN.svg SIZE OUT.png\n";
        return 2;
    }
    QImageReader reader(args[1], "svg");
    reader.setScaledSize(QSize(size, size));
    QImage image = reader.read();
    if (image.isNull()) {
        err << "zelmora-render-icon: " << args[1] << ": " << reader.errorString() << "\n";
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (!image.save(args[3], "PNG")) {
        err << "zelmora-render-icon: cannot write " << args[3] << "\n";
        return 1;
    }
    return 0;
}
