#!/usr/bin/env python3
"""Reads kanzaro-convert's records back with Python's csv and json modules.

usage: records_readback.py [EMULATOR ARGUMENTS...] EXE
Exits 1, naming the check, when a record does not read back as written.
"""
import csv
import io
import json
import os
import subprocess
import sys

from line_ends import read_line_ends

FIELDS = ["category", "from", "to", "value", "result", "status", "message", "basis", "reference"]


def run(args, data=b"", env=None):
    done = subprocess.run(sys.argv[1:] + args, input=data, capture_output=True, check=False,
                          env=env)
    return done.returncode, line_ends_read(done.stdout)


failures = []
WINDOWS = sys.argv[-1].lower().endswith(".exe")


def line_ends_read(out):
    return read_line_ends(out, WINDOWS, failures)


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

# A TSV field that starts with a quote is no quoted field for a CSV reader,
# and a line or paragraph separator splits no record.
status, out = run(["--batch", "--format", "tsv"], '"q\tkm\tmile\t1\u2028\n'.encode())
quoted = list(csv.reader(io.StringIO(out.decode(), newline=""), delimiter="\t"))
check("tsv: a leading quote read as text", len(quoted) == 1 and len(quoted[0]) == len(FIELDS)
      and quoted[0][0] == "\\x22q")
check("tsv: U+2028 escaped", len(out.decode().splitlines()) == 1)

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

# Every CP932 character, read and echoed back: the bytes Python's cp932 codec
# (Microsoft's table) gives, each character in its first form outside the
# NEC-selected rows (lead bytes 0xED, 0xEE), as Windows writes it. The
# user-defined area reads as private use, which records escape.
forms = {}  # each character's byte forms, in byte order
for lead in [*range(0x81, 0xA0), *range(0xE0, 0xF0), *range(0xFA, 0xFD)]:
    for second in [*range(0x40, 0x7F), *range(0x80, 0xFD)]:
        try:
            forms.setdefault(bytes([lead, second]).decode("cp932"), []).append(bytes([lead, second]))
        except UnicodeDecodeError:
            pass
written = {c: next(f for f in fs if f[0] not in (0xED, 0xEE)) for c, fs in forms.items()}
sequences = [f for fs in forms.values() for f in fs] + [bytes([b]) for b in range(0xA1, 0xE0)]
table_batch = b"".join(b"length\tkm\tmile\t" + s + b"\n" for s in sequences)
status, out = run(["--batch", "--format", "tsv", "--encoding", "cp932"], table_batch)
echoed = [line.split(b"\t")[3] for line in out.split(b"\n")[:-1]]
expected = [written.get(s.decode("cp932"), s) for s in sequences]
wrong = [(s, e) for s, e, want in zip(sequences, echoed, expected) if e != want]
check(f"cp932: every character read and written as Windows does ({len(wrong)} wrong: "
      f"{wrong[:3]})", len(echoed) == len(sequences) and not wrong)
for encoding in ("utf-8", "utf-8-bom", "cp932"):
    status, out = run(["--format", "json", "--encoding", encoding, "0", "3", "7", "¥n€\\"])
    text = out.decode("cp932" if encoding == "cp932" else "utf-8")
    check(f"json in {encoding}: valid, no mark, the value kept",
          json.loads(text)["value"] == "¥n€\\")

# A table as Excel on Japanese Windows saves "CSV (comma delimited)": CP932,
# CRLF, a header row, quotes only where a field needs them, the columns in the
# user's order and one of the user's own, which the records carry along.
excel_rows = [["備考", "変換元", "分類", "値", "変換先"],
              ["梁A", "km", "長さ", "1", "mile"],
              ["荷重, 最大", "kgf", "力・重量", "2.5", "N"],
              ['柱"B"', "kgf/cm2", "圧力・応力", "abc", "MPa"],
              ["=1+1", "ﾟC", "温度", "100", "ﾟF"]]
excel_file = io.StringIO(newline="")
csv.writer(excel_file, lineterminator="\r\n").writerows(excel_rows)
excel_bytes = excel_file.getvalue().encode("cp932")
status, out = run(["--batch", "--header", "--encoding", "cp932", "--format", "csv"], excel_bytes)
records = list(csv.reader(io.StringIO(out.decode("cp932"), newline="")))
check("excel csv: a header line, then one record per row", len(records) == len(excel_rows)
      and records[0] == FIELDS + ["備考"])
check("excel csv: the requests found in the user's columns",
      [r[:4] for r in records[1:]] == [[row[2], row[1], row[4], row[3]] for row in excel_rows[1:]])
check("excel csv: results and statuses",
      [(r[4], r[5]) for r in records[1:]] == [("0.621371192", "ok"), ("24.516625", "ok"),
                                              ("", "error"), ("212", "ok")])
check("excel csv: the user's column passed through, a formula kept as text",
      [r[len(FIELDS)] for r in records[1:]] == ["梁A", "荷重, 最大", '柱"B"', "'=1+1"])
check("excel csv: exit status 1 for the bad value", status == 1)
status, out = run(["--batch", "--header", "--encoding", "cp932"], excel_bytes)
check("excel csv, plain: one line per row after the header",
      out.decode("cp932").split("\n")[:-1] == ["0.621371192", "24.516625",
                                                "error: not a number (文字列は入力できません)", "212"])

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

# The user's language from the locale. On Windows it is the user's UI
# language instead: windows_native_text.py runs that under a Japanese Wine.
def locale(**variables):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG")}
    env.update(variables)
    return env


if not WINDOWS:
    status, out = run(["--help"], env=locale(LANG="ja_JP.UTF-8"))
    check("LANG=ja_JP.UTF-8: Japanese help", out.decode().startswith("kanzaro-convert は工学量を"))
    status, out = run(["length", "km", "mile", "x"], env=locale(LANG="ja_JP.UTF-8"))
    check("LANG=ja_JP.UTF-8: Japanese error lines",
          out.decode() == "error: 数値ではありません（文字列は入力できません）\n")
    status, out = run(["--help"], env=locale(LANG="ja_JP.UTF-8", LC_ALL="C"))
    check("LC_ALL=C before LANG: English help", out.decode().startswith("kanzaro-convert converts"))
    status, out = run(["--lang", "en", "--help"], env=locale(LANG="ja_JP.UTF-8"))
    check("--lang en: English help", out.decode().startswith("kanzaro-convert converts"))
status, out = run(["--lang", "ja", "--help"])
check("--lang ja: Japanese help", out.decode().startswith("kanzaro-convert は工学量を"))

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
