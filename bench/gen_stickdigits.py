"""Stick digits: the table solver at N = 10^7 and 10^8 (about N / 2 digits written), and the layered
solver at its largest N, 100008, where digit 1 makes about 5 * 10^4 layers of 12504 bytes."""
from bench import Case, text

ALL = "10 0 1 2 3 4 5 6 7 8 9"
# 40 digits, no two neighbours of the same stick cost: no run of equal costs to merge.
UNMERGED = " ".join(["1 7 4 2 0 8 3 6 5 9"] * 4)

CASES = [
    Case("stickdigits", "stickmax_table", "stickmax_table_1e7_17", 1e7, text("10000000 2 1 7")),
    Case("stickdigits", "stickmax_table", "stickmax_table_1e8_17", 1e8, text("100000000 2 1 7")),
    Case("stickdigits", "stickmax_table", "stickmax_table_1e8_all", 1e8, text(f"100000000 {ALL}")),
    Case("stickdigits", "stickmax_table", "stickmax_table_1e8_8", 1e8, text("100000001 1 8")),
    Case("stickdigits", "stickmax_layered", "stickmax_layered_100008_1", 100008, text("100008 1 1")),
    Case("stickdigits", "stickmax_layered", "stickmax_layered_100008_all", 100008, text(f"100008 {ALL}")),
    Case("stickdigits", "stickmax_layered", "stickmax_layered_100008_40", 100008, text(f"100008 40 {UNMERGED}")),
]

# Both solvers on the same instances, N up to the layered solver's limit, for the chart.
CASES += [
    Case("stickdigits", program, f"stickdigits_sweep_{n}", n, text(f"{n} {ALL}"), plot=True)
    for n in (1000, 3000, 10000, 30000, 100008)
    for program in ("stickmax_table", "stickmax_layered")
]
