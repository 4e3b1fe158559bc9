# Cross-builds for 64-bit Windows with Debian's mingw-w64 compilers. The posix
# variants carry the threading model std::thread and std::mutex need.
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DCMAKE_PREFIX_PATH=<Qt for Windows>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kanzaro_mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kanzaro_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kanzaro_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${kanzaro_mingw_triple}-windres)

# Headers, libraries and CMake packages come from the mingw tree and from the
# prefixes given on the command line (Qt, GoogleTest), never from the host;
# programs run during the build (moc, uic) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${kanzaro_mingw_triple} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows runs the host's moc, rcc and uic (Debian's qt6-base-dev-tools).
if(NOT DEFINED QT_HOST_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "Where the host's Qt tools are")
endif()
