// Waiting for Enter on standard input (--wait-enter): a newline anywhere in what is typed
// starts, and the time-out holds even while input without a newline keeps coming.

#include "tools/radio/radio_line.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace zelmora::standin {
namespace {

using namespace std::chrono_literals;

// Puts a file in place of standard input for the life of the object.
class StandardInputFrom {
public:
    explicit StandardInputFrom(int fd) : saved_(dup(STDIN_FILENO)) {
        dup2(fd, STDIN_FILENO);
        close(fd);
    }
    ~StandardInputFrom() {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

private:
    int saved_;
};

TEST(WaitForEnter, EndlessInputWithoutANewlineTimesOut) {
    const int zero = open("/dev/zero", O_RDONLY);
    ASSERT_GE(zero, 0);
    StandardInputFrom input(zero);
    std::string error;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForEnterKey(Deadline::in(300ms), error), LineStatus::TimedOut) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
}

TEST(WaitForEnter, ANewlineAfterOtherTypingStartsAndClosedInputFails) {
    struct Case {
        const char* name;
        std::string typed; // then standard input is closed
        LineStatus status;
    };
    const Case cases[] = {
        {"a line typed", "abc\ndef", LineStatus::Ok},
        {"closed before Enter", "abc", LineStatus::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        ASSERT_EQ(write(ends[1], c.typed.data(), c.typed.size()),
                  static_cast<ssize_t>(c.typed.size()));
        close(ends[1]);
        StandardInputFrom input(ends[0]);
        std::string error;
        EXPECT_EQ(WaitForEnterKey(Deadline::in(5s), error), c.status);
        if (c.status == LineStatus::Failed) {
            EXPECT_EQ(error, "standard input closed before Enter was pressed");
        }
    }
}

} // namespace
} // namespace zelmora::standin
