#!/usr/bin/env python3
"""Trinomial count's checker: the jury's answer's tokens. Forms and flags: tools/kit/checking.py."""
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(__file__, "..", "..", "tools", "kit")))
import checking  # noqa: E402

RULE = "tokens"
if __name__ == "__main__":
    sys.exit(checking.main(RULE))
