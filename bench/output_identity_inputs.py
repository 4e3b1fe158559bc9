#!/usr/bin/env python3
"""The inputs bench/output_identity.sh runs two builds of kanzaro-convert on:
100,000 index lines and 100,000 named lines, 300,000 random lines (bad names,
quotes, commas, backslashes, control bytes, bytes that are not UTF-8, CR LF,
lines beyond the reader's limit, long values, wrong field counts), two tables
with a header line (TSV and CSV, columns passed through) and values for the
column mode, all from one seed.

  bench/output_identity_inputs.py FOLDER
"""

import os
import random
import sys

INDICES = ["0\t3\t7", "1\t2\t4", "2\t5\t6", "3\t1\t3", "4\t10\t6", "5\t6\t2", "6\t0\t3",
           "7\t0\t1", "8\t0\t3", "9\t1\t6", "10\t4\t5", "11\t5\t0", "4\t6\t0", "0\t0\t7",
           "12\t0\t1", "12\t2\t2"]
NAMES = ["length\tin\tft", "area\tm2\tft2", "volume\tbbl\tUSgal", "force\tkgf\tkN",
         "pressure\tkgf/cm2\tkPa", "moment\tN.m\tkgf.cm", "time\th\tmin", "angle\tdeg\trad",
         "density\tg/cm3\tkg/m3", "unit-weight\tN/m3\tkgf/m3", "viscosity\tcP\tPa.s",
         "kinematic-viscosity\tmm2/s\tm2/h", "pressure\tatm\tMPa", "pressure\tMPaG\tkPa(abs)",
         "temperature\tK\tdegC", "temperature\tdegF\tdegF", "長さ\tkm\tmile",
         "pressure\tbar\tksi", "length\tum\tin", "面積\tm2\tft2"]
CATEGORIES = ["length", "area", "volume", "force", "pressure", "moment", "time", "angle",
              "density", "unit-weight", "viscosity", "kinematic-viscosity", "temperature",
              "長さ", "圧力", "lenght", "", "0", "12", "13", "99", "-1", "a\"b", "x,y", "c\\d"]
UNITS = ["m", "mm", "km", "in", "ft", "mile", "kgf", "N", "kN", "Pa", "kPa", "MPa", "MPaG",
         "kPa(abs)", "bar", "psi", "atm", "K", "degC", "degF", "ﾟF", "deg", "rad", "h", "min",
         "s", "cP", "Pa.s", "cSt", "kg/m3", "g/cm3", "kgf/m^2", "sq ft", "kg", "psix", "0", "3",
         "7", "15", "\"q", "a,b", "b\\s", "=1+1", "+x", "-y", "@z", "気圧", "m²", "", "mm/s"]
ODD_VALUES = ["", " 1", "1 ", "abc", "1,5", "1e", ".", "-", "+.5", "1e999", "-0", "0", "nan",
              "inf", "0x10", "1\t2", "1\t2\t3"]
# Put into some fields; "\xff" and "\xc3" are written as single bytes, no UTF-8.
SPICE = ["\"", ",", "\\", "\x01", "\x7f", "\x1b", "\xff", "\xc3", "\xe3\x81", "\t", "\r", "'",
         "=", "\u200b", "\ufeff"]
RAW_BYTES = "\xff\xc3"

rng = random.Random(22)


def value():
    k = rng.random()
    if k < 0.4:
        return f"{rng.uniform(-1e6, 1e6):.{rng.randint(0, 12)}g}"
    if k < 0.5:
        return f"{rng.uniform(-10, 10)}e{rng.randint(-330, 330)}"
    if k < 0.55:
        return rng.choice(ODD_VALUES)
    if k < 0.57:
        return "9" * rng.randint(16, 400)
    if k < 0.58:
        return "0." + "0" * rng.randint(1, 3000) + "1"
    if k < 0.6:
        return "x" * rng.randint(100, 4000)
    whole = str(rng.randint(-100000, 100000))
    return whole + ("." + str(rng.randint(0, 999)) if rng.random() < 0.5 else "")


def spice(text):
    if rng.random() < 0.15:
        at = rng.randint(0, len(text))
        text = text[:at] + rng.choice(SPICE) + text[at:]
    return text


def encode(text):
    out = bytearray()
    for ch in text:
        if ch in RAW_BYTES:
            out.append(ord(ch))
        else:
            out += ch.encode("utf-8")
    return bytes(out)


def random_line():
    k = rng.random()
    if k < 0.7:
        parts = [spice(rng.choice(CATEGORIES)), spice(rng.choice(UNITS)),
                 spice(rng.choice(UNITS)), spice(value())]
    elif k < 0.8:
        parts = [spice(rng.choice(UNITS)), spice(rng.choice(UNITS)), spice(value())]
    elif k < 0.9:
        parts = rng.choice(INDICES).split("\t") + [spice(value())]
    else:
        parts = [spice(value()) if rng.random() < 0.5 else spice(rng.choice(UNITS))
                 for _ in range(rng.randint(1, 7))]
    line = "\t".join(parts)
    if rng.random() < 0.05:
        line += "\r"
    if rng.random() < 0.002:
        line = "x" * rng.randint(4090, 9000)
    return line


def csv_field(text):
    if any(c in text for c in ",\"\n"):
        return "\"" + text.replace("\"", "\"\"") + "\""
    return text


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    with open(f"{folder}/idx.tsv", "w", encoding="utf-8") as f:
        for i in range(100000):
            f.write(f"{INDICES[i % 14]}\t{i % 100000}.{i % 997:03d}\n")
    with open(f"{folder}/named.tsv", "w", encoding="utf-8") as f:
        for i in range(100000):
            f.write(f"{NAMES[i % len(NAMES)]}\t{i % 100000}.{i % 997:03d}\n")
    with open(f"{folder}/random.tsv", "wb") as f:
        for _ in range(300000):
            f.write(encode(random_line()) + b"\n")
        f.write(b"length\tm\tmm\t5")  # no newline at the end
    for name, separator in (("table.tsv", "\t"), ("table.csv", ",")):
        with open(f"{folder}/{name}", "wb") as f:
            f.write(encode(separator.join(["note", "value", "category", "from", "to", "other"]))
                    + b"\n")
            for i in range(50000):
                row = [spice(rng.choice(["a", "b,c", "\"q\"", "=x", "", "長い"])),
                       spice(value())[:200], spice(rng.choice(CATEGORIES)),
                       spice(rng.choice(UNITS)), spice(rng.choice(UNITS)), str(i)]
                if rng.random() < 0.03:
                    row = row[:rng.randint(1, 5)]
                if separator == ",":
                    line = ",".join(csv_field(c) for c in row)
                else:
                    line = "\t".join(c.replace("\t", " ") for c in row)
                if rng.random() < 0.03:
                    line += "\r"
                f.write(encode(line) + b"\n")
    with open(f"{folder}/column.txt", "wb") as f:
        for _ in range(50000):
            f.write(encode(spice(value())[:5000]) + b"\n")


if __name__ == "__main__":
    main()
