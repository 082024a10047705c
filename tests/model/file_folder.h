#pragma once
// A fresh folder of real files for each test, and a user who may not write what was made
// read-only (root may write anything on POSIX, so there the attempt runs as "nobody").

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zelmora::testing {

class FileFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        directory_ =
            std::filesystem::temp_directory_path() /
            ("zelmora-files-" + std::to_string(std::random_device{}()) + "-" + info->name());
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override {
        // Read-only files and folders are not removed on every system: make them writable.
        std::error_code ignored;
        namespace fs = std::filesystem;
        fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(directory_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        }
        fs::remove_all(directory_, ignored);
    }

    std::filesystem::path PathOf(const std::string& name) const { return directory_ / name; }

    std::filesystem::path WriteBytes(const std::string& name,
                                     const std::vector<std::uint8_t>& bytes) const {
        const auto path = PathOf(name);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Files in `folder` (the test's own by default) other than the given ones: temporaries
    // left behind.
    std::vector<std::string> StrayFiles(const std::vector<std::string>& expected,
                                        std::filesystem::path folder = {}) const {
        std::vector<std::string> stray;
        for (const auto& entry :
             std::filesystem::directory_iterator(folder.empty() ? directory_ : folder)) {
            const auto name = entry.path().filename().u8string();
            const std::string text(name.begin(), name.end());
            if (std::find(expected.begin(), expected.end(), text) == expected.end()) {
                stray.push_back(text);
            }
        }
        return stray;
    }

    std::filesystem::path directory_;
};

#ifdef _WIN32

// The read-only attribute binds every user.
inline void MakeReadOnly(const std::filesystem::path& file) {
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
}

inline bool AsOrdinaryUser(const std::function<bool()>& attempt) {
    return attempt();
}

#else

constexpr uid_t kNobody = 65534;

// Read-only for its owner, the ordinary user of AsOrdinaryUser.
inline void MakeReadOnly(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    }
}

// Runs `attempt` with an ordinary user's permissions: as root in a child process that has become
// the user "nobody", else right here. Gives attempt's result.
inline bool AsOrdinaryUser(const std::function<bool()>& attempt) {
    if (::geteuid() != 0) {
        return attempt();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(2);
        }
        ::_exit(attempt() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

#endif

} // namespace zelmora::testing
