#pragma once
// The radio stand-in for zelmora-cli's clone commands: started with its arguments, with the
// device it names for --port.

#include "tests/support/radio_process.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace zelmora::cli {

struct Radio {
    explicit Radio(const QStringList& arguments)
        : process(Words(arguments)), device(QString::fromStdString(process.devicePath())) {}
    static std::vector<std::string> Words(const QStringList& arguments) {
        std::vector<std::string> words;
        for (const QString& argument : arguments) {
            words.push_back(argument.toStdString());
        }
        return words;
    }
    test_support::RadioProcess process;
    QString device;
};

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace zelmora::cli
