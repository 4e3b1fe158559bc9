# Turns the TSV of `kanzaro-convert --audit` into docs/factor-audit.md: a
# summary per category, then every pair. Run with LC_ALL=C, so numbers read
# with "." whatever the user's locale.
BEGIN { FS = "\t" }

NR == 1 {
  if ($0 != "category\tfrom\tto\tlisted\texact\tdeviation") {
    print "factor_audit_report.awk: unexpected header: " $0 > "/dev/stderr"
    failed = 1
    exit 1
  }
  next
}

{
  category = $1
  if (!(category in pairs)) order[++categories] = category
  pairs[category]++
  rows[++row_count] = "| " $1 " | " $2 " | " $3 " | " $4 " | " $5 " | " $6 " |"

  # Recomputed from the two factors, which read back exactly, rather than from
  # the rounded deviation text.
  listed = $4 + 0
  exact = $5 + 0
  deviation = (listed - exact) / exact
  if (deviation < 0) deviation = -deviation
  if (listed == exact) exact_count[category]++
  if (deviation > 1e-9) over_1e9[category]++
  if (deviation > 1e-6) over_1e6[category]++
  if (deviation > 1e-4) over_1e4[category]++
  if (!(category in worst) || deviation > worst[category]) {
    worst[category] = deviation
    worst_pair[category] = $2 " → " $3
    worst_text[category] = $6
  }
}

function count(table, key) { return (key in table) ? table[key] : 0 }

END {
  if (failed) exit 1
  print "# Factor audit"
  print ""
  print "<!-- Generated from `kanzaro-convert --audit` by the `factor_audit` build target; do not edit. -->"
  print ""
  print "For every ordered pair of units in the twelve categories that convert by a"
  print "factor: the factor as its table lists it (the shortest text that reads back as"
  print "the table's double), the exact ratio of the two units' definitions rounded"
  print "once to the nearest double (written the same way, so 0.3048 and not"
  print "0.30480000000000002), and the deviation of the listed factor,"
  print "(listed − exact) / exact."
  print ""
  print "The window, and `kanzaro-convert` without `--exact`, convert with the listed"
  print "factors; `kanzaro-convert --exact` converts with the exact ones, and"
  print "`kanzaro-convert --explain CATEGORY FROM TO` shows one pair with its mirror,"
  print "the exact ratio itself, the digits a result can be trusted to and the two"
  print "definitions."
  print ""
  print "## Summary"
  print ""
  print "Counts of pairs whose listed factor is exact (the same double), and whose"
  print "deviation is larger in magnitude than 1e-9, 1e-6 and 1e-4; the worst pair is"
  print "the first one with the largest deviation."
  print ""
  print "| Category | Pairs | Exact | > 1e-9 | > 1e-6 | > 1e-4 | Worst pair | Deviation |"
  print "|---|--:|--:|--:|--:|--:|---|--:|"
  for (i = 1; i <= categories; ++i) {
    c = order[i]
    printf "| %s | %d | %d | %d | %d | %d | %s | %s |\n", c, pairs[c], count(exact_count, c),
           count(over_1e9, c), count(over_1e6, c), count(over_1e4, c), worst_pair[c], worst_text[c]
    all_pairs += pairs[c]
    all_exact += count(exact_count, c)
    all_1e9 += count(over_1e9, c)
    all_1e6 += count(over_1e6, c)
    all_1e4 += count(over_1e4, c)
    if (i == 1 || worst[c] > all_worst) {
      all_worst = worst[c]
      all_worst_pair = c ": " worst_pair[c]
      all_worst_text = worst_text[c]
    }
  }
  printf "| **all** | %d | %d | %d | %d | %d | %s | %s |\n", all_pairs, all_exact, all_1e9,
         all_1e6, all_1e4, all_worst_pair, all_worst_text
  print ""
  print "## Every pair"
  print ""
  print "| Category | From | To | Listed | Exact | Deviation |"
  print "|---|---|---|--:|--:|--:|"
  for (i = 1; i <= row_count; ++i) print rows[i]
}
