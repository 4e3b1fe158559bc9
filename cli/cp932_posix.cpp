// CP932 through iconv. glibc's CP932 is Microsoft's table (0x8160 is U+FF5E),
// the one Windows uses.
#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "cli/cp932.h"

namespace kanzaro::cli {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `text`; at a sequence it cannot convert, appends `replacement`
  // and skips what `skip` says.
  template <typename Skip>
  std::string Convert(std::string_view text, std::string_view replacement, Skip skip) const {
    std::string out;
    if (handle_ == reinterpret_cast<iconv_t>(-1)) return out;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 4096> chunk;
    char* in = const_cast<char*>(text.data());  // iconv's signature; it does not write
    std::size_t in_left = text.size();
    while (in_left > 0) {
      char* dest = chunk.data();
      std::size_t out_left = chunk.size();
      const std::size_t result = iconv(handle_, &in, &in_left, &dest, &out_left);
      out.append(chunk.data(), static_cast<std::size_t>(dest - chunk.data()));
      if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
      // EILSEQ, or EINVAL for a sequence cut off at the end.
      const std::size_t skipped = std::min(in_left, skip(std::string_view(in, in_left)));
      out.append(replacement);
      in += skipped;
      in_left -= skipped;
    }
    return out;
  }

 private:
  iconv_t handle_;
};

std::size_t Utf8SequenceLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= rest.size() || (static_cast<unsigned char>(rest[k]) & 0xC0) != 0x80) return k;
  }
  return length;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text) {
  static const Converter converter("UTF-8", "CP932");
  return converter.Convert(text, "\xEF\xBF\xBD", [](std::string_view) { return std::size_t{1}; });
}

std::string Utf8ToCp932(std::string_view text) {
  static const Converter converter("CP932", "UTF-8");
  return converter.Convert(text, "?", Utf8SequenceLength);
}

}  // namespace kanzaro::cli
