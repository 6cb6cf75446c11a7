#!/usr/bin/env python3
# The closed form of the tier sum, modulo 2^64: what the loop adds up, without the loop.
import sys

n, m = map(int, sys.stdin.read().split())
q, r = divmod(m, n)
total = 25 * n * (n + 1) * (n + 2) // 6 + 16 * (n + 1) + (21 - q) * n * (n + 1) - r * (r + 1)
print(total % 2**64)
