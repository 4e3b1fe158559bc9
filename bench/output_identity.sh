#!/bin/bash
# Whether two builds of kanzaro-convert write the same bytes: every case is
# run by both, and standard output, standard error and the status compared.
# For a change meant to leave every output as it was (a faster writer, a new
# buffer); "before" is usually main's build.
#   bench/output_identity.sh path/to/before/kanzaro-convert path/to/after/kanzaro-convert
# Needs python3; takes a few minutes.
set -u

before=$1
after=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
inputs=$work/inputs
python3 "$here/output_identity_inputs.py" "$inputs"

failed=0
cases=0
# check NAME STDIN ARGUMENTS...
check() {
  local name=$1 in=$2
  shift 2
  "$before" "$@" < "$in" > "$work/before.out" 2> "$work/before.err"
  local before_status=$?
  "$after" "$@" < "$in" > "$work/after.out" 2> "$work/after.err"
  local after_status=$?
  cases=$((cases + 1))
  if [ "$before_status" -ne "$after_status" ] || ! cmp -s "$work/before.out" "$work/after.out" ||
     ! cmp -s "$work/before.err" "$work/after.err"; then
    echo "DIFFERENT: $name: status $before_status / $after_status"
    cmp "$work/before.out" "$work/after.out" | head -1
    cmp "$work/before.err" "$work/after.err" | head -1
    failed=1
  fi
}

for input in "$here/../tests/cli/batch_input.tsv" "$inputs/idx.tsv" "$inputs/named.tsv" \
             "$inputs/random.tsv"; do
  for format in plain tsv csv json; do
    check "$(basename "$input") $format" "$input" --batch --format "$format"
    check "$(basename "$input") $format --exact" "$input" --batch --format "$format" --exact
  done
done
for input in "$inputs/random.tsv" "$inputs/named.tsv"; do
  check "$(basename "$input") ja" "$input" --batch --lang ja
  check "$(basename "$input") ja json" "$input" --batch --lang ja --format json
  for style in "--digits 3" "--digits 17" "--digits auto" "--notation sci" \
               "--notation eng --digits 5" "--digits 1 --notation sci"; do
    # shellcheck disable=SC2086
    check "$(basename "$input") $style" "$input" --batch $style
    # shellcheck disable=SC2086
    check "$(basename "$input") $style json" "$input" --batch --format json $style
  done
done
for table in table.tsv table.csv; do
  for format in plain tsv csv json; do
    check "$table header $format" "$inputs/$table" --batch --header --format "$format"
    check "$table header $format --exact --digits 4" "$inputs/$table" --batch --header \
      --format "$format" --exact --digits 4
  done
done
check "csv input without a header" "$inputs/table.csv" --batch --input-format csv --format json
# Arguments reach 100,000 bytes: a line and a record larger than the output block.
long=$(head -c 100000 /dev/zero | tr '\0' 7)
for format in plain tsv csv json; do
  check "column $format" "$inputs/column.txt" --format "$format" length m ft
  check "column identity $format" "$inputs/column.txt" --format "$format" temperature K K
  check "column ja digits $format" "$inputs/column.txt" --format "$format" --lang ja --digits 6 \
    pressure MPa psi
  check "all $format" /dev/null --format "$format" --all length km 1 2.5 abc -0 1e300
  check "all temperature $format" /dev/null --format "$format" --all temperature degC 100 x
  check "all by definition $format" /dev/null --format "$format" --all pressure ksi 1
  check "values $format" /dev/null --format "$format" pressure kgf/cm2 kPa 1 2 abc "" 1e308 \
    "a\"b,c\\d"
  check "values ja $format" /dev/null --format "$format" --lang ja --notation sci length m ft 1 x
  check "long number $format" /dev/null --format "$format" temperature K K 1 "$long" 2
  check "long text $format" /dev/null --format "$format" length m mm 1 "x$long" 2
  check "long identity $format" /dev/null --format "$format" temperature K K 1 "0.$long" 2
  check "long control bytes $format" /dev/null --format "$format" length m mm 1 \
    "$(head -c 30000 /dev/zero | tr '\0' '\001')" 2
done
# A closed pipe: the first line taken, then nobody reads.
for format in plain json; do
  for build in before after; do
    bash -c "\"\$1\" --batch --format $format < \"\$2\" | head -1 > \"\$3.head\"
             echo \"\${PIPESTATUS[@]}\" > \"\$3.status\"" _ "${!build}" "$inputs/idx.tsv" \
      "$work/$build" 2> "$work/$build.pipe.err"
  done
  cases=$((cases + 1))
  for part in head status pipe.err; do
    if ! cmp -s "$work/before.$part" "$work/after.$part"; then
      echo "DIFFERENT: closed pipe, $format: $part"
      failed=1
    fi
  done
done
if [ "$failed" -eq 0 ]; then
  echo "output_identity.sh: $cases cases, the same bytes and statuses"
else
  echo "output_identity.sh: $cases cases, some differ" >&2
fi
exit "$failed"
