"""Runs every example of a manual page that shows its output, and fails when
the program prints anything else.

An example is an indented code line `$ COMMAND` followed by the lines it
prints (standard output, then standard error), up to the next `$ ` line or
the end of the block. COMMAND runs in a POSIX shell with kanzaro-convert on
the PATH, in an empty folder and with no language set, so English.
   python3 manual_examples.py PAGE.md FOLDER_OF_KANZARO_CONVERT"""
import os
import re
import subprocess
import sys
import tempfile

PROMPT = re.compile(r"^( {4,})\$ (.*)$")


def examples(lines):
    """(line number, command, expected lines) for each example with output."""
    found = []
    i = 0
    while i < len(lines):
        match = PROMPT.match(lines[i])
        if not match:
            i += 1
            continue
        indent, command, start = match.group(1), match.group(2), i + 1
        expected = []
        i += 1
        while i < len(lines):
            line = lines[i]
            if line.strip() == "":
                # A blank line is inside the block when the block goes on after it.
                following = next((later for later in lines[i + 1:] if later.strip()), "")
                if not following.startswith(indent) or PROMPT.match(following):
                    break
                expected.append("")
            elif line.startswith(indent) and not PROMPT.match(line):
                expected.append(line[len(indent):])
            else:
                break
            i += 1
        if expected:
            found.append((start, command, expected))
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, folder = sys.argv[1], os.path.abspath(sys.argv[2])
    with open(page, encoding="utf-8") as file:
        cases = examples(file.read().split("\n"))
    if not cases:
        sys.exit(f"{page} shows no example with its output")
    env = {key: value for key, value in os.environ.items()
           if key not in ("LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env["PATH"] = folder + os.pathsep + env.get("PATH", "")
    failures = 0
    with tempfile.TemporaryDirectory() as empty:
        for number, command, expected in cases:
            run = subprocess.run(["sh", "-c", command], capture_output=True, env=env, cwd=empty)
            printed = (run.stdout + run.stderr).decode("utf-8", "replace").rstrip("\n").split("\n")
            if printed != expected:
                failures += 1
                print(f"{page}:{number}: $ {command}", "  shown:", *expected, "  printed:",
                      *printed, sep="\n    ")
    print(f"{len(cases)} examples, {failures} printing something else")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
