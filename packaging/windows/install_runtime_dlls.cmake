# Run by `cmake --install`: copies into the install folder every DLL that the
# programs and the Qt plugins load, directly or through another DLL, and that
# the build supplies. DLLs found in none of kanzaro_dll_dirs belong to Windows.
#   kanzaro_programs, kanzaro_plugins   the .exe and plugin files to follow
#   kanzaro_dll_dirs                    where the DLLs of the build are
#   kanzaro_objdump                     mingw objdump, which reads the imports
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${kanzaro_objdump})

file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${kanzaro_programs}
  MODULES ${kanzaro_plugins}
  DIRECTORIES ${kanzaro_dll_dirs}
  RESOLVED_DEPENDENCIES_VAR dlls
  UNRESOLVED_DEPENDENCIES_VAR windows_dlls)
list(SORT dlls)
list(SORT windows_dlls)
message(STATUS "Windows' own DLLs, not shipped: ${windows_dlls}")
file(INSTALL ${dlls} DESTINATION "${CMAKE_INSTALL_PREFIX}" FOLLOW_SYMLINK_CHAIN)
