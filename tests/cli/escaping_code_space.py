#!/usr/bin/env python3
"""Every code point through kanzaro-convert: echoed as it is, or as \\xNN where
the Unicode data this Python ships says so (cli/encoding/escaped_code_points.py), in
every record format and in the error lines that echo a name.

usage: escaping_code_space.py [EMULATOR ARGUMENTS...] EXE
"""
import csv
import io
import json
import pathlib
import subprocess
import sys

from line_ends import read_line_ends

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "cli" / "encoding"))
import escaped_code_points  # noqa: E402

# TAB and LF end a field or a line before the program sees them; the
# surrogates have no UTF-8 form. The unit tests cover the first two.
CODE_POINTS = [c for c in range(0x110000) if c not in (0x09, 0x0A) and not 0xD800 <= c <= 0xDFFF]


def expected_text(code_point):
    """The text the program must echo for "a<code point>b"."""
    character = chr(code_point)
    if escaped_code_points.escaped(code_point):
        character = "".join(f"\\x{byte:02X}" for byte in character.encode())
    return "a" + character + "b"


SHOWN = {c: expected_text(c) for c in CODE_POINTS}


def run(args, lines):
    data = b"".join(line.encode() + b"\n" for line in lines)
    done = subprocess.run(sys.argv[1:] + args, input=data, capture_output=True, check=False)
    # One output line per input line, split only at LF: U+0085, U+2028 and
    # U+2029 must not occur raw, so str.splitlines() agrees (checked below).
    return line_ends_read(done.stdout).decode().split("\n")[:-1]


failures = []
WINDOWS = sys.argv[-1].lower().endswith(".exe")


def line_ends_read(out):
    return read_line_ends(out, WINDOWS, failures)


def compare(name, code_points, got, lines):
    if len(got) != len(code_points):
        failures.append(f"{name}: {len(got)} records for {len(code_points)} lines")
        return
    wrong = [(c, g) for c, g in zip(code_points, got) if g != SHOWN[c]]
    for code_point, text in wrong[:5]:
        failures.append(f"{name}: U+{code_point:04X} echoed as {text!r}, not {SHOWN[code_point]!r}")
    if wrong:
        failures.append(f"{name}: {len(wrong)} code points echoed wrongly")
    if sum(len(line.splitlines()) for line in lines) != len(lines):
        failures.append(f"{name}: a record that str.splitlines() splits")


# The value field, echoed in records.
value_lines = [f"length\tkm\tmile\ta{chr(c)}b" for c in CODE_POINTS]
out = run(["--batch", "--format", "tsv"], value_lines)
compare("tsv", CODE_POINTS, [line.split("\t")[3] if line.count("\t") == 8 else line for line in out], out)
out = run(["--batch", "--format", "csv"], value_lines)
rows = list(csv.reader(io.StringIO("\n".join(out), newline="")))
compare("csv", CODE_POINTS, [row[3] if len(row) == 9 else repr(row) for row in rows], out)
out = run(["--batch", "--format", "json"], value_lines)
compare("json", CODE_POINTS, [json.loads(line)["value"] for line in out], out)

# A unit name, echoed in the error line that says it is unknown: the first and
# last code point of every escaped run and their neighbours, and the whole BMP
# (the lookup suggests names for each, which takes longer than a record).
edges = {c + d for first, last, _ in escaped_code_points.runs() for c in (first, last)
         for d in (-1, 0, 1)}
name_points = [c for c in CODE_POINTS if c < 0x10000 or c in edges]
name_lines = [f"length\ta{chr(c)}b\tm\t1" for c in name_points]
out = run(["--batch"], name_lines)
prefix, suffix = 'error: unknown unit "', '" in length'
compare("error line", name_points,
        [line[len(prefix):line.index(suffix)] if line.startswith(prefix) and suffix in line
         else line for line in out], out)

if failures:
    print("\n".join(failures))
    sys.exit(1)
