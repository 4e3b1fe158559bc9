#!/usr/bin/env bash
# Builds the part of Qt that Kanzaro needs for 64-bit Windows, from Debian's own
# qt6-base source, with the project's mingw-w64 toolchain and Debian's host tools
# (moc, rcc, uic) from qt6-base-dev-tools.
#
#   packaging/windows/build_qt.sh            build unless cached; prints the prefix last
#   packaging/windows/build_qt.sh --prefix   print where the build is (or will be) cached
#
# The result goes to ${XDG_CACHE_HOME:-$HOME/.cache}/kanzaro/qt-<version>-mingw-w64-<key>,
# <key> standing for the configure options and the toolchain. A prefix counts as
# complete only once .kanzaro-complete exists in it; that file is written last.
# KANZARO_JOBS sets the build's parallelism (default: every core).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../cmake/mingw-w64-x86_64.cmake
marker=.kanzaro-complete

# Debian's host tools must be the same Qt version as the source built here.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) || {
  echo "build_qt.sh: qt6-base-dev-tools is not installed (its moc, rcc and uic are needed)" >&2
  exit 1
}
qt_version=${host_version%%+*}

# Only Core, Gui, Widgets and Test; the windows and offscreen platform plugins and
# the Windows styles come with Gui and Widgets. Debian's source has no wintab, so
# no tablet events. OpenGL stays dynamic: without it the windows plugin does not build.
# Qt 6.4 builds its DirectWrite 3 font database only with Direct2D, yet the windows
# plugin asks for it whenever the headers have it: both go (the GDI one is the default).
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_pkg_config=OFF
  -DINPUT_opengl=dynamic
  -DFEATURE_tabletevent=OFF
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_directwrite3=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_zstd=OFF
)

key=$( { echo "$host_version"; printf '%s\n' "${qt_options[@]}"; cat "$toolchain"
         x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-10)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kanzaro
prefix=$cache/qt-$qt_version-mingw-w64-$key

if [ "${1:-}" = --prefix ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/$marker" ]; then
  echo "Qt $qt_version for Windows: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

progress() { printf '[build_qt %s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }
started=$(date +%s)
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"

# apt gets a deb-src entry of its own through its options; the system's sources,
# lists and caches are left as they are.
progress "fetching qt6-base $host_version source through apt"
cat >"$work/apt/sources.list" <<'SOURCES'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
SOURCES
apt_options=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/parts"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o "Debug::NoLocking=true"
  -o "APT::Sandbox::User=$(id -un)"
)
fetch_failed() {
  echo "build_qt.sh: could not fetch the qt6-base $host_version source from deb.debian.org" >&2
  echo "  (apt-get source needs network access and dpkg-dev; see $work/fetch.log)" >&2
  exit 1
}
(
  cd "$work"
  apt-get "${apt_options[@]}" update -q &&
    apt-get "${apt_options[@]}" source -q "qt6-base=$host_version"
) >"$work/fetch.log" 2>&1 || fetch_failed
source_dir=$(find "$work" -maxdepth 1 -type d -name "qt6-base-*" | head -1)
[ -n "$source_dir" ] && [ -f "$source_dir/CMakeLists.txt" ] || fetch_failed

progress "configuring ($source_dir)"
mkdir -p "$work/build"
PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" >"$work/configure.log" 2>&1 || {
  tail -40 "$work/configure.log" >&2
  echo "build_qt.sh: configuring Qt failed; the whole log is $work/configure.log" >&2
  exit 1
}

jobs=${KANZARO_JOBS:-$(nproc)}
progress "building with $jobs jobs"
# Ninja's one-line status ([done/total]) shows how far the build has come.
cmake --build "$work/build" --parallel "$jobs" 2>&1 | tee "$work/build.log" |
  awk '/^\[[0-9]+\/[0-9]+\]/ { split(substr($1, 2), n, "/"); step = int(n[2] / 20) + 1
                              if (n[1] % step == 0 || n[1] == n[2]) { print "  " $1 > "/dev/stderr" } }
       /error:|FAILED/ { print > "/dev/stderr" }'
[ "${PIPESTATUS[0]}" -eq 0 ] || {
  echo "build_qt.sh: building Qt failed; the whole log is $work/build.log" >&2
  exit 1
}

progress "installing to $prefix"
# The packages say where this Qt came from and ship its licences from the
# build machine (packaging/windows/CMakeLists.txt), not from here.
cmake --install "$work/build" >"$work/install.log" 2>&1

rm -rf "$work"
date -u +%Y-%m-%dT%H:%M:%SZ >"$prefix/$marker"
progress "done in $(( $(date +%s) - started )) s"
echo "$prefix"
