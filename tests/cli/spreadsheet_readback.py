#!/usr/bin/env python3
"""Opens kanzaro-convert's CSV and TSV records in LibreOffice Calc, headless,
and checks that echoed text that looks like a formula stays text while the
numbers stay numbers.

usage: spreadsheet_readback.py SOFFICE [EMULATOR ARGUMENTS...] EXE
"""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOFFICE = sys.argv[1]
PROGRAM = sys.argv[2:]
NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
FORMULA = f"{{{NS['table']}}}formula"
VALUE_TYPE = f"{{{NS['office']}}}value-type"
VALUE = f"{{{NS['office']}}}value"
REPEATED = f"{{{NS['table']}}}number-columns-repeated"

# CATEGORY FROM TO VALUE, each with what the value cell must hold.
REQUESTS = [
    ("length", "km", "mile", "=1+1", "text"),
    ("length", "km", "mile", "-5", -5.0),
    ("length", "km", "mile", "+1.5E-07", 1.5e-07),
    ('=HYPERLINK("http://example.invalid","x")', "km", "mile", "1", 1.0),
    ("@SUM(1)", "km", "m", "-1+2", "text"),
    ('"quoted', "km", "m", "+", "text"),
    ("length", "km", "mile", "-", "text"),
]
BATCH = "".join("\t".join(r[:4]) + "\n" for r in REQUESTS).encode()

failures = []


def sheet_rows(path, work, infilter):
    """The cells of the first sheet, each as (value type, value or text, formula)."""
    subprocess.run([SOFFICE, f"-env:UserInstallation=file://{work}/profile", "--headless",
                    f"--infilter={infilter}", "--convert-to", "fods", "--outdir", str(work / "out"),
                    str(path)], check=True, capture_output=True)
    tree = ET.parse(work / "out" / (path.stem + ".fods"))
    rows = []
    for row in tree.iter(f"{{{NS['table']}}}table-row"):
        cells = []
        for cell in row.findall("table:table-cell", NS):
            text = "".join(cell.itertext())
            entry = (cell.get(VALUE_TYPE), cell.get(VALUE) or text, cell.get(FORMULA))
            cells.extend([entry] * int(cell.get(REPEATED, "1")))
        while cells and cells[-1] == (None, "", None):
            cells.pop()
        if cells:
            rows.append(cells)
    return rows


def check_sheet(name, rows):
    if len(rows) != len(REQUESTS):
        failures.append(f"{name}: {len(rows)} rows for {len(REQUESTS)} requests")
        return
    for request, cells in zip(REQUESTS, rows):
        formulas = [c for c in cells if c[2]]
        if formulas:
            failures.append(f"{name}: {request[:4]} became the formula {formulas[0][2]}")
        if len(cells) < 6:
            failures.append(f"{name}: {request[:4]} read as {len(cells)} cells")
            continue
        kind, value, _ = cells[3]
        expected = request[4]
        if expected == "text" and kind != "string":
            failures.append(f"{name}: value {request[3]!r} read as {kind}")
        if expected != "text" and (kind != "float" or float(value) != expected):
            failures.append(f"{name}: value {request[3]!r} read as {kind} {value!r}")
        if cells[0][0] != "string":
            failures.append(f"{name}: category {request[0]!r} read as {cells[0][0]}")


with tempfile.TemporaryDirectory() as folder:
    work = pathlib.Path(folder)
    for fmt, infilter in (("csv", "Text - txt - csv (StarCalc):44,34,76,1"),
                          ("tsv", "Text - txt - csv (StarCalc):9,34,76,1")):
        done = subprocess.run(PROGRAM + ["--batch", "--format", fmt], input=BATCH,
                              capture_output=True, check=False)
        path = work / f"records_{fmt}.{fmt}"
        path.write_bytes(done.stdout)
        check_sheet(fmt, sheet_rows(path, work, infilter))
    # The reading above tells formulas from text: the raw request is a formula.
    raw = work / "raw.csv"
    raw.write_bytes(b"=1+1,-5\n")
    raw_rows = sheet_rows(raw, work, "Text - txt - csv (StarCalc):44,34,76,1")
    if not raw_rows or not raw_rows[0][0][2]:
        failures.append(f"raw =1+1 was not read as a formula: {raw_rows}")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
