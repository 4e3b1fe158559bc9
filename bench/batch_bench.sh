#!/bin/sh
# Throughput and peak memory of kanzaro-convert --batch on generated input.
#   bench/batch_bench.sh [path/to/kanzaro-convert] [lines]
# Runs the full size and a tenth of it: equal peak RSS shows memory does not
# grow with the input. Needs /usr/bin/time (Debian package "time").
set -eu

exe=${1:-build/cli/kanzaro-convert}
lines=${2:-1000000}

if [ ! -x /usr/bin/time ]; then
  echo "batch_bench.sh: /usr/bin/time is missing (apt-get install time)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Requests from every category, spelt by ASCII name, display text and index,
# with values that change on every line.
generate() {
  awk -v n="$1" 'BEGIN {
    split("length\tkm\tmile|面積\tm2\tft2|volume\tbbl\tUSgal|force\tkgf\tN|" \
          "pressure\tlbf/in2\tkPa|moment\tkN.m\tkgf･m|6\t0\t3|angle\tdeg\trad|" \
          "density\tg/cm3\tlb/ft3|unit-weight\tkgf/m3\tN/m3|粘度\tcP\tPa.s|" \
          "kinematic-viscosity\tcSt\tm2/s|temperature\tK\tdegC|12\t0\t1", req, "|")
    for (i = 0; i < n; i++) {
      printf "%s\t%d.%03d\n", req[i % 14 + 1], i % 100000, i % 997
    }
  }'
}

run() {
  count=$1
  generate "$count" > "$work/in.tsv"
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/time.txt" "$exe" --batch < "$work/in.tsv" > "$work/out.txt"
  end=$(date +%s%N)
  out_lines=$(wc -l < "$work/out.txt")
  if [ "$out_lines" -ne "$count" ]; then
    echo "batch_bench.sh: $out_lines output lines for $count input lines" >&2
    exit 1
  fi
  if grep -q '^error:' "$work/out.txt"; then
    echo "batch_bench.sh: unexpected error lines:" >&2
    grep -m 3 '^error:' "$work/out.txt" >&2
    exit 1
  fi
  # Wall time from date(1): time(1) reports it only to 10 ms.
  awk -v n="$count" -v bytes="$(wc -c < "$work/in.tsv")" -v ns="$((end - start))" '
    BEGIN { s = ns / 1e9 }
    /Maximum resident set size/ { rss = $NF }
    END {
      printf "%9d lines (%5.1f MB): %6.3f s, %10.0f lines/s, peak RSS %6.1f MB\n",
             n, bytes / 1e6, s, (s > 0 ? n / s : 0), rss / 1024
    }' "$work/time.txt"
}

echo "kanzaro-convert --batch ($exe)"
run "$((lines / 10))"
run "$lines"
