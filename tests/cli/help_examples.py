#!/usr/bin/env python3
"""Runs every example of --help that says what it prints, as its shell would.

usage: help_examples.py EMULATOR EXE   (EMULATOR: "" or program|arguments)
On Windows the examples are for cmd.exe, which splits at spaces and knows no
single quotes, printf, cut or awk; elsewhere they are split as a POSIX shell
splits them.
"""
import re
import shlex
import subprocess
import sys

emulator = [part for part in sys.argv[1].split("|") if part]
exe = sys.argv[2]
windows = exe.lower().endswith(".exe")

def run(args):
    done = subprocess.run(emulator + [exe] + args, capture_output=True, check=False)
    return done.returncode, done.stdout.decode()

status, help_text = run(["--help"])
examples = help_text[help_text.index("Examples"):].split("\n")[1:]
failures = []
tried = 0
for line in examples:
    match = re.match(r"  kanzaro-convert (.*?)\s{2,}prints (.*)$", line)
    if windows and re.search(r"'|printf|\bcut\b|\bawk\b", line):
        failures.append("not for cmd.exe: " + line)
    if not match:
        continue
    args = match.group(1).split() if windows else shlex.split(match.group(1))
    expected = match.group(2).split(" and ")
    tried += 1
    status, out = run(args)
    if status != 0 or out.split("\n")[:-1] != expected:
        failures.append("%s: status %d, printed %r" % (line.strip(), status, out))
if windows and "pipe" not in help_text:
    failures.append("--help does not say what goes to pipes and files")
if tried < 3:
    failures.append("found only %d examples that say what they print" % tried)
for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
