#!/usr/bin/env python3
"""Writes the fuzzing seeds: for each program named, one small instance per kind and small size of
its problem's generators (tools/gen), into DIR/<program>/<kind>-<size>.

    python3 fuzz/seeds.py DIR PROGRAM...
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from kit import gen  # noqa: E402
from kit.problems import PROBLEM_OF  # noqa: E402


def main():
    out_dir, programs = sys.argv[1], sys.argv[2:]
    for program in programs:
        folder = os.path.join(out_dir, program)
        os.makedirs(folder, exist_ok=True)
        problem = PROBLEM_OF[program]
        for name, kind in gen.kinds(problem).items():
            for size in kind.sizes:
                with open(os.path.join(folder, f"{name}-{size}"), "wb") as f:
                    gen.write(f, problem, name, size, seed=1)


if __name__ == "__main__":
    main()
