// The lock a command holds on a file over its read-change-write, on real files; run natively and
// by the Windows build of the core under Wine.

#include "model/file_io.h"
#include "platform/file_lock.h"
#include "tests/model/file_folder.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

using namespace std::chrono_literals;
using zelmora::platform::FileLock;
using Clock = std::chrono::steady_clock;

// A lock taken, held and given back on a thread of its own, as another program would hold it
// (on Windows a FileLock goes away on the thread that took it).
class LockOnThread {
public:
    LockOnThread(const std::filesystem::path& path, std::chrono::milliseconds wait)
        : thread_([this, path, wait] {
              FileLock lock;
              outcome_.set_value(lock.lock(path, wait));
              released_.wait();
          }) {}
    ~LockOnThread() { release(); }
    LockOnThread(const LockOnThread&) = delete;
    LockOnThread& operator=(const LockOnThread&) = delete;

    bool decided() const { return outcomeFuture_.wait_for(0s) == std::future_status::ready; }
    FileLock::Outcome outcome() { return outcomeFuture_.get(); }
    void release() {
        if (thread_.joinable()) {
            release_.set_value();
            thread_.join();
        }
    }

private:
    std::promise<FileLock::Outcome> outcome_;
    std::future<FileLock::Outcome> outcomeFuture_ = outcome_.get_future();
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
    std::thread thread_;
};

class FileLockTest : public zelmora::testing::FileFolderTest {
protected:
    void SetUp() override {
        FileFolderTest::SetUp();
        file_ = WriteBytes("radio.rdf", {1, 2, 3});
    }
    std::filesystem::path file_;
};

TEST_F(FileLockTest, WhileOneLockIsHeldAnotherIsBusyAfterItsWait) {
    FileLock holder;
    ASSERT_EQ(holder.lock(file_, 0ms), FileLock::Outcome::Locked);

    const auto start = Clock::now();
    FileLock second;
    EXPECT_EQ(second.lock(file_, 200ms), FileLock::Outcome::Busy);
    EXPECT_GE(Clock::now() - start, 200ms);

    LockOnThread other(file_, 200ms);
    EXPECT_EQ(other.outcome(), FileLock::Outcome::Busy);
}

TEST_F(FileLockTest, AWaitingLockGetsTheFileWhenTheHolderGoesAway) {
    auto holder = std::make_unique<FileLock>();
    ASSERT_EQ(holder->lock(file_, 0ms), FileLock::Outcome::Locked);
    LockOnThread waiter(file_, 20s);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(waiter.decided());

    holder.reset();
    EXPECT_EQ(waiter.outcome(), FileLock::Outcome::Locked);
    FileLock next;
    EXPECT_EQ(next.lock(file_, 0ms), FileLock::Outcome::Busy);
    waiter.release();
    EXPECT_EQ(next.lock(file_, 0ms), FileLock::Outcome::Locked);
}

// The holder saves as the commands do, replacing the file by a new one: the lock a waiter gets
// afterwards must be on the new file, or a third command would get the file at the same time.
// (A waiter on POSIX opens the name anew each time it tries, and on Windows one of the same name
// waits for the name, so here the old file is caught only in a short race; a waiter under
// another name on Windows waits for the old file itself: AnotherNameOfTheFileHasTheSameLock.)
TEST_F(FileLockTest, AfterTheHoldersSafeSaveTheNextLockGuardsTheNewFile) {
    auto holder = std::make_unique<FileLock>();
    ASSERT_EQ(holder->lock(file_, 0ms), FileLock::Outcome::Locked);
    LockOnThread waiter(file_, 20s);
    std::this_thread::sleep_for(100ms); // the waiter has found the old file

    const std::vector<std::uint8_t> saved{4, 5, 6, 7};
    const zelmora::SaveResult save = zelmora::SaveFileReplacing(file_, saved);
    ASSERT_TRUE(save.ok()) << save.reason;
    holder.reset();

    EXPECT_EQ(waiter.outcome(), FileLock::Outcome::Locked);
    FileLock third;
    EXPECT_EQ(third.lock(file_, 100ms), FileLock::Outcome::Busy);
    waiter.release();
    EXPECT_EQ(third.lock(file_, 0ms), FileLock::Outcome::Locked);
    EXPECT_EQ(ReadBytes(file_), saved);
}

// A file the program can save is one it can lock, also where the whole name is longer than the
// 260 characters Windows once allowed.
TEST_F(FileLockTest, AFileWhoseNameIsAsLongAsTheFileSystemAllowsIsLocked) {
    const auto longest = PathOf(std::string(255 - 4, 'n') + ".rdf");
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    const zelmora::SaveResult save = zelmora::SaveFileReplacing(longest, bytes);
    ASSERT_TRUE(save.ok()) << save.reason;
    FileLock holder;
    EXPECT_EQ(holder.lock(longest, 0ms), FileLock::Outcome::Locked);
    FileLock second;
    EXPECT_EQ(second.lock(longest, 100ms), FileLock::Outcome::Busy);
}

// Windows refuses to rename over a file that is open: commands that try the lock while the
// holder saves must not have the file open then.
TEST_F(FileLockTest, OthersTryingTheLockDoNotMakeTheHoldersSavesFail) {
    FileLock holder;
    ASSERT_EQ(holder.lock(file_, 0ms), FileLock::Outcome::Locked);
    std::atomic<bool> saving{true};
    std::vector<std::thread> others;
    for (int other = 0; other < 4; ++other) {
        others.emplace_back([&] {
            while (saving) {
                FileLock attempt;
                attempt.lock(file_, 0ms); // on POSIX the file a save made is not locked
            }
        });
    }
    for (std::uint8_t save = 0; save < 100; ++save) {
        const std::vector<std::uint8_t> bytes{save};
        const zelmora::SaveResult result = zelmora::SaveFileReplacing(file_, bytes);
        EXPECT_TRUE(result.ok()) << "save " << int{save} << ": " << result.reason;
    }
    saving = false;
    for (auto& other : others) {
        other.join();
    }
}

// The file under another name: still the same lock, also after the holder's save has replaced
// the file while a lock under the other name waited. The other name is a link to the file's
// folder, or on Windows (where links need a privilege) the file's extended-length name.
TEST_F(FileLockTest, AnotherNameOfTheFileHasTheSameLock) {
#ifdef _WIN32
    const std::filesystem::path otherName = L"\\\\?\\" + file_.native();
#else
    std::filesystem::create_directory_symlink(directory_, PathOf("link"));
    const auto otherName = PathOf("link") / file_.filename();
#endif
    ASSERT_TRUE(std::filesystem::exists(otherName)) << otherName;

    auto holder = std::make_unique<FileLock>();
    ASSERT_EQ(holder->lock(file_, 0ms), FileLock::Outcome::Locked);
    LockOnThread waiter(otherName, 20s);
    std::this_thread::sleep_for(100ms);
    FileLock busy;
    EXPECT_EQ(busy.lock(otherName, 0ms), FileLock::Outcome::Busy);

    const std::vector<std::uint8_t> bytes{8, 9};
    const zelmora::SaveResult save = zelmora::SaveFileReplacing(file_, bytes);
    ASSERT_TRUE(save.ok()) << save.reason;
    holder.reset();
    EXPECT_EQ(waiter.outcome(), FileLock::Outcome::Locked);
    FileLock third;
    EXPECT_EQ(third.lock(file_, 100ms), FileLock::Outcome::Busy);
}

TEST_F(FileLockTest, WhatIsNoRegularFileIsNotLockedAndNotWaitedFor) {
    std::vector<std::filesystem::path> names{directory_, PathOf("missing.rdf")};
#ifdef _WIN32
    const std::wstring pipeName = L"\\\\.\\pipe\\zelmora-" + directory_.filename().wstring();
    const HANDLE pipe = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1,
                                           0, 0, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    names.emplace_back(pipeName);
    names.emplace_back("NUL");
#else
    const auto fifo = PathOf("pipe.rdf"); // without a writer: opening it for reading may wait
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    names.push_back(fifo);
    names.emplace_back("/dev/null");
#endif
    for (const auto& name : names) {
        const auto start = Clock::now();
        FileLock lock;
        EXPECT_EQ(lock.lock(name, 10s), FileLock::Outcome::NotLocked) << name;
        EXPECT_LT(Clock::now() - start, 5s) << name;
    }
#ifdef _WIN32
    ::CloseHandle(pipe);
#endif
}

} // namespace
