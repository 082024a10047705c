/*
 * Runs the zelmora-cli executable for the tests and turns what it did into a CliRun, with small
 * helpers for lines and whole files. Both run functions set up a QProcess, start it and leave the
 * waiting and collecting to Finish.
 */
#include "tests/cli/cli_runner.h"

#include <QProcess>
#include <fstream>
#include <iterator>

namespace {

CliRun Finish(QProcess& process) {
    CliRun run;
    if (!process.waitForFinished(30000)) {
        // After 30 seconds the program is killed and reaped, and the result keeps its defaults:
        // exit code -1 and no output.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() means nothing, so -1 is reported instead.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

} // namespace

CliRun RunCli(const QStringList& args, const QString& standardOutputFile) {
    QProcess process;
    if (!standardOutputFile.isEmpty()) {
        // Takes effect only if set before start(); the output then goes to the file and run.out
        // stays empty.
        process.setStandardOutputFile(standardOutputFile);
    }
    process.start(QStringLiteral(ZELMORA_CLI_PATH), args);
    return Finish(process);
}

CliRun RunCliWithInput(const QStringList& args, const std::string& input,
                       const QString& workingDirectory) {
    QProcess process;
    if (!workingDirectory.isEmpty()) {
        process.setWorkingDirectory(workingDirectory);
    }
    process.start(QStringLiteral(ZELMORA_CLI_PATH), args);
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Signals the end of input once the data is written; without it a program reading to the end
    // would wait until the timeout.
    process.closeWriteChannel();
    return Finish(process);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no newline; "a\n" still gives one line, not two.
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::string ReadAll(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const QString& path, const std::string& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
