"""Product fraction: one n. The generators' writers, the hunt's strategy and the work models (see
tools/kit/plugins.py)."""
import itertools

from kit.shared import bisect_int, cycle_edges, from_rng, join, tokens

I64, U64 = 1 << 63, 1 << 64


# ---- the writers ----


def frac_random(out, rng, size, low=0):
    tokens(out, rng.between(low, size) if size >= low else size)


WRITERS = {
    "value": lambda out, rng, size: tokens(out, size),
    "random": frac_random,
}


# ---- the hunt ----

# The wrap points are single boundaries in n.


def instances(rng):
    for round_ in itertools.count():
        for e in range(0, 24):
            yield from_rng("fracprod", "random", rng, (1 << (e + 1)) - 1, low=1 << e)


def edges(rng):
    return cycle_edges(
        rng,
        [
            lambda r: join([-r.between(1, 1 << r.between(1, 63))]),  # negative n
            lambda r: join([r.between(0, 2)]),
            lambda r: join([I64 + r.below(I64)]),  # beyond signed 64-bit, within unsigned
            lambda r: join([[-I64, I64 - 1, U64 - 1, U64][r.below(4)]]),
        ],
        rare=[lambda r: join([r.between(10**9, 10**12)])],
    )  # a long loop for the stepwise solver


def edge(instance):
    n = int(instance.split()[0])
    return "negative n" if n < 0 else "n above 2^63 - 1" if n >= I64 else ""


def shrink(instance, diverges, kind):
    n = int(instance.split()[0])
    at = lambda v: diverges(join([v]))
    if kind == "time-out":  # the smallest power of ten that still runs too long
        return join([next((v for v in (10**e for e in range(6, 19)) if v < n and at(v)), n)])
    if n < 0:
        return join([-1 if at(-1) else -bisect_int(0, -n, lambda v: at(-v))])
    if n >= I64:
        return join([I64 if at(I64) else n])
    if at(0):
        return join([0])
    return join([bisect_int(0, n, at)])


HUNT = {
    "instances": instances,
    "edges": edges,
    "shrink": shrink,
    "edge": edge,
    "outside": {"refusal, n above 2^63 - 1"},
}


# ---- the work models ----


def fracprod_stepwise(r):
    return 40 * max(r.s64(), 0)  # one Euclid run a factor


def fracprod_deferred(r):
    return min(r.u64(), 34)


WORK = {
    "fracprod_closed": lambda r: 1,
    "fracprod_stepwise": fracprod_stepwise,
    "fracprod_deferred": fracprod_deferred,
}
