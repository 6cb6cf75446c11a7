"""Tier sum: n and m. The generators' writers and the work model (see tools/kit/plugins.py)."""
from kit.shared import most, tokens


# ---- the writers ----

WRITERS = {
    "value": lambda out, rng, size: tokens(out, size, rng.below(1 << 64)),
    "random": lambda out, rng, size: tokens(out, rng.between(1, max(size, 1)), rng.below(1 << 64)),
    "small": lambda out, rng, size: tokens(out, size, rng.below(3 * max(size, 1))),
}


# ---- the work model ----


def tiersum(r):
    n, _ = r.u64(), r.u64()
    return n if n <= most("tiersum", "n") else 1


WORK = {"tiersum": tiersum}
