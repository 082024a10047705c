#include "model/file_io_shared.h"

#include <atomic>
#include <chrono>
#include <system_error>

namespace zelmora {

namespace file_io_detail {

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
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        return file_io_detail::SaveOver(path, bytes);
    }
    const auto resolved = std::filesystem::weakly_canonical(path, error);
    if (error) {
        return {SaveStatus::CannotCreate, error.message()};
    }
    return file_io_detail::SaveOver(resolved, bytes);
}

} // namespace zelmora
