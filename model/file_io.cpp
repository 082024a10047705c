/*
 * Chooses names for temporary files and finds the file that a save really replaces, then hands
 * that target to SaveOver. A separate test tells special files from regular files and folders.
 */
#include "model/file_io_shared.h"

#include <atomic>
#include <chrono>
#include <system_error>

namespace zelmora {

namespace file_io_detail {

// The name stays in the target's folder so that the later rename need not cross file systems. The
// atomic counter separates simultaneous calls within the process.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string name = ".zelmora-save-" + std::to_string(stamp % 1000000) + "-" +
                             std::to_string(counter++) + "-" + std::to_string(attempt) + ".tmp";
    return target.parent_path() / name;
}

} // namespace file_io_detail

SaveResult SaveFileReplacing(const std::filesystem::path& path,
                             std::span<const std::uint8_t> bytes) {
    // Followed link by link rather than resolved as a whole, so that a link to a file not made
    // yet names that file instead of being replaced itself.
    constexpr int kMostLinks = 40;
    std::filesystem::path target = path;
    std::error_code error;
    for (int links = 0; std::filesystem::is_symlink(std::filesystem::symlink_status(target, error));
         ++links) {
        // Forty links are followed and a forty-first is refused, which also ends a cycle of links.
        if (links == kMostLinks) {
            return {SaveStatus::CannotCreate,
                    std::make_error_code(std::errc::too_many_symbolic_link_levels).message()};
        }
        const auto next = std::filesystem::read_symlink(target, error);
        if (error) {
            return {SaveStatus::CannotCreate, error.message()};
        }
        // A relative link counts from the link's own folder: /data/now naming old/a leads to
        // /data/old/a.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return file_io_detail::SaveOver(target, bytes);
}

bool IsSpecialFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Links are followed here, and a missing path gives false.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

} // namespace zelmora
