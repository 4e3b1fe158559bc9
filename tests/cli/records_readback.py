#!/usr/bin/env python3
"""Reads kanzaro-convert's records back with Python's csv and json modules.

usage: records_readback.py [EMULATOR ARGUMENTS...] EXE
Exits 1, naming the check, when a record does not read back as written.
"""
import csv
import io
import json
import subprocess
import sys

FIELDS = ["category", "from", "to", "value", "result", "status", "message", "basis", "reference"]


def run(args, data=b""):
    done = subprocess.run(sys.argv[1:] + args, input=data, capture_output=True, check=False)
    return done.returncode, done.stdout


failures = []


def check(name, condition):
    if not condition:
        failures.append(name)


# Awkward requests: a comma and quotes, a fifth field, too few fields,
# bytes that are no UTF-8, a CR line end, Japanese names.
LINES = [
    b"length\tkm\tmile\t1",
    "長さ\tkm\tmile\t2\r".encode(),
    b'length\tkm\tmile\t1,5 "x"',
    b"length\tkm\tmile\t1\t2",
    b"length\tkm",
    b"len\xffgth\tkm\tmile\t1",
    "時間\t秒(s)\t日(d)\t86400".encode(),
    b"pressure\tbar\tMPa\t1",
    b"",
]
BATCH = b"".join(line + b"\n" for line in LINES)

status, plain = run(["--batch"], BATCH)
plain_lines = plain.decode().split("\n")[:-1]
check("plain: one line per input line", len(plain_lines) == len(LINES))

status, out = run(["--batch", "--format", "csv"], BATCH)
rows = list(csv.reader(io.StringIO(out.decode(), newline="")))
check("csv: one record per input line", len(rows) == len(LINES))
check("csv: every field each", all(len(row) == len(FIELDS) for row in rows))
check("csv: the value with comma and quotes", rows[2][3] == '1,5 "x"')
check("csv: the fifth field's TAB is escaped", rows[3][3] == "1\\x092")
check("csv: bad bytes escaped", rows[5][0] == "len\\xFFgth")
check("csv: Japanese names echoed", rows[6][:3] == ["時間", "秒(s)", "日(d)"])
check("csv: a listed factor said so", rows[0][7] == "listed")
check("csv: a unit outside the catalogue by its definition", rows[7][4:] == ["0.1", "ok", "", "definition", ""])
for row, line in zip(rows, plain_lines):
    if row[5] == "ok":
        check("csv: result as plain", row[4] == line)
    else:
        check("csv: message as plain", "error: " + row[6] == line and row[5] == "error")

status, out = run(["--batch", "--format", "json"], BATCH)
objects = [json.loads(line) for line in out.decode().split("\n")[:-1]]
check("json: one object per input line", len(objects) == len(LINES))
check("json: the fields in order", all(list(o) == FIELDS for o in objects))
check("json: same values as csv", [[o[f] for f in FIELDS] for o in objects] == rows)

status, out = run(["--batch", "--format", "tsv"], BATCH)
tsv = [line.split("\t") for line in out.decode().split("\n")[:-1]]
check("tsv: every field on every line", all(len(fields) == len(FIELDS) for fields in tsv))
check("tsv: same values as csv", tsv == rows)

# The encodings hold the same records.
status, out = run(["--batch", "--format", "csv", "--encoding", "utf-8-bom"], BATCH)
check("utf-8-bom: the mark once", out.startswith(b"\xef\xbb\xbf") and out.count(b"\xef\xbb\xbf") == 1)
check("utf-8-bom: same records",
      list(csv.reader(io.StringIO(out.decode("utf-8-sig"), newline=""))) == rows)
cp932_lines = [line for line in LINES if b"\xff" not in line]
cp932_batch = b"".join(line.decode().encode("cp932") + b"\n" for line in cp932_lines)
status, out = run(["--batch", "--format", "csv", "--encoding", "cp932"], cp932_batch)
utf8_rows = [row for row in rows if "\\xFF" not in row[0]]
check("cp932: same records",
      list(csv.reader(io.StringIO(out.decode("cp932"), newline=""))) == utf8_rows)

# --all: every unit of the category in catalogue order.
status, out = run(["--list", "--format", "json"])
units = [json.loads(line) for line in out.decode().split("\n")[:-1]]
length_units = [u["unit"] for u in units if u["category"] == "length"]
status, out = run(["--all", "--format", "json", "length", "km", "1", "x"])
results = [json.loads(line) for line in out.decode().split("\n")[:-1]]
check("--all: each unit, for each value", [r["to"] for r in results] == length_units * 2)
check("--all: statuses", [r["status"] for r in results] ==
      ["ok"] * len(length_units) + ["error"] * len(length_units))
check("--all: exit status 1 for the bad value", status == 1)

status, out = run(["--list", "--format", "csv"])
listed = list(csv.DictReader(io.StringIO(out.decode(), newline="")))
check("--list csv: the records of json", [dict(r) for r in listed] == units)

status, plain_audit = run(["--audit"])
status, out = run(["--audit", "--format", "csv"])
audit = list(csv.reader(io.StringIO(out.decode(), newline="")))
check("--audit csv: the rows of the TSV",
      audit == [line.split("\t") for line in plain_audit.decode().split("\n")[:-1]])

status, out = run(["--explain", "--format", "json", "volume", "USgal", "m3"])
story = json.loads(out.decode())
check("--explain json", story["trusted_digits"] == "4" and story["exact"] == "0.003785411784"
      and story["mirror"] == "264.2" and story["exact_ratio"] == "0.003785411784")
status, out = run(["--explain", "--format", "csv", "angle", "deg", "rad"])
story = list(csv.DictReader(io.StringIO(out.decode(), newline="")))
check("--explain csv", len(story) == 1 and story[0]["exact_ratio"] == "pi/180")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
