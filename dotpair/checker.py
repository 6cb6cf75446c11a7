#!/usr/bin/env python3
"""Dot-product pairs' checker: any two record numbers 1..n whose exact sum a_i a_j + b_i b_j is K
are right where the jury's answer has a pair, and no output only where that is empty. Forms and flags: tools/kit/checking.py."""
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(__file__, "..", "..", "tools", "kit")))
import checking  # noqa: E402

RULE = "pair"
if __name__ == "__main__":
    sys.exit(checking.main(RULE))
