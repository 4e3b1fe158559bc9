// POSIX reads for the registry file.
#include "registry/bounded_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kanzaro {
namespace {

// Closes the descriptor on every way out.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// What a registry file usually holds fits in the first read.
constexpr std::size_t kFirstRead = 16 * 1024;

}  // namespace

std::optional<std::string> ReadDescriptorAtMost(int fd, std::size_t cap) {
  std::string bytes;
  std::size_t filled = 0;
  // One byte past the cap tells a file of exactly `cap` bytes from a longer one.
  const std::size_t limit = cap + 1;
  while (true) {
    if (filled == bytes.size()) {
      if (filled == limit) return std::nullopt;
      bytes.resize(std::min(limit, std::max(kFirstRead, 2 * filled)));
    }
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;  // EAGAIN among them: a file that would block is unreadable
    }
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

std::optional<std::string> ReadRegularFileAtMost(const std::filesystem::path& path,
                                                 std::size_t cap) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer, and a device
  // file that calls itself regular must not hold the read.
  const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > cap) return std::nullopt;
  return ReadDescriptorAtMost(file.fd(), cap);
}

}  // namespace kanzaro
