"""Dot-product pairs: the fixed cost of an empty run, random records without a hit, the quadratic
case of one shared residue pair, and the exhaustive scan at its 200000 records.

Every record here has even components and K is odd, so no pair can hit and each solver does its
whole search."""
import random

from bench import Case, text, write_ints

MOD = 449


def even_below_2_31(rng):
    return 2 * rng.randrange(2**30)


def random_records(n, seed):
    def generate(f):
        rng = random.Random(seed)
        k = 2 * rng.randrange(2**61) + 1
        f.write(f"{n} {k}\n".encode())
        write_ints(f, (even_below_2_31(rng) for _ in range(2 * n)), per_line=2)
    return generate


def even_with_residue(rng, r):
    """An even value below 2^31 that is r modulo 449 (449 is odd, so the quotient sets the parity)."""
    u = rng.randrange(2**31 // MOD - 1)
    if (u + r) % 2:
        u += 1
    return MOD * u + r


def shared_residues(n, p, q, seed):
    """All records a = p, b = q (mod 449) and K = p^2 + q^2 (mod 449): every pair passes the residue
    filter, so the buckets solver tests all n^2 ordered pairs exactly."""
    def generate(f):
        rng = random.Random(seed)
        w = rng.randrange(2**40)
        k = MOD * w + (p * p + q * q) % MOD
        if k % 2 == 0:
            k += MOD
        f.write(f"{n} {k}\n".encode())
        values = []
        for _ in range(n):
            values.append(even_with_residue(rng, p))
            values.append(even_with_residue(rng, q))
        write_ints(f, values, per_line=2)
    return generate


CASES = [
    Case("dotpair", "dotpair_buckets", "dotpair_buckets_empty", 0, text("0 5\n")),
    Case("dotpair", "dotpair_buckets", "dotpair_buckets_random_2e5", 2e5, random_records(200000, 11)),
    Case("dotpair", "dotpair_buckets", "dotpair_buckets_shared_4e4", 4e4, shared_residues(40000, 5, 7, 12)),
    Case("dotpair", "dotpair_scan", "dotpair_scan_2e5", 2e5, random_records(200000, 13)),
]

# Both solvers on the same no-hit instances, for the chart.
CASES += [
    Case("dotpair", program, f"dotpair_sweep_{n}", n, random_records(n, 20 + i), plot=True)
    for i, n in enumerate((1000, 10000, 30000, 100000, 200000))
    for program in ("dotpair_buckets", "dotpair_scan")
]
