"""Trinomial count: n and k. The generators' writers and the work model
(see tools/kit/plugins.py)."""
from kit.shared import tokens


# ---- the writers ----

WRITERS = {
    "middle": lambda out, rng, size: tokens(out, size, size),
    "random": lambda out, rng, size: tokens(out, size, rng.between(0, 2 * size)),
    "top": lambda out, rng, size: tokens(out, size, 2 * size),
    "beyond": lambda out, rng, size: tokens(out, size, 4294967295),
}


# ---- the work model ----


def trinomial(r):
    n, k = r.u32(), r.u32()
    return n + 100 * min(k // 2 + 1, n + 1)  # the table, then two coefficients a term


WORK = {"trinomial": trinomial}
