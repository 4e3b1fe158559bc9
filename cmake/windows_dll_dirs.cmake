# KANZARO_WINDOWS_DLL_DIRS: where the DLLs of a Windows build are, Qt's bin
# folder first (when the build has the window), then the compiler's runtime
# (libstdc++, libgcc, winpthread): each the folder of the file itself, links
# resolved. The Wine runner puts them on the PATH and the packages copy from
# them what the programs load; a name found in two is taken from the first.
set(KANZARO_WINDOWS_DLL_DIRS)
if(KANZARO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  list(APPEND KANZARO_WINDOWS_DLL_DIRS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
endif()
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(dll_path "${dll_path}" REALPATH)
  get_filename_component(dll_dir "${dll_path}" DIRECTORY)
  list(APPEND KANZARO_WINDOWS_DLL_DIRS "${dll_dir}")
endforeach()
