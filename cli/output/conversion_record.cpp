// Conversion lines and records.
#include "cli/output/conversion_record.h"

#include <cstring>
#include <utility>
#include <vector>

#include "cli/output/record_writer.h"

namespace kanzaro::cli {
namespace {

// The JSON text around the values, made from kConversionFields: piece I
// opens value I (`{"category":"`, then `","from":"` and so on), the last one
// closes the record (`"}`).
constexpr std::size_t kJsonPieces = kConversionFields.size() + 1;

constexpr std::size_t JsonFrameBytes() {
  std::size_t bytes = 2;  // "}
  for (std::size_t i = 0; i < kConversionFields.size(); ++i) {
    bytes += (i == 0 ? 2 : 3) + kConversionFields[i].size() + 3;
  }
  return bytes;
}

struct JsonFrame {
  std::array<char, JsonFrameBytes()> text{};
  std::array<std::size_t, kJsonPieces + 1> starts{};  // piece I is [starts[I], starts[I + 1])
};

constexpr JsonFrame MakeJsonFrame() {
  JsonFrame frame;
  std::size_t at = 0;
  const auto put = [&](std::string_view text) {
    for (const char c : text) frame.text[at++] = c;
  };
  for (std::size_t i = 0; i < kConversionFields.size(); ++i) {
    frame.starts[i] = at;
    put(i == 0 ? "{\"" : "\",\"");
    put(kConversionFields[i]);
    put("\":\"");
  }
  frame.starts[kConversionFields.size()] = at;
  put("\"}");
  frame.starts[kJsonPieces] = at;
  return frame;
}

constexpr JsonFrame kJsonFrame = MakeJsonFrame();
static_assert(kJsonFrame.starts[kJsonPieces] == kJsonFrame.text.size());

// Each piece one copy of a size known when compiling.
template <std::size_t I>
char* PutJsonPiece(char* at) {
  constexpr std::size_t kSize = kJsonFrame.starts[I + 1] - kJsonFrame.starts[I];
  std::memcpy(at, kJsonFrame.text.data() + kJsonFrame.starts[I], kSize);
  return at + kSize;
}

// The values are mostly a few bytes: two overlapping copies of a fixed size
// are quicker than a call of memcpy.
char* Put(char* at, std::string_view text) {
  const char* const from = text.data();
  const std::size_t size = text.size();
  if (size >= 8 && size <= 16) {
    std::memcpy(at, from, 8);
    std::memcpy(at + size - 8, from + size - 8, 8);
  } else if (size >= 4 && size < 8) {
    std::memcpy(at, from, 4);
    std::memcpy(at + size - 4, from + size - 4, 4);
  } else if (size > 16) {
    std::memcpy(at, from, size);
  } else {
    for (std::size_t i = 0; i < size; ++i) at[i] = from[i];
  }
  return at + size;
}

using ConversionValues = std::array<std::string_view, kConversionFields.size()>;

template <std::size_t... I>
void PutJsonRecord(char* at, const ConversionValues& values, std::index_sequence<I...>) {
  ((at = Put(PutJsonPiece<I>(at), values[I])), ...);
  PutJsonPiece<kConversionFields.size()>(at);
}

// A record that needs no escaping written straight into the block, its size
// known up front, where the general writer appends piece by piece.
void AppendPlainJsonRecord(const ConversionValues& values, OutputBlock& out) {
  std::size_t size = kJsonFrame.text.size();
  for (const std::string_view value : values) size += value.size();
  char* const at = out.Room(size);
  PutJsonRecord(at, values, std::make_index_sequence<kConversionFields.size()>());
  out.Commit(at + size);
}

template <std::size_t... I>
std::array<RecordField, sizeof...(I)> NamedFields(const ConversionValues& values,
                                                  std::index_sequence<I...>) {
  return {RecordField{kConversionFields[I], values[I]}...};
}

}  // namespace

void AppendResultLine(OutputFormat format, const RequestEcho& echo, std::string_view outcome,
                      bool converted, OutputBlock& out) {
  if (format == OutputFormat::kPlain) {
    out += outcome;
    if (converted && !echo.plain_unit.empty()) {
      out += ' ';
      out += echo.plain_unit;
    }
    return;
  }
  constexpr std::string_view kErrorPrefix = "error: ";
  constexpr std::string_view kOk = "ok";
  constexpr std::string_view kError = "error";
  std::string_view result = outcome;
  std::string_view message;
  if (!converted) {
    result = {};
    message = outcome.starts_with(kErrorPrefix) ? outcome.substr(kErrorPrefix.size()) : outcome;
  }
  const ConversionValues values = {echo.category, echo.from,  echo.to,
                                   echo.value,    result,     converted ? kOk : kError,
                                   message,       echo.basis, echo.reference};
  // The result and the status are the program's own number text and words.
  if (format == OutputFormat::kJson && echo.passed_through.empty() &&
      (echo.digit_names || (NeedsNoEscaping(echo.category) && NeedsNoEscaping(echo.from) &&
                            NeedsNoEscaping(echo.to))) &&
      NeedsNoEscaping(echo.value) && NeedsNoEscaping(message)) {
    AppendPlainJsonRecord(values, out);
    return;
  }
  const auto fields = NamedFields(values, std::make_index_sequence<kConversionFields.size()>());
  if (echo.passed_through.empty()) {
    AppendRecord(format, fields, out);
    return;
  }
  std::vector<RecordField> all(fields.begin(), fields.end());
  all.insert(all.end(), echo.passed_through.begin(), echo.passed_through.end());
  AppendRecord(format, all, out);
}

}  // namespace kanzaro::cli
