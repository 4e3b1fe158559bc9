// Reader of the Windows registry export format (.reg files), the form in
// which the registry is described where there is no Windows registry.
#pragma once

#include <string_view>

#include "registry/memory_registry_store.h"

namespace kanzaro {

// Reads the export in `file_bytes` into `store`: "Windows Registry Editor
// Version 5.00" or "REGEDIT4" on the first line, in UTF-8 (with or without a
// byte-order mark) or in UTF-16LE with its byte-order mark. Understands
// [key] and [-key] sections, "name"= and @= values holding "text" (escapes:
// a doubled backslash and backslash-quote), dword:, hex: and hex(N): data
// (continued over lines that end in a backslash), "name"=- deletions and ;
// comments. A line it cannot read is skipped.
// Returns false, leaving `store` as it was, when the header is missing.
bool ReadRegistryExport(std::string_view file_bytes, MemoryRegistryStore& store);

}  // namespace kanzaro
