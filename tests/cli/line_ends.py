"""Output line ends as the test scripts read them: a Windows program writes
CR LF, each of its line ends must be one, and is then read as LF."""


def read_line_ends(out, windows, failures):
    if windows:
        if out.replace(b"\r\n", b"").count(b"\n"):
            failures.append("a line end that is not CR LF")
        out = out.replace(b"\r\n", b"\n")
    return out
