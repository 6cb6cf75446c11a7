"""Stand-in for the problems' input validators, until they replace this module: it holds every
input to the layout tools/gen writes (lines of integers, single spaces, no sign on a non-negative
value, no leading zeros, a final line feed) and nothing of a problem's own grammar.

    validate(problem, data) -> None when valid, else the one-line reason
    package_files(problem) -> {relative path: (bytes, mode)}: a validator that stands alone
"""
from typing import Optional

# The validator the package carries; validate() runs the same code.
SOURCE = r'''#!/usr/bin/env python3
"""Input validator: python3 validator.py < input; exit 42 valid, 43 not (the reason on stderr)."""
import re
import sys

TOKEN = re.compile(rb"-?(0|[1-9][0-9]*)")


def reason(data):
    if not data:
        return "line 1, column 1: an empty input"
    if not data.endswith(b"\n"):
        return "the last line has no line feed"
    for number, line in enumerate(data[:-1].split(b"\n"), 1):
        column = 1
        for i, token in enumerate(line.split(b" ")):
            if not TOKEN.fullmatch(token) or token == b"-0":
                what = "a space too many" if not token else "not an integer in canonical form"
                return f"line {number}, column {column}: {what}"
            column += len(token) + 1
    return None


if __name__ == "__main__":
    why = reason(sys.stdin.buffer.read())
    if why:
        print(why, file=sys.stderr)
    sys.exit(43 if why else 42)
'''


def _reason():
    space = {"__name__": "validator"}
    exec(compile(SOURCE, "validator.py", "exec"), space)
    return space["reason"]


def validate(problem, data: bytes) -> Optional[str]:
    return _reason()(data)


def package_files(problem):
    return {"validator.py": (SOURCE.encode(), 0o755)}
