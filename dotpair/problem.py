"""Dot-product pairs: n, K and n records a b. The generators' writers, the hunt's strategy, the
work models and the test-set range (the answer's check is checker.py) (see tools/kit/plugins.py)."""
import itertools
from itertools import repeat

from kit.shared import (
    Reader,
    cycle_edges,
    from_rng,
    join,
    most,
    shrink_tokens,
    tokens,
    write_ints,
)

# The scan's most records: the buckets solver answers beyond them, where the scan refuses.
SCAN = most("dotpair_scan", "n")


# ---- the writers ----

MOD = 449


def pair_records(out, n, k, values):
    tokens(out, n, k)
    write_ints(out, values, per_line=2)


def record_values(rng, size, bits):
    """The 2 * size components of size records, each below 2^bits, drawn as they are used."""
    return rng.draws(2 * size, 1 << bits)


def skip(rng, count, n):
    """Draws count values below(n) and forgets them."""
    if n <= 1 << 32:  # one draw each
        r = rng.random
        for _ in repeat(None, count):
            r()
    else:
        for _ in repeat(None, count):
            rng.below(n)


def drawn_records(rng, start, bits, wanted):
    """{index: (a, b)} for the wanted record indices, drawn again from the state start."""
    rng.restore(start)
    found, at = {}, 0
    for index in sorted(wanted):
        skip(rng, 2 * (index - at), 1 << bits)
        found[index] = (rng.below(1 << bits), rng.below(1 << bits))
        at = index + 1
    return found


def pair_random(out, rng, size, bits=31, wrap=False):
    """Components below 2^bits; K the exact sum of a random pair (taken modulo 2^32 when wrap)."""
    start = rng.state()
    skip(rng, 2 * size, 1 << bits)
    k = rng.below(1 << 40)
    if size:
        i, j = rng.below(size), rng.below(size)
        end = rng.state()
        recs = drawn_records(rng, start, bits, {i, j})
        k = recs[i][0] * recs[j][0] + recs[i][1] * recs[j][1]
        if wrap:
            k %= 1 << 32
    else:
        end = rng.state()
    rng.restore(start)
    pair_records(out, size, k, record_values(rng, size, bits))
    rng.restore(end)


def pair_nohit(out, rng, size):
    k = 2 * rng.below(1 << 61) + 1
    pair_records(out, size, k, (2 * rng.below(1 << 30) for _ in range(2 * size)))


def even_with_residue(rng, r):
    """An even value below 2^31 that is r modulo 449 (449 is odd, so the quotient sets the parity)."""
    u = rng.below(2**31 // MOD - 1)
    if (u + r) % 2:
        u += 1
    return MOD * u + r


def pair_shared(out, rng, size, p=5, q=7):
    k = MOD * rng.below(1 << 40) + (p * p + q * q) % MOD
    if k % 2 == 0:
        k += MOD
    pair_records(
        out, size, k, (even_with_residue(rng, p if v % 2 == 0 else q) for v in range(2 * size))
    )


def pair_wrap(out, rng, size):
    """One pair whose sum passes 2^32, with K that sum modulo 2^32: a hit in 32-bit arithmetic only."""
    count = max(size, 1)
    start = rng.state()
    skip(rng, 2 * count, 1 << 31)
    i, j = rng.below(count), rng.below(count)
    new = {i: (rng.between(1 << 16, (1 << 31) - 1), rng.below(1 << 31))}
    if i != j:
        new[j] = (rng.between(1 << 16, (1 << 31) - 1), None)  # b stays as drawn
    end = rng.state()
    if i != j:
        new[j] = (new[j][0], drawn_records(rng, start, 31, {j})[j][1])
    k = (new[i][0] * new[j][0] + new[i][1] * new[j][1]) % (1 << 32)
    rng.restore(start)
    drawn = record_values(rng, count, 31)

    def values():
        for index in range(count):
            a, b = next(drawn), next(drawn)
            if index in new:
                a, b = new[index]
            yield a
            yield b

    pair_records(out, count, k, values())
    rng.restore(end)


def pair_many(out, rng, size):
    """Components 0 to 3 and K a small sum: many pairs hit, so the solvers' choices part."""
    start = rng.state()
    skip(rng, 2 * size, 4)
    k = rng.below(10)
    end = rng.state()
    rng.restore(start)
    pair_records(out, size, k, rng.draws(2 * size, 4))
    rng.restore(end)


WRITERS = {
    "random": pair_random,
    "nohit": pair_nohit,
    "shared": pair_shared,
    "wrap": pair_wrap,
    "many": pair_many,
}


# ---- the hunt ----

# The scan tests pairs in index order modulo 2^32, the buckets solver exactly and in an order of
# its own.


def instances(rng):
    for round_ in itertools.count():
        for e in range(1, 32):
            n = rng.between(1, 6)
            yield from_rng("dotpair", "random", rng, n, bits=e, wrap=rng.random() < 0.5)


def edges(rng):
    def records(r, n, bits):
        return [r.below(1 << bits) for _ in range(2 * n)]

    def wide_component(r):  # a component the scan reads (unsigned 32-bit) and the buckets refuse
        n = r.between(1, 3)
        return join(
            [n, r.below(1 << 40), r.between(1 << 31, (1 << 32) - 1), r.below(1 << 32)]
            + records(r, n - 1, 32)
        )

    def wide_target(r):  # K beyond 32 bits whose low 32 bits a pair's sum has
        vals = records(r, 2, 31)
        total = vals[0] * vals[2] + vals[1] * vals[3]
        return join([2, total % (1 << 32) + (r.between(1, 1 << 30) << 32)] + vals)

    return cycle_edges(
        rng,
        [
            lambda r: join([-r.between(1, 1 << r.between(1, 31)), r.below(100)]),  # negative n
            wide_component,
            wide_target,
            lambda r: join([2, -r.between(1, 1 << 62)] + records(r, 2, 31)),  # negative K
            lambda r: join([0, r.below(10)]),
        ],
        rare=[lambda r: from_rng("dotpair", "random", r, SCAN + 1, bits=8)],
    )  # the scan's most records + 1


def edge(instance):
    tokens = instance.split(maxsplit=2)
    n, k = int(tokens[0]), int(tokens[1])
    if n < 0:
        return "negative n"
    if n > SCAN:
        return f"n above {SCAN}"
    if any(int(t) >= 1 << 31 for t in tokens[2].split()) if len(tokens) > 2 else False:
        return "a component above 2^31 - 1"
    return "K beyond 32 bits" if not 0 <= k < 1 << 32 else ""


def kind(instance, answers):
    tokens = [int(t) for t in instance.split()]
    k, recs = tokens[1], list(zip(tokens[2::2], tokens[3::2]))
    scan = answers["dotpair_scan"][1].split()
    if len(scan) == 2:
        i, j = int(scan[0]) - 1, int(scan[1]) - 1
        if recs[i][0] * recs[j][0] + recs[i][1] * recs[j][1] != k:
            return "hit only modulo 2^32"
        if answers["dotpair_buckets"][1].split():
            return "another pair"
    return "answer"


def candidates(tokens):
    n, k, vals = tokens[0], tokens[1], tokens[2:]
    if (
        n < 0 or n > 64
    ):  # few records, or many that only the count matters for: drop or zero them at once
        yield [n, k]
        yield [-1 if n < 0 else n, 0] + ([0] * (2 * n) if n > 0 else [])
        if n < 0:
            yield [-1, k] + vals
        return

    def with_wrapped_targets(vs):
        # the same records with K set to a pair's sum modulo 2^32, where that sum wraps
        recs = list(zip(vs[0::2], vs[1::2]))
        for i in range(len(recs)):
            for j in range(i, len(recs)):
                total = recs[i][0] * recs[j][0] + recs[i][1] * recs[j][1]
                yield [len(recs), total % (1 << 32) if total >= 1 << 32 else k] + vs
                if k >= 1 << 32:  # or K just beyond 32 bits with the same low bits
                    yield [len(recs), total % (1 << 32) + (1 << 32)] + vs

    for r in range(n):  # drop a record
        rest = vals[: 2 * r] + vals[2 * r + 2 :]
        yield [n - 1, k] + rest
        yield from with_wrapped_targets(rest)
    for i, v in enumerate(
        vals
    ):  # smaller components: 0, a power of two, then ever smaller steps down
        p2 = 1 << (v.bit_length() - 1) if v else 0
        for smaller in [0, p2] + [v - (v >> s) for s in range(1, v.bit_length() + 1)]:
            if 0 <= smaller < v:
                vs = vals[:i] + [smaller] + vals[i + 1 :]
                yield [n, k] + vs
                yield from with_wrapped_targets(vs)
    for smaller in (0, k % (1 << 32), k % (1 << 32) + (1 << 32), k // 2, k - 1):
        if 0 <= smaller < k:
            yield [n, smaller] + vals
    for larger in (-1, k // 2) if k < 0 else ():
        yield [n, larger] + vals


def laid_out(tokens):
    """An instance as the writers lay it out, n and K on a line, then a record a line: the test
    sets take the shrunk instance as it is."""
    return join(tokens[:2]) + b"".join(join(tokens[i : i + 2]) for i in range(2, len(tokens), 2))


def shrink(instance, diverges, kind):
    tokens = [int(t) for t in instance.split()]
    return laid_out(shrink_tokens(tokens, candidates, lambda t: diverges(join(t))))


HUNT = {
    "instances": instances,
    "edges": edges,
    "shrink": shrink,
    "kind": kind,
    "edge": edge,
    "outside": {"refusal, negative n", "refusal, a component above 2^31 - 1"},
}


# ---- the work models ----


def work(component, largest):
    def steps(r):
        n = r.s32()
        r.s64()
        if not 0 < n <= largest:
            return 1
        for _ in range(2 * n):
            component(r)
        return n * n + 449 * 449

    return steps


WORK = {
    "dotpair_buckets": work(Reader.s32, most("dotpair_buckets", "n")),
    "dotpair_scan": work(Reader.u32, SCAN),
}

# Test sets: n at the top of the buckets solver's range, beyond the scan's (the buckets solver
# answers within a second).
RANGE = [("many", 1000000)]
