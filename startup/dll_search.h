// Where a program of ours looks for a DLL named without a folder. On Windows
// the standard order also searches the current folder and PATH, where anyone
// who can write there could plant a DLL of a wanted name; after
// RestrictDllSearch() only the program's own folder and System32 are searched.
// Elsewhere there is nothing to restrict (dll_search_posix.cpp).
#pragma once

namespace kanzaro {

// First thing in main(), before anything loads a library; for the whole process.
void RestrictDllSearch();

}  // namespace kanzaro
