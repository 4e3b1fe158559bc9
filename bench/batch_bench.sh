#!/bin/sh
# Throughput and peak memory of kanzaro-convert --batch on generated input,
# then its time against the minimal batch program on index requests, and
# --exact --batch and --format json --batch against --batch on the same requests.
#   bench/batch_bench.sh [path/to/kanzaro-convert] [lines] [path/to/minimal_batch]
# Runs the full size and a tenth of it: equal peak RSS shows memory does not
# grow with the input. Needs /usr/bin/time (Debian package "time").
set -eu

exe=${1:-build/cli/kanzaro-convert}
lines=${2:-1000000}
minimal=${3:-$(dirname "$exe")/../bench/minimal_batch}
runs=${BATCH_BENCH_RUNS:-9}

if [ ! -x /usr/bin/time ]; then
  echo "batch_bench.sh: /usr/bin/time is missing (apt-get install time)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same fourteen pairs three ways: by index, by catalogue name, and as
# expressions and words (inches, sq ft, kgf/cm^2, mPa*s, 気圧, MPa(G)); and
# fourteen pairs with a unit outside the catalogue, converted by definitions.
PAIR_INDICES='0\t4\t5|1\t2\t4|2\t5\t6|3\t1\t4|4\t1\t8|5\t5\t1|6\t2\t1|7\t0\t1|8\t0\t1|9\t6\t1|10\t4\t5|11\t0\t3|4\t14\t9|4\t9\t8'
PAIR_NAMES='length\tin\tft|area\tm2\tft2|volume\tbbl\tUSgal|force\tkgf\tkN|pressure\tkgf/cm2\tkPa|moment\tN.m\tkgf.cm|time\th\tmin|angle\tdeg\trad|density\tg/cm3\tkg/m3|unit-weight\tN/m3\tkgf/m3|viscosity\tcP\tPa.s|kinematic-viscosity\tmm2/s\tm2/h|pressure\tatm\tMPa|pressure\tMPa\tkPa'
PAIR_EXPRESSIONS='length\tinches\tfeet|area\tm^2\tsq ft|volume\tbbls\tgallons|force\tkg重\tキロニュートン|pressure\tkgf/cm^2\tkN/m2|moment\tN m\tkgf*cm|time\thrs\tminutes|angle\tdegrees\tradians|density\tg/mL\tkg/m^3|unit-weight\tN/m^3\tkgf/m^3|viscosity\tmPa*s\tPa-s|kinematic-viscosity\tmm^2/s\tm²/hr|pressure\t気圧\tメガパスカル|pressure\tMPa(G)\tkPa(G)'
PAIR_DEFINITIONS='length\tum\tin|area\thm2\tft2|volume\tL\tUSgal|force\tkip\tkN|pressure\tbar\tMPa|moment\tkN*cm\tkgf.m|time\tms\tmin|angle\tmrad\tdeg|density\tkg/L\tlb/ft3|unit-weight\tkN/m3\tkgf/m3|viscosity\tmPa*min\tPa.s|kinematic-viscosity\tcm2/min\tcSt|pressure\tksi\tMPa|pressure\tTorr\tkPa'

generate_pairs() {
  awk -v n="$1" -v list="$2" 'BEGIN {
    k = split(list, req, "|")
    for (i = 0; i < n; i++) {
      printf "%s\t%d.%03d\n", req[i % k + 1], i % 100000, i % 997
    }
  }'
}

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

# Requests of the twelve factor categories by index, the input the minimal
# program understands.
generate_indices() {
  awk -v n="$1" 'BEGIN {
    split("0\t3\t7|1\t2\t4|2\t5\t6|3\t1\t3|4\t10\t6|5\t6\t2|6\t0\t3|7\t0\t1|" \
          "8\t0\t3|9\t1\t6|10\t4\t5|11\t5\t0|4\t6\t0|0\t0\t7", req, "|")
    for (i = 0; i < n; i++) {
      printf "%s\t%d.%03d\n", req[i % 14 + 1], i % 100000, i % 997
    }
  }'
}

# Wall time of one run in nanoseconds.
wall() {
  start=$(date +%s%N)
  "$@" < "$work/idx.tsv" > /dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

compare() {
  generate_indices "$lines" > "$work/idx.tsv"
  "$exe" --batch < "$work/idx.tsv" > "$work/batch.txt"
  "$minimal" < "$work/idx.tsv" > "$work/minimal.txt"
  "$minimal" --engine-numbers < "$work/idx.tsv" > "$work/numbers.txt"
  for floor in minimal numbers; do
    if ! cmp -s "$work/batch.txt" "$work/$floor.txt"; then
      echo "batch_bench.sh: the minimal program's output ($floor) differs from --batch" >&2
      cmp "$work/batch.txt" "$work/$floor.txt" >&2 || true
      exit 1
    fi
  done
  exact_lines=$("$exe" --exact --batch < "$work/idx.tsv" | grep -vc '^error:' || true)
  if [ "$exact_lines" -ne "$lines" ]; then
    echo "batch_bench.sh: --exact --batch converted $exact_lines of $lines lines" >&2
    exit 1
  fi
  json_lines=$("$exe" --format json --batch < "$work/idx.tsv" | grep -c '"status":"ok"' || true)
  if [ "$json_lines" -ne "$lines" ]; then
    echo "batch_bench.sh: --format json --batch converted $json_lines of $lines lines" >&2
    exit 1
  fi
  # Interleaved runs, so that all of them see the same machine.
  : > "$work/batch.ns"
  : > "$work/minimal.ns"
  : > "$work/numbers.ns"
  : > "$work/exact.ns"
  : > "$work/json.ns"
  i=0
  while [ "$i" -lt "$runs" ]; do
    wall "$exe" --batch >> "$work/batch.ns"
    wall "$minimal" >> "$work/minimal.ns"
    wall "$minimal" --engine-numbers >> "$work/numbers.ns"
    wall "$exe" --exact --batch >> "$work/exact.ns"
    wall "$exe" --format json --batch >> "$work/json.ns"
    i=$((i + 1))
  done
  awk -v n="$lines" -v b="$(median < "$work/batch.ns")" -v m="$(median < "$work/minimal.ns")" \
      -v f="$(median < "$work/numbers.ns")" \
      -v e="$(median < "$work/exact.ns")" -v j="$(median < "$work/json.ns")" \
      -v runs="$runs" 'BEGIN {
    printf "index requests, %d lines, median of %d interleaved runs:\n", n, runs
    printf "  kanzaro-convert --batch          %6.3f s\n", b / 1e9
    printf "  minimal batch program            %6.3f s  (C++ library numbers)\n", m / 1e9
    printf "  minimal --engine-numbers         %6.3f s  (the engine'"'"'s own numbers)\n", f / 1e9
    printf "  kanzaro-convert --exact --batch  %6.3f s\n", e / 1e9
    printf "  kanzaro-convert --format json --batch  %6.3f s\n", j / 1e9
    printf "  --batch / minimal: %.2fx (goal: at most 0.70x)\n", b / m
    printf "  --batch / minimal --engine-numbers: %.2fx\n", b / f
    printf "  --exact --batch / --batch: %.2fx (goal: at most 1.05x)\n", e / b
    printf "  --format json --batch / --batch: %.2fx (goal: at most 1.50x)\n", j / b
  }'
}

# Names against expressions: each request is resolved once and remembered,
# so an expression repeated over every line costs what a name does.
compare_names() {
  generate_pairs "$lines" "$PAIR_INDICES" > "$work/pairs_idx.tsv"
  generate_pairs "$lines" "$PAIR_NAMES" > "$work/pairs_names.tsv"
  generate_pairs "$lines" "$PAIR_EXPRESSIONS" > "$work/pairs_expr.tsv"
  generate_pairs "$lines" "$PAIR_DEFINITIONS"  > "$work/pairs_def.tsv"
  "$exe" --batch < "$work/pairs_names.tsv" > "$work/names.txt"
  "$exe" --batch < "$work/pairs_expr.tsv" > "$work/expr.txt"
  "$minimal" < "$work/pairs_idx.tsv" > "$work/pairs_minimal.txt"
  "$minimal" --names < "$work/pairs_names.tsv" > "$work/pairs_minimal_names.txt"
  if ! cmp -s "$work/names.txt" "$work/expr.txt" || ! cmp -s "$work/names.txt" "$work/pairs_minimal.txt" ||
     ! cmp -s "$work/names.txt" "$work/pairs_minimal_names.txt"; then
    echo "batch_bench.sh: names, expressions and indices of the same pairs differ" >&2
    exit 1
  fi
  def_errors=$("$exe" --batch < "$work/pairs_def.tsv" | grep -c '^error:' || true)
  if [ "$def_errors" -ne 0 ]; then
    echo "batch_bench.sh: $def_errors lines by definitions did not convert" >&2
    exit 1
  fi
  : > "$work/n.ns"; : > "$work/x.ns"; : > "$work/d.ns"; : > "$work/m.ns"; : > "$work/mn.ns"
  i=0
  while [ "$i" -lt "$runs" ]; do
    cp "$work/pairs_names.tsv" "$work/idx.tsv"; wall "$exe" --batch >> "$work/n.ns"
    cp "$work/pairs_expr.tsv" "$work/idx.tsv"; wall "$exe" --batch >> "$work/x.ns"
    cp "$work/pairs_def.tsv" "$work/idx.tsv"; wall "$exe" --batch >> "$work/d.ns"
    cp "$work/pairs_idx.tsv" "$work/idx.tsv"; wall "$minimal" >> "$work/m.ns"
    cp "$work/pairs_names.tsv" "$work/idx.tsv"; wall "$minimal" --names >> "$work/mn.ns"
    i=$((i + 1))
  done
  awk -v n="$lines" -v a="$(median < "$work/n.ns")" -v x="$(median < "$work/x.ns")" \
      -v d="$(median < "$work/d.ns")" -v m="$(median < "$work/m.ns")" \
      -v mn="$(median < "$work/mn.ns")" -v runs="$runs" 'BEGIN {
    printf "the same 14 pairs, %d lines, median of %d interleaved runs:\n", n, runs
    printf "  catalogue names                  %6.3f s\n", a / 1e9
    printf "  expressions and words            %6.3f s\n", x / 1e9
    printf "  sizes by definitions             %6.3f s\n", d / 1e9
    printf "  minimal batch program (indices)  %6.3f s\n", m / 1e9
    printf "  minimal batch program (names)    %6.3f s\n", mn / 1e9
    printf "  names / minimal with names: %.2fx (goal: at most 1.20x); / minimal with indices: %.2fx\n", a / mn, a / m
    printf "  expressions / names: %.2fx, definitions / names: %.2fx (goal: about 1x)\n", x / a, d / a
  }'
}

echo "kanzaro-convert --batch ($exe)"
run "$((lines / 10))"
run "$lines"
if [ -x "$minimal" ]; then
  compare
  compare_names
else
  echo "batch_bench.sh: no minimal batch program at $minimal; ratio skipped" >&2
fi
