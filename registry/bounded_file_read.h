// Reading a whole small file from a path that nothing vouches for: opened
// once, checked on the open descriptor, never blocking, never more than a cap.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kanzaro {

// The whole of the regular file at `path` (symbolic links followed), or
// nullopt when there is none, it cannot be read, a read would block, or it
// holds more than `cap` bytes.
std::optional<std::string> ReadRegularFileAtMost(const std::filesystem::path& path,
                                                 std::size_t cap);

// Everything `fd` yields up to its end, or nullopt when a read fails or would
// block, or when more than `cap` bytes come. Does not close `fd`.
std::optional<std::string> ReadDescriptorAtMost(int fd, std::size_t cap);

}  // namespace kanzaro
