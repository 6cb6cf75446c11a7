"""Tier sum: the loop length is n; 4294967294 is the longest the 32-bit counter allows."""
from bench import Case, text

CASES = [
    Case("tiersum", "tiersum", "tiersum_1e8", 1e8, text("100000000 12345")),
    Case("tiersum", "tiersum", "tiersum_1e9", 1e9, text("1000000000 12345")),
    Case("tiersum", "tiersum", "tiersum_max", 4294967294, text("4294967294 0")),
]
