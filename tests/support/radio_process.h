#pragma once
// Runs the radio stand-in (zelmora-radio) as a child process, as a test or a user would: its
// first line of standard output names the device; standard input can type Enter; standard error
// is kept. Every wait is bounded; the destructor kills a stand-in still running. Plain POSIX, so
// tests with and without Qt's event loop use it alike.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zelmora::test_support {

class RadioProcess {
public:
    explicit RadioProcess(const std::vector<std::string>& arguments);
    ~RadioProcess();
    RadioProcess(const RadioProcess&) = delete;
    RadioProcess& operator=(const RadioProcess&) = delete;

    // The first line of standard output; empty when the process ended or said nothing in time.
    std::string devicePath(std::chrono::milliseconds limit = std::chrono::seconds(10));
    void type(std::string_view text);
    // The exit code, or nothing (and the process is killed) when it does not end in time.
    std::optional<int> waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Everything written to standard error; complete once the process has ended.
    std::string standardError();
    // Standard output not yet taken by devicePath().
    std::string restOfStandardOutput();

private:
    void collect(int fd, std::string& into);

    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    int stderr_ = -1;
    std::string out_;
    std::string err_;
};

} // namespace zelmora::test_support
