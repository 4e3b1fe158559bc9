// Parses registry export files line by line; nothing in them is trusted.
#include "registry/registry_export_reader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/ascii.h"
#include "text/utf8.h"

namespace kanzaro {
namespace {

constexpr std::string_view kHeaderVersion5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view kHeaderRegedit4 = "REGEDIT4";

struct RootName {
  std::string_view name;
  RegistryRoot root;
};
constexpr std::array<RootName, 5> kRootNames{{
    {"HKEY_CLASSES_ROOT", RegistryRoot::kClassesRoot},
    {"HKEY_CURRENT_USER", RegistryRoot::kCurrentUser},
    {"HKEY_LOCAL_MACHINE", RegistryRoot::kLocalMachine},
    {"HKEY_USERS", RegistryRoot::kUsers},
    {"HKEY_CURRENT_CONFIG", RegistryRoot::kCurrentConfig},
}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Removes `prefix` (any case) from the front of `text`.
bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
  if (text.size() < prefix.size() ||
      !text::EqualsAsciiIgnoringCase(text.substr(0, prefix.size()), prefix)) {
    return false;
  }
  text.remove_prefix(prefix.size());
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = text::AsciiLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// 1 to 8 hex digits and nothing else.
std::optional<std::uint32_t> ParseHexNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t number = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    number = (number << 4) | static_cast<std::uint32_t>(digit);
  }
  return number;
}

// "01,ff,7" with blanks around the bytes and an optional trailing comma.
std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view list) {
  std::vector<std::uint8_t> bytes;
  list = Trimmed(list);
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view token = Trimmed(list.substr(0, comma));
    if (token.empty() || token.size() > 2) return std::nullopt;
    const std::optional<std::uint32_t> byte = ParseHexNumber(token);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*byte));
    if (comma == std::string_view::npos) break;
    list = Trimmed(list.substr(comma + 1));
  }
  return bytes;
}

// UTF-16LE to UTF-8; a stray surrogate becomes U+FFFD, an odd last byte is
// dropped.
std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const auto unit_at = [&](std::size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char16_t unit = unit_at(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char16_t low = unit_at(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        text::AppendUtf8(out,
                         0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    text::AppendUtf8(out,
                     (unit >= 0xD800 && unit <= 0xDFFF) ? U'\uFFFD' : static_cast<char32_t>(unit));
  }
  return out;
}

// The file as UTF-8 text, whatever its byte-order mark said: a view of
// `file_bytes`, or of `storage` when the file had to be converted.
std::string_view Utf8Text(std::string_view file_bytes, std::string& storage) {
  if (file_bytes.starts_with("\xFF\xFE")) {
    storage = Utf16LeToUtf8(file_bytes.substr(2));
    return storage;
  }
  if (file_bytes.starts_with("\xEF\xBB\xBF")) file_bytes.remove_prefix(3);
  return file_bytes;
}

// The lines of a text, one at a time, without their line ends: one pass over
// the text and nothing kept. A text has at least one line, and a final line
// end is followed by an empty line.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}

  bool HasNext() const { return !ended_; }

  // Only while HasNext().
  std::string_view Next() {
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      ended_ = true;
      rest_ = {};
    } else {
      rest_.remove_prefix(end + 1);
    }
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
  }

  // The line Next() would return, left in place.
  std::string_view Peek() const {
    Lines ahead = *this;
    return ahead.Next();
  }

 private:
  std::string_view rest_;
  bool ended_ = false;
};

// A quoted text at the front of `text`, unescaped; `text` is left after the
// closing quote. Only \\ and \" are escapes.
std::optional<std::string> ConsumeQuoted(std::string_view& text) {
  if (!text.starts_with('"')) return std::nullopt;
  std::string unquoted;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      text.remove_prefix(i + 1);
      return unquoted;
    }
    if (c == '\\') {
      if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"')) return std::nullopt;
      unquoted += text[++i];
    } else {
      unquoted += c;
    }
  }
  return std::nullopt;
}

// What the right-hand side of a value line asks for.
struct ValueData {
  bool delete_value = false;
  RegistryValue value;
};

std::optional<ValueData> ParseData(std::string_view data, bool unicode_file) {
  if (data == "-") return ValueData{true, {}};
  if (data.starts_with('"')) {
    std::optional<std::string> text = ConsumeQuoted(data);
    if (!text || !data.empty()) return std::nullopt;
    return ValueData{false, TextValue(*text)};
  }
  if (ConsumePrefix(data, "dword:")) {
    const std::optional<std::uint32_t> number = ParseHexNumber(data);
    if (!number) return std::nullopt;
    return ValueData{false, DwordValue(*number)};
  }
  std::uint32_t type = kRegBinary;
  if (ConsumePrefix(data, "hex(")) {
    const std::size_t close = data.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    const std::optional<std::uint32_t> code = ParseHexNumber(data.substr(0, close));
    if (!code) return std::nullopt;
    type = *code;
    data.remove_prefix(close + 1);
    if (!ConsumePrefix(data, ":")) return std::nullopt;
  } else if (!ConsumePrefix(data, "hex:")) {
    return std::nullopt;
  }
  std::optional<std::vector<std::uint8_t>> bytes = ParseHexBytes(data);
  if (!bytes) return std::nullopt;
  // Version 5 files hold texts in UTF-16; the ANSI functions hand them out
  // in the local 8-bit encoding.
  const bool text_type = type == kRegSz || type == kRegExpandSz || type == kRegMultiSz;
  if (unicode_file && text_type && bytes->size() % 2 == 0) {
    const std::string text = Utf16LeToUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    bytes->assign(text.begin(), text.end());
  }
  return ValueData{false, RegistryValue{type, std::move(*bytes)}};
}

struct Section {
  RegistryRoot root;
  std::string key_path;
};

// "[HKEY_...\path]" or "[-HKEY_...\path]"; nullopt when unreadable.
std::optional<std::pair<Section, bool>> ParseSection(std::string_view line) {
  if (!line.ends_with(']')) return std::nullopt;
  std::string_view inner = line.substr(1, line.size() - 2);
  const bool deletion = inner.starts_with('-');
  if (deletion) inner.remove_prefix(1);
  const std::size_t separator = inner.find('\\');
  const std::string_view root_name = inner.substr(0, separator);
  const std::string_view key_path =
      separator == std::string_view::npos ? std::string_view() : inner.substr(separator + 1);
  for (const RootName& known : kRootNames) {
    if (text::EqualsAsciiIgnoringCase(root_name, known.name)) {
      return std::pair{Section{known.root, std::string(key_path)}, deletion};
    }
  }
  return std::nullopt;
}

void ReadValueLine(std::string_view line, const Section& section, bool unicode_file,
                   MemoryRegistryStore& store) {
  std::string name;
  if (line.starts_with('@')) {
    line.remove_prefix(1);
  } else {
    std::optional<std::string> quoted = ConsumeQuoted(line);
    if (!quoted) return;
    name = std::move(*quoted);
  }
  line = Trimmed(line);
  if (!line.starts_with('=')) return;
  const std::optional<ValueData> data = ParseData(Trimmed(line.substr(1)), unicode_file);
  if (!data) return;
  if (data->delete_value) {
    store.DeleteValue(section.root, section.key_path, name);
  } else {
    store.SetValue(section.root, section.key_path, name, data->value);
  }
}

}  // namespace

bool ReadRegistryExport(std::string_view file_bytes, MemoryRegistryStore& store) {
  std::string converted;
  Lines lines(Utf8Text(file_bytes, converted));
  const std::string_view header = Trimmed(lines.Next());
  const bool unicode_file = header == kHeaderVersion5;
  if (!unicode_file && header != kHeaderRegedit4) return false;

  std::optional<Section> section;  // none before the first section and after a bad one
  std::string joined;              // a value continued over several lines
  // A broken continuation must not swallow the next section.
  const auto continued = [&lines](std::string_view text) {
    return text.ends_with('\\') && lines.HasNext() && !Trimmed(lines.Peek()).starts_with('[');
  };
  while (lines.HasNext()) {
    std::string_view line = Trimmed(lines.Next());
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      section.reset();
      const auto parsed = ParseSection(line);
      if (!parsed) continue;
      const auto& [new_section, deletion] = *parsed;
      if (deletion) {
        store.DeleteKey(new_section.root, new_section.key_path);
      } else {
        section = new_section;
      }
      continue;
    }
    if (continued(line)) {
      joined.assign(line);
      while (continued(joined)) {
        joined.pop_back();
        joined += Trimmed(lines.Next());
      }
      line = joined;
    }
    if (section) ReadValueLine(line, *section, unicode_file, store);
  }
  return true;
}

}  // namespace kanzaro
