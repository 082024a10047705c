#include "platform/profile.h"

#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace zelmora::platform {
namespace {

const QString kSection = QStringLiteral("Zelmora");

struct IniText {
    QStringList lines;
    bool crlf = false;
};

// Reads the file's lines. A missing file is an empty text; false only when the file exists but
// cannot be read (writing over it would then lose it).
bool loadLines(const QString& path, IniText& text) {
    QFile file(path);
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    text.crlf = bytes.contains("\r\n");
    // A file written on the original platform holds Windows-1252 text: take it as that when it
    // is not UTF-8.
    QString all = QString::fromUtf8(bytes);
    if (all.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD")) {
        all =
            fromCp1252(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    all.remove(QLatin1Char('\r'));
    text.lines = all.split(QLatin1Char('\n'));
    if (!text.lines.isEmpty() && text.lines.last().isEmpty()) {
        text.lines.removeLast(); // the final line break
    }
    return true;
}

// The name of a section header line, or nothing for other lines.
std::optional<QString> sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('['))) {
        return std::nullopt;
    }
    const auto close = t.indexOf(QLatin1Char(']'));
    if (close < 0) {
        return std::nullopt;
    }
    return t.mid(1, close - 1).trimmed();
}

bool isOurSection(const QString& name) {
    return name.compare(kSection, Qt::CaseInsensitive) == 0;
}

// The key of a "key=value" line, or empty for comments and other lines.
QString lineKey(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) {
        return {};
    }
    const auto eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

QString lineValue(const QString& line) {
    QString v = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) {
        v = v.mid(1, v.size() - 2);
    }
    return v;
}

// Quotes a value whose blanks at either end, or whose own enclosing quotes, would otherwise be
// taken off when it is read back.
QString encodedValue(const QString& value) {
    const bool blankEnds = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    const bool quoted =
        value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'));
    if (blankEnds || quoted) {
        return QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

bool isWritableKey(const QString& key) {
    return !key.isEmpty() && key == key.trimmed() && !key.contains(QLatin1Char('=')) &&
           !key.contains(QLatin1Char('\n')) && !key.contains(QLatin1Char('\r')) &&
           !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';')) &&
           !key.startsWith(QLatin1Char('#'));
}

} // namespace

QString Profile::defaultPath() {
    const QString fromEnvironment = qEnvironmentVariable("ZELMORA_PROFILE");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    // A folder of its own in the generic configuration folder, the same for the program and the
    // command-line tool whatever their application names.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base.isEmpty() ? QDir::homePath() : base)
        .filePath(QStringLiteral("zelmora/zelmora.ini"));
}

Profile::Profile(QString path) : path_(std::move(path)) {}

std::optional<QString> Profile::read(const QString& key) const {
    IniText text;
    if (!loadLines(path_, text)) {
        return std::nullopt;
    }
    bool inSection = false;
    for (const QString& line : text.lines) {
        if (const auto name = sectionName(line)) {
            inSection = isOurSection(*name);
            continue;
        }
        if (inSection && lineKey(line).compare(key, Qt::CaseInsensitive) == 0 && !key.isEmpty()) {
            return lineValue(line);
        }
    }
    return std::nullopt;
}

QString Profile::read(const QString& key, const QString& fallback) const {
    return read(key).value_or(fallback);
}

bool Profile::write(const QString& key, const QString& value) {
    if (!isWritableKey(key) || value.contains(QLatin1Char('\n')) ||
        value.contains(QLatin1Char('\r'))) {
        return false;
    }
    IniText text;
    if (!loadLines(path_, text)) {
        return false;
    }
    const QString newLine = key + QLatin1Char('=') + encodedValue(value);

    qsizetype sectionStart = -1; // the header line of our section
    qsizetype insertAt = -1;     // after the section's last non-blank line
    bool replaced = false;
    bool inSection = false;
    for (qsizetype i = 0; i < text.lines.size() && !replaced; ++i) {
        const QString& line = text.lines[i];
        if (const auto name = sectionName(line)) {
            inSection = isOurSection(*name);
            if (inSection && sectionStart < 0) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (lineKey(line).compare(key, Qt::CaseInsensitive) == 0) {
            text.lines[i] = newLine;
            replaced = true;
        } else if (!line.trimmed().isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (!replaced) {
        if (sectionStart < 0) {
            if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty()) {
                text.lines.append(QString());
            }
            text.lines.append(QLatin1Char('[') + kSection + QLatin1Char(']'));
            text.lines.append(newLine);
        } else {
            text.lines.insert(insertAt, newLine);
        }
    }

    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        return false;
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QString eol = text.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QByteArray bytes = (text.lines.join(eol) + eol).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace zelmora::platform
