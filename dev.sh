#!/usr/bin/env bash
# Installs what Kanzaro needs on Debian 12, builds it, and starts it or tests it.
#   ./dev.sh run    build and start the program
#   ./dev.sh test   build and run every test through CTest (the web page's in Chromium too)
#   ./dev.sh web    build the web page (build/web/site/kanzaro.html) and its zip
#   ./dev.sh windows  build Qt (once, cached) and Kanzaro for Windows, run every test under Wine
#   ./dev.sh install-ci-tools  install what .ci/run needs besides: clang, clang-format, the benchmarks' tools
set -euo pipefail
cd "$(dirname "$0")"

# groff-base checks the manual pages; bash-completion, zsh and fish run the
# completion scripts; python3 reads the records back and runs the help's
# examples; LibreOffice Calc (headless) opens the CSV and TSV records as a
# spreadsheet user would. Qt's own texts in Japanese come from qt6-translations-l10n; an X
# server (Xvfb) and xprop check the window's icon as a window manager sees it;
# a D-Bus session (dbus-daemon, gdbus of libglib2.0-bin) with the AT-SPI bus
# and registry (at-spi2-core) let a test listen as a screen reader does.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev
          fonts-ipafont-gothic fontconfig groff-base bash-completion zsh fish python3
          qt6-translations-l10n xvfb xauth x11-utils libreoffice-calc-nogui
          dbus-daemon libglib2.0-bin at-spi2-core)

# The web page: Debian's emscripten builds the engine as WebAssembly; the
# page's tests drive Debian's Chromium headless through chromium-driver and
# python3-selenium, and check the engine under Node.js (which emscripten
# brings).
web_packages=(emscripten chromium chromium-driver python3-selenium)

# The cross build: mingw-w64, Wine to run its programs, Debian's qtbase source
# (fetched by apt-get source, which needs dpkg-dev) with the host's Qt tools,
# GoogleTest's source, an X server for the windows platform plugin, and fonts;
# NSIS for the installer, unzip and binutils for the package checks; Qt's
# Japanese translation (platform-independent data of the same Qt version),
# shipped beside the program; xdotool and the Japanese locale's source
# (locales) for the installer driven by keys; LibreOffice Calc for the records.
windows_packages=(g++-mingw-w64-x86-64-posix wine64 fonts-wine dpkg-dev cmake ninja-build
                  qt6-base-dev qt6-base-dev-tools googletest xvfb xauth
                  fonts-ipafont-gothic fonts-dejavu-core nsis unzip binutils qt6-translations-l10n
                  python3 xdotool locales libreoffice-calc-nogui)

# .ci/run's builds besides these: clang with its sanitizer and fuzzer runtime,
# Google Benchmark, GNU time and valgrind for the benchmark scripts, and
# clang-format for .ci/check_format.
ci_packages=(clang libclang-rt-14-dev libbenchmark-dev time valgrind clang-format)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [CMAKE_OPTION...] [-- TARGET...]
build() {
  local werror=OFF options=() targets=()
  [ "${CI:-}" = true ] && werror=ON
  while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift && targets=(--target "$@")
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKANZARO_WERROR="$werror" \
    "${options[@]}" >/dev/null
  cmake --build build "${targets[@]}"
}

# Prints how long a step took, for the README's figures.
timed() {
  local started=$SECONDS
  "$@"
  echo "-- $1: $((SECONDS - started)) s" >&2
}

build_windows() {
  local werror=OFF
  [ "${CI:-}" = true ] && werror=ON
  cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH="$qt_windows" \
    -DKANZARO_WERROR="$werror" >/dev/null
  cmake --build build-win
}

# The windows platform plugin under Wine needs an X display: one Xvfb for the run.
# The Wine server the tests start stays a while for the next program; it is
# ended with the run, while its display is still there.
test_windows() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    status=0
    ctest --test-dir build-win --output-on-failure --timeout 600 -j "$(nproc)" || status=$?
    WINEPREFIX="$PWD/build-win/wine-prefix" /usr/lib/wine/wineserver -k 2>/dev/null
    exit "$status"'
}

# The zip and the installer. The tests make and check them (windows_packages);
# made again only when the programs are newer, as after a run of some tests only.
package_windows() {
  local version base
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-win/CMakeCache.txt)
  base=build-win/kanzaro-$version-win64
  if [ ! -f "$base.zip" ] || [ ! -f "$base.exe" ] || [ build-win/app/kanzaro.exe -nt "$base.exe" ] ||
     [ build-win/app/kanzaro.exe -nt "$base.zip" ]; then
    (cd build-win && cpack -G "ZIP;NSIS" >/dev/null)
  fi
  ls -l "$base.zip" "$base.exe"
}

case "${1:-}" in
  run)
    install_missing "${packages[@]}"
    build
    exec ./build/app/kanzaro
    ;;
  test)
    install_missing "${packages[@]}" "${web_packages[@]}"
    build -DKANZARO_WEB=ON
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
  web)
    install_missing "${packages[@]}" "${web_packages[@]}"
    build -DKANZARO_WEB=ON -- kanzaro_web kanzaro_web_zip
    ls -l build/web/site/kanzaro.html build/kanzaro-web-*.zip
    ;;
  windows)
    install_missing "${windows_packages[@]}"
    qt_windows=$(timed packaging/windows/build_qt.sh)
    timed build_windows
    timed test_windows
    timed package_windows
    ;;
  install-ci-tools)
    install_missing "${ci_packages[@]}"
    ;;
  *)
    echo "usage: $0 run|test|web|windows|install-ci-tools" >&2
    exit 2
    ;;
esac
