#!/usr/bin/env python3
"""Writes the factor audit's figures into the pages that quote them, from the
data of docs/factor-audit.md, or checks that those pages are current.

A page quotes them only between the two marker lines

    <!-- audit figures: written by docs/audit_figures.py; do not edit -->
    <!-- end of audit figures -->

and nowhere else in its prose: a deviation written like the report's
(-1.227e-04) outside the markers and outside code is an error, so that no
figure of the report is copied by hand. Code (an example's output) is left to
the tests that run the examples.

    docs/audit_figures.py [--write] [--audit docs/factor-audit.md] PAGE...
"""
import argparse
import re
import sys

BEGIN = "<!-- audit figures: written by docs/audit_figures.py; do not edit -->"
END = "<!-- end of audit figures -->"

# The pairs the prose names beside the worst one: the US gallon, the pound
# force, the table's day and the mile, each rounded in its own way.
NAMED_PAIRS = [("volume", "USgal", "m3"), ("force", "lbf", "N"), ("time", "s", "d"),
               ("length", "km", "mile")]

DEVIATION = re.compile(r"[+\-\u2212]?\d\.\d{3}e[+\-]\d{2}")


def table_rows(text, heading):
    """The cells of the rows of the first table after the line HEADING."""
    lines = text.split("\n")
    start = lines.index(heading)
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("|"):
            rows.append([cell.strip() for cell in line.strip("|").split("|")])
        elif rows:
            break
    return rows[2:]  # below the header and the alignment row


def paragraph(audit_text):
    summary = {row[0]: row for row in table_rows(audit_text, "## Summary")}
    total = summary["**all**"]
    pairs, exact, over_9, over_6, over_4 = (int(cell) for cell in total[1:6])
    worst_category, worst_pair = total[6].split(": ", 1)
    every = {(row[0], row[1], row[2]): row for row in table_rows(audit_text, "## Every pair")}

    coarse = [key for key, row in every.items() if abs(float(row[5])) > 1e-4]
    if len(coarse) != over_4:
        sys.exit(f"the summary counts {over_4} pairs off by more than 1e-4, the table {len(coarse)}")
    gallon_or_barrel = [key for key in coarse
                        if any("USgal" in unit or "bbl" in unit for unit in key[1:])]
    if gallon_or_barrel != coarse:
        others = sorted(set(coarse) - set(gallon_or_barrel))
        sys.exit(f"pairs off by more than 1e-4 without the US gallon or the barrel: {others}; "
                 "the sentence that says they all involve one no longer holds")

    named = []
    for key in NAMED_PAIRS:
        if key not in every:
            sys.exit(f"docs/audit_figures.py names {key}, which the report does not list")
        named.append(f"{key[0]} {key[1]} → {key[2]} {every[key][5]}")
    return (f"Of the {pairs} listed factors, {exact} are the exact factor (the same double)"
            f" and {pairs - exact} are not; {over_9} are off by more than 1e-9, {over_6} by"
            f" more than 1e-6 and {over_4} by more than 1e-4, all of those involving the US"
            f" gallon or the barrel (USgal, bbl, lb/USgal, lbf/bbl and the like). The worst is"
            f" {worst_category} {worst_pair} at {total[7]}; beside it "
            + ", ".join(named) + ".")


def wrapped(text, width=78):
    lines, line = [], ""
    for word in text.split(" "):
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}" if line else word
    return "\n".join(lines + [line])


def rewrite(page_text, block, page):
    """PAGE's text with each marked block replaced; prose outside checked."""
    out, inside, fenced, problems = [], False, False, []
    previous_blank = True
    for number, line in enumerate(page_text.split("\n"), 1):
        if line.strip() == BEGIN:
            if inside:
                problems.append(f"{page}:{number}: a second start marker before the end")
            inside = True
            out += [line, block]
        elif line.strip() == END:
            if not inside:
                problems.append(f"{page}:{number}: an end marker without a start")
            inside = False
            out.append(line)
        elif not inside:
            if line.startswith("```"):
                fenced = not fenced
            in_code = fenced or (line.startswith("    ") and (previous_blank or out[-1].startswith("    ")))
            if not in_code and DEVIATION.search(line):
                problems.append(f"{page}:{number}: an audit figure outside the markers: {line.strip()}")
            out.append(line)
        previous_blank = line.strip() == ""
    if inside:
        problems.append(f"{page}: a start marker without an end")
    return "\n".join(out), problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--write", action="store_true", help="rewrite the pages")
    parser.add_argument("--audit", default="docs/factor-audit.md")
    parser.add_argument("pages", nargs="+")
    options = parser.parse_args()
    with open(options.audit, encoding="utf-8") as audit:
        block = wrapped(paragraph(audit.read()))
    failed = False
    for page in options.pages:
        with open(page, encoding="utf-8") as file:
            text = file.read()
        new_text, problems = rewrite(text, block, page)
        for problem in problems:
            print(problem, file=sys.stderr)
        failed |= bool(problems)
        if new_text == text:
            continue
        if options.write:
            with open(page, "w", encoding="utf-8") as file:
                file.write(new_text)
            print(f"wrote the audit figures of {page}")
        else:
            print(f"{page}: its audit figures are not those of {options.audit}; "
                  f"docs/audit_figures.py --write {page} writes them", file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
