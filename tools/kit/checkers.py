"""Stand-in for the problems' checkers, until they replace this module: the answer is compared
token for token with the jury's (for the dot-product pairs any pair of records that makes K), with
the exit status.

    check(problem, instance, output, answer, status=0, expected_status=0, exact=False)
        -> (right, reason)
    package_files(problem) -> {relative path: (bytes, mode)}: an output validator that stands alone
"""
from . import check as _check

# The output validator the package carries: checker.py input answer feedback_dir < output.
SOURCE = r'''#!/usr/bin/env python3
"""Output validator: checker.py input answer feedback_dir < output; exit 42 accepted, 43 wrong,
the reason in feedback_dir/judgemessage.txt."""
import os
import re
import sys

PAIRS = {pairs}  # any two records whose a_i a_j + b_i b_j is K are right


def reason(instance, output, answer):
    if not PAIRS:
        return None if output.split() == answer.split() else "the tokens differ from the answer's"
    if not output.split():
        return None if not answer.split() else "no pair given, but a pair makes K"
    m = re.fullmatch(rb"\s*([1-9][0-9]*)\s+([1-9][0-9]*)\s*", output)
    if not m:
        return "not two record numbers"
    tokens = instance.split()
    n, k = int(tokens[0]), int(tokens[1])
    i, j = int(m.group(1)), int(m.group(2))
    if max(i, j) > n:
        return f"record {{max(i, j)}} of {{n}}"
    total = int(tokens[2 * i]) * int(tokens[2 * j]) + int(tokens[2 * i + 1]) * int(tokens[2 * j + 1])
    return None if total == k else f"records {{i}} and {{j}} make {{total}}, not K = {{k}}"


def main():
    def read(path):
        with open(path, "rb") as f:
            return f.read()

    why = reason(read(sys.argv[1]), sys.stdin.buffer.read(), read(sys.argv[2]))
    with open(os.path.join(sys.argv[3], "judgemessage.txt"), "w") as f:
        f.write((why or "accepted") + "\n")
    sys.exit(43 if why else 42)


if __name__ == "__main__":
    main()
'''


def check(problem, instance, output, answer, status=0, expected_status=0, exact=False):
    if status != expected_status:
        return False, f"exit status {status} where the answer's is {expected_status}"
    v = _check.answer(problem, instance, answer, output, exact, "the answer")
    return v.right, v.why


def package_files(problem):
    return {"checker.py": (SOURCE.format(pairs=problem == "dotpair").encode(), 0o755)}
