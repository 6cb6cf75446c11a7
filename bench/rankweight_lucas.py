#!/usr/bin/env python3
"""Checks rankweight where (N + 1)! is a multiple of p = 998244353, on instances of about 10^9
values streamed into the program (2 to 3 GB of input, about 10 GB of memory, a minute or two each):

  ones     N = p - 1, every value 1. The exact sum is (h!)^2 C(N, h) with h = (p - 1) / 2, which is
           998244352 modulo p, not 0.
  lucas    N = p + 1, the values 5, 5 and p - 1 times -1. The largest value has j = p, whose weight
           is 0 by Lucas' theorem; the second has j = p - 1, the top of the tables.

The expected residues come from closed forms (Wilson's theorem gives ((p-1)/2)!^2 = (-1)^((p+1)/2)
and C(p - 1, i) = (-1)^i mod p), checked first against brute-force sums for small primes.
Prints, per instance, the program's output, the expected residue, wall time and peak memory.

  bench/rankweight_lucas.py [-b BUILD] [ones] [lucas]     (default: both)
"""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tools"))

from kit import process  # noqa: E402

P = 998244353


def ones(p):
    """N = p - 1 values, all 1."""
    return p - 1, [(1, p - 1)]


def lucas(p):
    """N = p + 1 values: 5, 5, then p - 1 times -1."""
    return p + 1, [(5, 2), (-1, p - 1)]


def expected(family, p):
    """The residue by closed form, for a prime p = 1 mod 4."""
    n, _ = family(p)
    h = (n + 1) // 2
    half_square = -1 if (p + 1) // 2 % 2 == 1 else 1  # ((p-1)/2)!^2 mod p
    if family is ones:
        # h = (p-1)/2; the ones sum to (h!)^2 C(p - 1, h) by the hockey-stick identity.
        return half_square * (-1) ** h % p
    # h = (p+1)/2, so (h!)^2 = ((p-1)/2)!^2 h^2. Rank 0 weighs 0, rank 1 (j = p - 1) weighs
    # C(p - 1, h - 1) (h!)^2, and the -1s sum to C(p - 1, h) (h!)^2.
    square = half_square * h * h
    return square * (5 * (-1) ** (h - 1) - (-1) ** h) % p


def brute_force(family, p):
    """The sum by its definition with exact binomials, reduced once."""
    n, runs = family(p)
    values = sorted((v for v, count in runs for _ in range(count)), reverse=True)
    h = (n + 1) // 2
    square = math.factorial(h) ** 2
    return sum(v * math.comb(n - 1 - r, h - 1) * square for r, v in enumerate(values)) % p


def run(binary, family):
    n, runs = family(P)

    def feed(pipe):
        pipe.write(f"{n}\n".encode())
        for value, count in runs:
            token = f"{value} ".encode()
            block = token * (1 << 20)
            for _ in range(count >> 20):
                pipe.write(block)
            pipe.write(token * (count & ((1 << 20) - 1)))

    r = process.run(binary, feed, timeout=3600)
    return (
        r.out.decode(),
        r.err.decode(),
        r.status,
        r.seconds or float("nan"),
        r.peak or float("nan"),
    )


def main():
    ap = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    ap.add_argument("which", nargs="*", help="instances to run, ones and/or lucas (default: both)")
    ap.add_argument(
        "-b", "--build", default=os.path.join(ROOT, "build"), help="build folder (default build/)"
    )
    args = ap.parse_args()
    families = [f for f in (ones, lucas) if not args.which or f.__name__ in args.which]
    unknown = set(args.which) - {"ones", "lucas"}
    if unknown:
        ap.error(f"unknown instance {' '.join(sorted(unknown))}")

    for small in (5, 13, 17, 29, 37, 41):
        for family in (ones, lucas):
            if expected(family, small) != brute_force(family, small):
                print(f"closed form of {family.__name__} fails for p = {small}", file=sys.stderr)
                return 1
    binary = os.path.join(args.build, "bin", "rankweight")
    failed = False
    for family in families:
        want = expected(family, P)
        out, err, status, seconds, peak = run(binary, family)
        ok = status == 0 and out == f"{want}\n" and err == ""
        failed |= not ok
        print(
            f"{family.__name__:6} N = {family(P)[0]}: printed {out.strip() or '(nothing)'}, expected {want}, "
            f"status {status}, {seconds:.1f} s, peak {peak:.0f} MiB{'' if ok else '  MISMATCH ' + err.strip()}",
            flush=True,
        )
    return 1 if failed else 0


if __name__ == "__main__":
    process.main("rankweight_lucas", main)
