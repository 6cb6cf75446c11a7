"""Stick digits: N, M and M digits. The generators' writers, the hunt's strategy, the work models
and the test-set range (see tools/kit/plugins.py)."""
import itertools

from kit.shared import cycle_edges, descend, from_rng, join, most, shrink_tokens, tokens

# Stick costs of the digits 0 .. 9.
STICKS = [6, 2, 5, 5, 4, 5, 6, 3, 7, 6]

# The layered solver's largest N: the table solver answers beyond it, where the layered one refuses.
TOP = most("stickmax_layered", "N")


# ---- the writers ----

# 40 digits, no two neighbours of the same stick cost, so that no run of equal costs merges. The
# layered solver shifts by each distinct cost once all the same, so this list costs it what all ten
# digits do; it is the long list of the contract, not a heavier case.
UNMERGED = [1, 7, 4, 2, 0, 8, 3, 6, 5, 9] * 4


def stick_list(out, n, digits):
    tokens(out, n, len(digits), *digits)


def stick_random(out, rng, size, count=None, ordered=False):
    digits = [rng.below(10) for _ in range(count or rng.between(2, 5))]
    stick_list(out, size, sorted(digits) if ordered else digits)


def stick_none(out, rng, size):
    stick_list(out, size + 1 if size % 7 == 0 else size, [8])


WRITERS = {
    "random": stick_random,
    "sorted": lambda out, rng, size: stick_random(out, rng, size, ordered=True),
    "all": lambda out, rng, size: stick_list(out, size, list(range(10))),
    "pair": lambda out, rng, size: stick_list(out, size, [1, 7]),
    "ones": lambda out, rng, size: stick_list(out, size, [1]),
    "none": stick_none,
    "unmerged": lambda out, rng, size: stick_list(out, size, UNMERGED),
}


# ---- the hunt ----

# The table solver prints -1 where no number exists; the layered one tries digits in reverse list
# order, so an unsorted list can change its answer.


def instances(rng):
    for round_ in itertools.count():
        for e in range(2, 17):
            n = rng.below(min(1 << e, TOP + 1))
            yield from_rng("stickdigits", "random", rng, n, count=rng.between(1, 5))


def edges(rng):
    def digits(r, count):
        return [r.below(10) for _ in range(count)]

    return cycle_edges(
        rng,
        [
            lambda r: join([-r.between(1, 1 << r.between(1, 31)), 2] + digits(r, 2)),  # negative N
            lambda r: join([r.between(TOP - 8, TOP + 8), 1, 1 + r.below(9)]),  # the last totals
            lambda r: join([r.between(TOP + 1, 1000000), 2] + digits(r, 2)),  # beyond the layers
            lambda r: join([r.between(0, 20), 0]),  # no digits
        ],
    )


def edge(instance):
    n = int(instance.split()[0])
    return "negative N" if n < 0 else f"N above {TOP}" if n > TOP else ""


def kind(instance, answers):
    # With the list sorted the two agree whenever a number exists, so any other difference comes
    # from the order of the list.
    return "no number" if answers["stickmax_table"][1] == b"-1\n" else "list order"


def candidates(tokens):
    n, m, digits = tokens[0], tokens[1], tokens[2:]
    for i in range(m):  # drop a digit
        rest = digits[:i] + digits[i + 1 :]
        yield [n, m - 1] + rest
    for v in descend(n, 0 if n < 0 else TOP + 1 if n > TOP + 1 else n):  # toward the range's edge
        yield [v, m] + digits
    for smaller in (0, n // 2, n - n // 4, n - 1):  # spend fewer sticks
        if 0 <= smaller < n:
            yield [smaller, m] + digits
    for i in range(m):  # a smaller digit
        if digits[i] > 0:
            yield [n, m] + digits[:i] + [digits[i] - 1] + digits[i + 1 :]


def shrink(instance, diverges, kind):
    tokens = [int(t) for t in instance.split()]
    return join(shrink_tokens(tokens, candidates, lambda t: diverges(join(t))))


HUNT = {"instances": instances, "edges": edges, "shrink": shrink, "kind": kind, "edge": edge}


# ---- the work models ----


def stickmax_table(r):
    n, m = r.s32(), r.s32()
    for _ in range(m):
        r.s32()
    return 10 * n if 0 <= n <= most("stickmax_table", "N") else 1


def stickmax_layered(r):
    n, m = r.s32(), r.s32()
    digits = [r.s32() for _ in range(m)]
    if n > TOP or any(not 0 <= d <= 9 for d in digits):
        return 1
    nonzero = min((STICKS[d] for d in digits if d != 0), default=1000001000)
    least = min((STICKS[d] for d in digits), default=1000001000)
    layers = (n - nonzero) // least if n - nonzero > 0 else 0
    costs = [
        STICKS[d] for i, d in enumerate(digits) if i == 0 or STICKS[d] != STICKS[digits[i - 1]]
    ]
    return layers * max(len(costs), 1) * 1600 + layers * len(digits)


WORK = {"stickmax_table": stickmax_table, "stickmax_layered": stickmax_layered}

# Test sets: N at the top of the table solver's range, far beyond the layered one's (the table
# solver answers it within a second).
RANGE = [("random", 1000000)]
