#!/usr/bin/env python3
"""Runs every example of --help that says what it prints, as its shell would.

usage: help_examples.py [EMULATOR ARGUMENTS...] EXE
On Windows the examples are for cmd.exe: each runs through cmd /c (Wine's),
its output redirected to a file as a user would, and none may use single
quotes, printf, cut or awk, which cmd.exe does not know. Elsewhere they are
split as a POSIX shell splits them.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

from line_ends import read_line_ends

emulator = sys.argv[1:-1]
exe = sys.argv[-1]
windows = exe.lower().endswith(".exe")

def text_of(out):
    return read_line_ends(out, windows, failures).decode()


def run(args):
    done = subprocess.run(emulator + [exe] + args, capture_output=True, check=False)
    return done.returncode, text_of(done.stdout)

def run_in_cmd(arguments):
    """The example as cmd.exe runs it; Wine sees the Unix root as drive Z:."""
    windows_exe = "Z:" + os.path.abspath(exe).replace("/", "\\")
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run(emulator + ["cmd", "/c", windows_exe + " " + arguments + " > out.txt"],
                              cwd=folder, capture_output=True, check=False)
        with open(os.path.join(folder, "out.txt"), "rb") as out:
            return done.returncode, text_of(out.read())


failures = []
status, help_text = run(["--help"])
examples = help_text[help_text.index("Examples"):].split("\n")[1:]
tried = 0
for line in examples:
    match = re.match(r"  kanzaro-convert (.*?)\s{2,}prints (.*)$", line)
    if windows and re.search(r"'|printf|\bcut\b|\bawk\b", line):
        failures.append("not for cmd.exe: " + line)
    if not match:
        continue
    expected = match.group(2).split(" and ")
    tried += 1
    if windows:
        status, out = run_in_cmd(match.group(1))
    else:
        status, out = run(shlex.split(match.group(1)))
    if status != 0 or out.split("\n")[:-1] != expected:
        failures.append("%s: status %d, printed %r" % (line.strip(), status, out))
if windows and "pipe" not in help_text:
    failures.append("--help does not say what goes to pipes and files")
if tried < 3:
    failures.append("found only %d examples that say what they print" % tried)
for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
