#!/usr/bin/env python3
# The closed form without the wrap modulo 2^64: right only while no term leaves 0 .. 2^64 - 1.
import sys

n, m = map(int, sys.stdin.read().split())
q, r = divmod(m, n)
print(25 * n * (n + 1) * (n + 2) // 6 + 16 * (n + 1) + (21 - q) * n * (n + 1) - r * (r + 1))
