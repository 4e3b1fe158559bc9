#!/bin/sh
# Instructions per conversion of ConvertUnits, of the physical floor (bare
# std::from_chars, one multiplication, std::to_chars: what a user's own
# program with the C++ library costs) and of the number floor (the engine's
# own ReadNumber, one multiplication, WriteNumber), counted by callgrind over
# the same cases, and their ratios; then the exact factors against the listed
# ones, through ConvertUnits (each result its own string) and through
# AppendConvertedText into one reused line, as kanzaro-convert converts.
#   bench/instruction_bench.sh [path/to/instruction_driver] [rounds]
# Needs valgrind.
set -eu

driver=${1:-build-bench/bench/instruction_driver}
rounds=${2:-2000}

if ! command -v valgrind > /dev/null; then
  echo "instruction_bench.sh: valgrind is missing (apt-get install valgrind)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions executed inside the given function and everything it calls.
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" --toggle-collect="$2" \
    "$driver" "$1" "$rounds" > "$work/conversions" 2> "$work/log"
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/log"
}

convert=$(count convert '*RunConvertUnits*')
physical=$(count physical '*RunPhysicalFloor*')
number=$(count number '*RunNumberFloor*')
convert_exact=$(count convert-exact '*RunConvertUnits*')
append=$(count append '*RunAppendConvertedText*')
append_exact=$(count append-exact '*RunAppendConvertedText*')
conversions=$(cat "$work/conversions")
awk -v c="$convert" -v p="$physical" -v f="$number" -v ce="$convert_exact" -v a="$append" -v ae="$append_exact" \
    -v n="$conversions" 'BEGIN {
  printf "%d conversions\n", n
  printf "ConvertUnits:   %12d instructions, %6.1f a conversion\n", c, c / n
  printf "physical floor: %12d instructions, %6.1f a conversion\n", p, p / n
  printf "number floor:   %12d instructions, %6.1f a conversion\n", f, f / n
  printf "ConvertUnits / physical floor: %.3fx (goal: at most 0.5x)\n", c / p
  printf "ConvertUnits / number floor: %.3fx\n", c / f
  printf "number floor / physical floor: %.3fx\n", f / p
  printf "ConvertUnits, exact / listed factors: %.3fx (%.1f / %.1f a conversion)\n", ce / c, ce / n, c / n
  printf "AppendConvertedText, exact / listed factors: %.3fx (%.1f / %.1f a conversion; goal: at most 1.05x)\n", ae / a, ae / n, a / n
}'
