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
// With `input` on standard input, run in `workingDirectory` (empty: this process's).
CliRun RunCliWithInput(const QStringList& args, const std::string& input,
                       const QString& workingDirectory = {});
std::vector<std::string> Lines(const std::string& text);
std::string ReadAll(const QString& path);
void WriteAll(const QString& path, const std::string& bytes);
