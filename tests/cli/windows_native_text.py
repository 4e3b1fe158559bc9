#!/usr/bin/env python3
"""kanzaro-convert as a Japanese Windows user runs it in cmd.exe: output to
pipes and files in the system's code page (CP932) with CR LF, standard error
in the same encoding, messages in the user's language, all under a Wine whose
locale is ja_JP.UTF-8.

usage: windows_native_text.py WINE_RUNNER EXE
"""
import os
import pathlib
import subprocess
import sys
import tempfile

runner, exe = os.path.abspath(sys.argv[1]), sys.argv[2]
windows_exe = "Z:" + os.path.abspath(exe).replace("/", "\\")
failures = []


def check(name, condition, detail=""):
    if not condition:
        failures.append(f"{name} {detail}")


with tempfile.TemporaryDirectory() as folder:
    work = pathlib.Path(folder)
    # Wine takes the Windows locale (code page, UI language) from the Unix one.
    locales = work / "locale"
    locales.mkdir()
    subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8", str(locales / "ja_JP.UTF-8")],
                   capture_output=True, check=False)
    if not (locales / "ja_JP.UTF-8" / "LC_CTYPE").exists():
        print("FAILED: localedef made no ja_JP.UTF-8 locale")
        sys.exit(1)
    japanese = dict(os.environ, LOCPATH=str(locales), KANZARO_WINE_LC_ALL="ja_JP.UTF-8")

    def pipe(args, env=japanese, data=b""):
        """Standard output through a pipe, as `| more` reads it."""
        return subprocess.run([runner, exe] + args, input=data, capture_output=True,
                              env=env, check=False).stdout

    def cmd(command, env=japanese):
        """A cmd /c command line in the work folder, and the file it wrote."""
        subprocess.run([runner, "cmd", "/c", command], cwd=work, capture_output=True, env=env,
                       check=False)
        written = work / "out.txt"
        data = written.read_bytes() if written.exists() else b""
        written.unlink(missing_ok=True)
        return data

    # Wine writes the registry's code page for a new locale during the first
    # program it runs in that locale; the program reads it from the second.
    subprocess.run([runner, "cmd", "/c", "exit", "0"], capture_output=True, env=japanese,
                   check=False)
    days = "86400 秒(s)\r\n1440 分(min)\r\n24 時(h)\r\n1 日(d)\r\n"
    check("a pipe: CP932 and CR LF", pipe(["--all", "time", "d", "1"]) == days.encode("cp932"))
    check("a file: CP932 and CR LF",
          cmd(windows_exe + " --all 時間 d 1 > out.txt") == days.encode("cp932"))
    # The Japanese error names the unknown unit; both streams in one file.
    both = cmd(windows_exe + " 長さ km ｍｉｌｅｘ 1 > out.txt 2>&1")
    check("2>&1: standard error in the same encoding, CR LF",
          both.startswith(b"error: ") and "（名前は".encode("cp932") in both and
          "ｍｉｌｅｘ".encode("cp932") in both and
          both.replace(b"\r\n", b"").count(b"\n") == 0, repr(both))
    help_text = pipe(["--help"]).decode("cp932")
    check("Japanese help for a Japanese user", help_text.startswith("kanzaro-convert は工学量を"),
          repr(help_text[:60]))
    check("the help's lines end CR LF", help_text.count("\n") == help_text.count("\r\n"))
    check("--lang en", pipe(["--lang", "en", "--help"]).startswith(b"kanzaro-convert converts"))
    check("--encoding utf-8 and --line-ends lf chosen",
          pipe(["--encoding", "utf-8", "--line-ends", "lf", "--all", "time", "d", "1"]) ==
          days.replace("\r\n", "\n").encode())
    check("input stays UTF-8",
          pipe(["--batch"], data="長さ\tkm\tmile\t1\n".encode()) == b"0.621371192\r\n")
    english = pipe(["--all", "time", "d", "1"], env=dict(os.environ))
    check("elsewhere UTF-8, still CR LF", english == days.encode(), repr(english))

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
