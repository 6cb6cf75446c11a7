#!/usr/bin/env python3
"""Cut-edge cover's checker: the jury's answer's tokens; where the graph is not connected the
jury's answer is the line "exit status 1", and only exit status 1 (status=1) with no output is
right. Forms and flags: tools/kit/checking.py."""
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(__file__, "..", "..", "tools", "kit")))
import checking  # noqa: E402

RULE = "tokens"
if __name__ == "__main__":
    sys.exit(checking.main(RULE))
