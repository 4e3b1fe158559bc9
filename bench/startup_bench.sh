#!/usr/bin/env bash
# Start-up cost of the kanzaro window on this machine: time from process start
# to the window's first paint, and peak resident memory, as medians over
# interleaved runs, next to a bare Qt window (QApplication and one empty
# widget; the goal is at most 1.2 times its figures) and next to that window
# with one line of Japanese text.
#   bench/startup_bench.sh BUILD_DIR [RUNS]
#   bench/startup_bench.sh --wine WINDOWS_BUILD_DIR [RUNS]
# BUILD_DIR is a build with tests or benchmarks, whose bench/startup holds the
# startup_* programs (ninja bench_startup runs this). QT_QPA_PLATFORM defaults
# to offscreen. With --wine the Windows build's programs run under Wine
# through the build's wine-run, on the X display of DISPLAY (Qt's windows
# platform); the peak memory is then that of the Wine process that runs the
# program.
set -euo pipefail

wine=false
if [ "${1:-}" = --wine ]; then
  wine=true
  shift
fi
if [ $# -lt 1 ]; then
  echo "usage: $0 [--wine] BUILD_DIR [RUNS]" >&2
  exit 2
fi
dir=$1/bench/startup
runs=${2:-40}
programs=(startup_bare_window startup_label_window startup_kanzaro_window)
if $wine; then
  runner=("$1/wine-run")
  unset QT_QPA_PLATFORM  # Qt for Windows has its own platform
  suffix=.exe
  platform="windows, under Wine"
  [ -x "${runner[0]}" ] || { echo "${runner[0]} is missing: a Windows build with tests has it" >&2; exit 2; }
  [ -n "${DISPLAY:-}" ] || { echo "--wine needs an X display (DISPLAY)" >&2; exit 2; }
else
  runner=()
  suffix=
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
  platform="QT_QPA_PLATFORM=$QT_QPA_PLATFORM"
fi
for p in "${programs[@]}"; do
  [ -x "$dir/$p$suffix" ] || { echo "$dir/$p$suffix is missing" >&2; exit 2; }
done

rss_file=$(mktemp)
samples=$(mktemp)
trap 'rm -f "$rss_file" "$samples"' EXIT

# Appends "<program> <microseconds to the first paint> <peak RSS in KiB>".
run_once() {
  local start shown
  start=$EPOCHREALTIME
  # A program that never paints (Wine on a loaded machine has hung so) ends
  # the run instead of holding it.
  shown=$(timeout 120 /usr/bin/time -f '%M' -o "$rss_file" "${runner[@]}" "$dir/$1$suffix" \
            2>/dev/null | tr -d '\r' | sed -n 's/^shown_us=//p')
  [ -n "$shown" ] || { echo "$1 printed no shown_us line within 120 s" >&2; exit 1; }
  echo "$1 $((shown - ${start/./})) $(tail -n 1 "$rss_file")"
}

for p in "${programs[@]}"; do run_once "$p" >/dev/null; done  # warm the caches
for ((i = 0; i < runs; i++)); do
  for p in "${programs[@]}"; do run_once "$p" >>"$samples"; done
done

awk -v runs="$runs" -v platform="$platform" '
  function sort_into(list, n, sorted,    i, j, t) {
    for (i = 1; i <= n; i++) sorted[i] = list[i]
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
        t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
      }
  }
  function median(list, n,    sorted) {
    sort_into(list, n, sorted)
    return (n % 2) ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  # From the first quartile to the third: how far runs of one program differ.
  function spread(list, n,    sorted) {
    sort_into(list, n, sorted)
    return sorted[int(3 * (n - 1) / 4) + 1] - sorted[int((n - 1) / 4) + 1]
  }
  { n[$1]++; us[$1, n[$1]] = $2; kib[$1, n[$1]] = $3 }
  END {
    split("startup_bare_window startup_label_window startup_kanzaro_window", names, " ")
    split("bare Qt window|window + 1 label|kanzaro window", labels, "|")
    for (k = 1; k <= 3; k++) {
      p = names[k]
      for (i = 1; i <= n[p]; i++) { a[i] = us[p, i]; b[i] = kib[p, i] }
      t[k] = median(a, n[p]) / 1000; m[k] = median(b, n[p]) / 1024
      ts[k] = spread(a, n[p]) / 1000; ms[k] = spread(b, n[p]) / 1024
    }
    printf "start-up to first paint, median of %d interleaved runs (%s)\n", runs, platform
    printf "%-28s %10s %8s %15s %8s\n", "", "time (ms)", "spread", "peak RSS (MiB)", "spread"
    for (k = 1; k <= 3; k++)
      printf "%-28s %10.1f %8.1f %15.1f %8.2f\n", labels[k], t[k], ts[k], m[k], ms[k]
    printf "(spread: from the first quartile of the runs to the third)\n"
    printf "%-28s %10.2f %8s %15.2f %8s   goal: at most 1.20 %s\n", "kanzaro / bare window",
           t[3] / t[1], "", m[3] / m[1], "",
           (t[3] <= 1.2 * t[1] && m[3] <= 1.2 * m[1]) ? "(met)" : "(not met)"
    printf "%-28s %10.2f %8s %15.2f %8s   goal: at most 1.00 and 1.05 %s\n",
           "kanzaro / window + 1 label", t[3] / t[2], "", m[3] / m[2], "",
           (t[3] <= t[2] && m[3] <= 1.05 * m[2]) ? "(met)" : "(not met)"
  }' "$samples"
