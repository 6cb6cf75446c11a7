"""Rank-weighted sum: N and N values. The generators' writers and the work model
(see tools/kit/plugins.py)."""
from kit.shared import tokens, write_ints


# ---- the writers ----


def rank_values(out, size, values):
    tokens(out, size)
    write_ints(out, values)


WRITERS = {
    "random": lambda out, rng, size: rank_values(out, size, (rng.s32() for _ in range(size))),
    "small": lambda out, rng, size: rank_values(
        out, size, (rng.below(10) - 5 for _ in range(size))
    ),
    "ascending": lambda out, rng, size: rank_values(
        out, size, range(-(size // 2), size - size // 2)
    ),
    "equal": lambda out, rng, size: rank_values(out, size, (7 for _ in range(size))),
    "unbacked": lambda out, rng, size: tokens(out, size, 1, 2, 3),
}


# ---- the work model ----


def rankweight(r):
    n = r.s32()
    for _ in range(n):
        r.s32()
    return max(n, 0) * max(n, 2).bit_length() + 64


WORK = {"rankweight": rankweight}
