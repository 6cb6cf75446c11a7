#!/usr/bin/env python3
"""The answer checkers' rules and their two command forms, on Python 3's standard library alone: a
problem's checker.py runs this file's main with its rule, and `checkers.package_files` makes one
file of the two that runs from any folder.

  checker.py INPUT ANSWER FEEDBACK_DIR [FLAG...] < OUTPUT
      exit 42 accepted, 43 wrong answer, the reason in FEEDBACK_DIR/judgemessage.txt
  checker.py INPUT OUTPUT ANSWER [FLAG...]
      exit 0 right, 1 wrong, "right" or "wrong: <reason>" on standard output

INPUT is the instance, OUTPUT the program's standard output, ANSWER the jury's answer; the third
argument being a folder tells the forms apart. FLAGs: space_change_sensitive compares byte for byte
(as tools/judge --exact), case_sensitive is taken and changes nothing (comparison always is),
status=N is the exit status the program gave (0 unless given: a judge that runs a checker after a
status of 0 only need not say it). Exit 2, one line on standard error, on misuse, a file that
cannot be read, or an INPUT that the rule cannot read as the problem's instance.

The rules:
  tokens  the jury's answer's tokens, white space (any run of space, tab, CR, LF, VT, FF) only
          separating them, leading and trailing included; byte for byte: the same bytes.
  pair    any two record numbers i, j of 1..n (decimal, no sign or leading zero) whose exact sum
          a_i a_j + b_i b_j is K is right where the jury's answer has a pair; no output is right
          only where the jury's answer is empty. Byte for byte: "i j" and a line feed, nothing else.
  status  for every rule: an ANSWER whose whole content is the line "exit status 1" (STATUS_1)
          says that the right outcome is exit status 1 and no output (the cut-edge cover's graph
          that is not connected); the program's status must then be 1, and where it is not, or the
          answer is not such a line and the status is not 0, the outcome is wrong.
"""
import os
import re
import sys

STATUS_1 = b"exit status 1\n"
ACCEPTED, WRONG_ANSWER, USAGE = 42, 43, 2
FLAGS = ("case_sensitive", "space_change_sensitive")


def show(out: bytes, width=40):
    text = out.decode("ascii", "replace").replace("\n", "\\n")
    return f"'{text}'" if len(text) <= width else f"'{text[:width]}...' ({len(out)} B)"


def tokens(instance: bytes, out: bytes, answer: bytes, exact, by):
    if exact:
        if out == answer:
            return True, ""
        if out.split() == answer.split():
            return (
                False,
                f"{show(out)} where {by} gives {show(answer)} (only the white space differs)",
            )
        return False, f"{show(out)} where {by} gives {show(answer)}"
    got, want = out.split(), answer.split()
    if got == want:
        return True, ""
    if len(out) <= 40 and len(answer) <= 40:
        return False, f"{show(b' '.join(got))} where {by} gives {show(b' '.join(want))}"
    for i, (g, w) in enumerate(zip(got, want)):
        if g != w:
            return False, f"token {i + 1} is {show(g)} where {by} gives {show(w)}"
    if len(got) < len(want):
        return False, f"{len(got)} tokens where {by} gives {len(want)}: {show(answer)}"
    return (
        False,
        f"{len(got)} tokens where {by} gives {len(want)}; the first extra one is {show(got[len(want)])}",
    )


def pair(instance: bytes, out: bytes, answer: bytes, exact, by):
    records = instance.split()
    n, k = int(records[0]), int(records[1])
    if (out == b"") if exact else not out.split():
        if not answer.split():
            return True, ""
        return False, f"no pair given, but records {answer.decode().strip()} make K"
    m = (
        re.fullmatch(rb"([1-9][0-9]*) ([1-9][0-9]*)\n", out)
        if exact
        else re.fullmatch(rb"\s*([1-9][0-9]*)\s+([1-9][0-9]*)\s*", out)
    )
    if not m:
        return False, f"{show(out)} is not two record numbers" + (
            " and a line feed" if exact else ""
        )
    i, j = int(m.group(1)), int(m.group(2))
    if not (i <= n and j <= n):
        return False, f"record {max(i, j)} of {n}"
    a_i, b_i = int(records[2 * i]), int(records[2 * i + 1])
    a_j, b_j = int(records[2 * j]), int(records[2 * j + 1])
    total = a_i * a_j + b_i * b_j
    if total == k:
        return True, ""
    modulo = " (equal only modulo 2^32)" if (total - k) % (1 << 32) == 0 else ""
    return False, f"records {i} and {j} make {total}, not K = {k}{modulo}"


RULES = {"tokens": tokens, "pair": pair}
SAID = {0: "an answer (status 0)", 1: "status 1 (no answer)"}


def check(
    rule,
    instance: bytes,
    out: bytes,
    answer: bytes,
    status=0,
    expected_status=0,
    exact=False,
    by="the jury's answer",
):
    """(right, the reason in one line, "" when right) of out, given with exit status status, as the
    answer to instance, whose right answer is answer with exit status expected_status (or 1 where
    answer is STATUS_1)."""
    if answer == STATUS_1:
        answer, expected_status = b"", 1
    if status != expected_status:
        said = SAID.get(status, f"exit status {status}")
        return False, f"{said} where {by} gives {SAID.get(expected_status, expected_status)}"
    return RULES[rule](instance, out, answer, exact, by)


class Misuse(Exception):
    pass


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError as e:
        raise Misuse(f"cannot read {path}: {e.strerror}")


def options(flags):
    exact, status = False, 0
    for flag in flags:
        if flag.startswith("status="):
            try:
                status = int(flag[len("status=") :])
            except ValueError:
                raise Misuse(f"{flag}: the status is a number")
        elif flag in FLAGS:
            exact = exact or flag == "space_change_sensitive"
        else:
            raise Misuse(f"unknown flag {flag} (known: {', '.join(FLAGS)}, status=N)")
    return exact, status


def main(rule, argv=None):
    argv = sys.argv[1:] if argv is None else argv
    name = os.path.basename(sys.argv[0])
    try:
        if len(argv) < 3:
            raise Misuse(
                "usage: checker.py INPUT ANSWER FEEDBACK_DIR [FLAG...] < OUTPUT,"
                " or checker.py INPUT OUTPUT ANSWER [FLAG...]"
            )
        exact, status = options(argv[3:])
        feedback = argv[2] if os.path.isdir(argv[2]) else None
        instance = read(argv[0])
        if feedback is not None:
            answer, out = read(argv[1]), sys.stdin.buffer.read()
        else:
            out, answer = read(argv[1]), read(argv[2])
        try:
            right, why = check(rule, instance, out, answer, status, 0, exact)
        except (ValueError, IndexError):  # a rule that reads the instance met something else
            raise Misuse(f"{argv[0]} is not an instance of the problem")
        if feedback is None:
            print("right" if right else f"wrong: {why}")
            return 0 if right else 1
        if right:
            return ACCEPTED
        try:
            with open(os.path.join(feedback, "judgemessage.txt"), "w") as f:
                f.write(why + "\n")
        except OSError as e:
            raise Misuse(f"cannot write {feedback}/judgemessage.txt: {e.strerror}")
        return WRONG_ANSWER
    except Misuse as e:
        print(f"{name}: {e}", file=sys.stderr)
        return USAGE


RULE = "tokens"  # a problem's own rule, in its checker.py

if __name__ == "__main__":
    sys.exit(main(RULE))
