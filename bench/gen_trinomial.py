"""Trinomial count: the table build and the summation at 10^7, a 10^8 table whose sum has one
nonzero term, the largest k with a small n, and an n whose table does not fit in memory."""
from bench import Case, text

CASES = [
    Case("trinomial", "trinomial", "trinomial_1e6", 1e6, text("1000000 1000000")),
    Case("trinomial", "trinomial", "trinomial_1e7", 1e7, text("10000000 10000000")),
    Case("trinomial", "trinomial", "trinomial_1e8_k2e8", 1e8, text("100000000 200000000")),
    Case("trinomial", "trinomial", "trinomial_1e8", 1e8, text("100000000 100000000")),
    Case("trinomial", "trinomial", "trinomial_1000_kmax", 1000, text("1000 4294967295")),
    Case("trinomial", "trinomial", "trinomial_nmax", 4294967295, text("4294967295 4294967295"), status=2),
]
