#pragma once
// Pages of a PDF file written by the tests, counted in the file itself so no tool is needed.

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace zelmora::platform::testing {

inline int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString body = QString::fromLatin1(file.readAll());
    return static_cast<int>(body.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace zelmora::platform::testing
