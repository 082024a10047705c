/*
 * Starts the program on three pipes and gathers its output in out_ and err_ through collect(). No
 * thread drains the pipes, so output moves only while a method runs. A positive pid_ means a child
 * still to be reaped; once waitForExit() has reaped it, -1 keeps the destructor from signalling a
 * process number that may belong to another.
 */
#include "tests/support/radio_process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zelmora::test_support {
namespace {

using Clock = std::chrono::steady_clock;

struct Pipe {
    int read = -1;
    int write = -1;
};

// Close-on-exec keeps the parent's ends out of the child; the dup2 actions give it standard
// descriptors without that flag.
Pipe MakePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed");
    }
    return {ends[0], ends[1]};
}

} // namespace

RadioProcess::RadioProcess(const std::vector<std::string>& arguments) {
    const Pipe in = MakePipe();
    const Pipe out = MakePipe();
    const Pipe err = MakePipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

    std::vector<std::string> words{ZELMORA_RADIO_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must not change from here until the
    // spawn.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const int failure =
        posix_spawn(&pid_, ZELMORA_RADIO_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held the write ends too, the output pipes would never report a hang-up.
    close(in.read);
    close(out.write);
    close(err.write);
    stdin_ = in.write;
    stdout_ = out.read;
    stderr_ = err.read;
    if (failure != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " ZELMORA_RADIO_PROGRAM);
    }
    // Lets collect() return when a pipe is empty instead of blocking.
    fcntl(stdout_, F_SETFL, O_NONBLOCK);
    fcntl(stderr_, F_SETFL, O_NONBLOCK);
}

RadioProcess::~RadioProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (const int fd : {stdin_, stdout_, stderr_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void RadioProcess::collect(int fd, std::string& into) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return;
        }
        into.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string RadioProcess::devicePath(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        collect(stdout_, out_);
        if (const auto newline = out_.find('\n'); newline != std::string::npos) {
            std::string path = out_.substr(0, newline);
            // Only the first line is removed; text that arrived with it stays for
            // restOfStandardOutput().
            out_.erase(0, newline + 1);
            return path;
        }
        pollfd entry{stdout_, POLLIN, 0};
        // A hang-up with POLLIN still set leaves bytes to read, so the next round collects them
        // first.
        if (poll(&entry, 1, 20) > 0 && (entry.revents & POLLHUP) && !(entry.revents & POLLIN)) {
            return {}; // the process closed its output without a line
        }
    }
    return {};
}

void RadioProcess::type(std::string_view text) {
    if (write(stdin_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("cannot type into the stand-in");
    }
}

std::optional<int> RadioProcess::waitForExit(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    for (;;) {
        // Both pipes are drained on every round, or a child with much to say could block on a full
        // one and never exit.
        collect(stderr_, err_);
        collect(stdout_, out_);
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            // The child may have written more between the reads above and its end.
            collect(stderr_, err_);
            collect(stdout_, out_);
            if (WIFEXITED(status)) {
                return WEXITSTATUS(status);
            }
            // The shell's convention for death by signal: SIGKILL, number 9, gives 137.
            return 128 + WTERMSIG(status);
        }
        if (Clock::now() >= end) {
            kill(pid_, SIGKILL);
            // Reaps the killed child so that no zombie remains.
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string RadioProcess::standardError() {
    collect(stderr_, err_);
    return err_;
}

std::string RadioProcess::restOfStandardOutput() {
    collect(stdout_, out_);
    return out_;
}

} // namespace zelmora::test_support
