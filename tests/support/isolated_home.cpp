// Linked into every test program: before main() the program gets a HOME and XDG folders of its
// own, removed again at exit, so that no test (nor a file dialog or settings file inside one)
// reads or writes the user's files. Programs a test starts inherit them. ctest runs each test
// in a process of its own, so each test has its own folders.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

class IsolatedHome {
public:
    IsolatedHome() : owner_(::getpid()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zelmora-test-home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("zelmora tests: cannot make a home folder");
            std::abort();
        }
        root_ = pattern;
        ::setenv("HOME", pattern.c_str(), 1);
        const struct {
            const char* variable;
            const char* folder;
        } xdg[] = {
            {"XDG_CONFIG_HOME", ".config"},
            {"XDG_DATA_HOME", ".local/share"},
            {"XDG_CACHE_HOME", ".cache"},
        };
        for (const auto& entry : xdg) {
            const std::filesystem::path folder = root_ / entry.folder;
            std::filesystem::create_directories(folder);
            ::setenv(entry.variable, folder.c_str(), 1);
        }
    }
    ~IsolatedHome() {
        if (::getpid() == owner_) { // not in a child that a test forked
            std::error_code ignored;
            std::filesystem::remove_all(root_, ignored);
        }
    }
    IsolatedHome(const IsolatedHome&) = delete;
    IsolatedHome& operator=(const IsolatedHome&) = delete;

private:
    pid_t owner_;
    std::filesystem::path root_;
};

const IsolatedHome g_home;

} // namespace
