#pragma once
// zelmora-cli run as a user runs it: the real executable, its exit code and both outputs.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun RunCli(const QStringList& args, const QString& standardOutputFile = {});
std::vector<std::string> Lines(const std::string& text);
std::string ReadAll(const QString& path);
void WriteAll(const QString& path, const std::string& bytes);
