"""Instance streams and shrinkers for tools/hunt, one strategy per problem with several solvers.

A strategy has
  instances(rng): yields instances (bytes), small to large, for as long as the hunt wants them,
    drawn from the generators' kinds with the hunt's random stream (a gen.Rng);
  shrink(instance, diverges): the smallest instance it can find on which diverges() still holds;
  kind(instance, answers): optional label of a divergence, so that distinct kinds are each reported
    (answers maps solver name to (status, stdout bytes)).
"""
import itertools
import os
import time
from dataclasses import dataclass

from . import gen, process


def bisect_int(lo, hi, diverges_at):
    """Smallest v in (lo, hi] with diverges_at(v), given diverges_at(hi) and not diverges_at(lo);
    assumes one boundary in between, as the wrap points are."""
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if diverges_at(mid):
            hi = mid
        else:
            lo = mid
    return hi


def shrink_tokens(tokens, candidates, diverges):
    """Greedy shrinking: take the first candidate (a token list) that still diverges, until none does."""
    changed = True
    while changed:
        changed = False
        for cand in candidates(tokens):
            if diverges(cand):
                tokens, changed = cand, True
                break
    return tokens


def join(tokens):
    return (" ".join(str(t) for t in tokens) + "\n").encode()


# Product fraction: one n. The wrap points are single boundaries in n.

def fracprod_instances(rng):
    for round_ in itertools.count():
        for e in range(0, 24):
            yield gen.from_rng("fracprod", "random", rng, (1 << (e + 1)) - 1, low=1 << e)


def fracprod_shrink(instance, diverges):
    n = int(instance.split()[0])
    at = lambda v: diverges(join([v]))
    if at(0):
        return join([0])
    return join([bisect_int(0, n, at)])


# Stick digits: N, M and M digits. The table solver prints -1 where no number exists; the
# layered one tries digits in reverse list order, so an unsorted list can change its answer.

def stickdigits_instances(rng):
    for round_ in itertools.count():
        for e in range(2, 17):
            n = rng.below(min(1 << e, 100009))
            yield gen.from_rng("stickdigits", "random", rng, n, count=rng.between(1, 5))


def stickdigits_kind(instance, answers):
    # With the list sorted the two agree whenever a number exists, so any other difference comes
    # from the order of the list.
    return "no number" if answers["stickmax_table"][1] == b"-1\n" else "list order"


def stickdigits_candidates(tokens):
    n, m, digits = tokens[0], tokens[1], tokens[2:]
    for i in range(m):  # drop a digit
        rest = digits[:i] + digits[i + 1:]
        yield [n, m - 1] + rest
    for smaller in (0, n // 2, n - n // 4, n - 1):  # spend fewer sticks
        if 0 <= smaller < n:
            yield [smaller, m] + digits
    for i in range(m):  # a smaller digit
        if digits[i] > 0:
            yield [n, m] + digits[:i] + [digits[i] - 1] + digits[i + 1:]


def stickdigits_shrink(instance, diverges):
    tokens = [int(t) for t in instance.split()]
    return join(shrink_tokens(tokens, stickdigits_candidates, lambda t: diverges(join(t))))


# Dot-product pairs: n, K and n records a b. The scan tests pairs in index order modulo 2^32, the
# buckets solver exactly and in an order of its own.

def dotpair_instances(rng):
    for round_ in itertools.count():
        for e in range(1, 32):
            n = rng.between(1, 6)
            yield gen.from_rng("dotpair", "random", rng, n, bits=e, wrap=rng.random() < 0.5)


def dotpair_kind(instance, answers):
    tokens = [int(t) for t in instance.split()]
    k, recs = tokens[1], list(zip(tokens[2::2], tokens[3::2]))
    scan = answers["dotpair_scan"][1].split()
    if len(scan) == 2:
        i, j = int(scan[0]) - 1, int(scan[1]) - 1
        if recs[i][0] * recs[j][0] + recs[i][1] * recs[j][1] != k:
            return "hit only modulo 2^32"
        if answers["dotpair_buckets"][1].split():
            return "another pair"
    return "other"


def dotpair_candidates(tokens):
    n, k, vals = tokens[0], tokens[1], tokens[2:]

    def with_wrapped_targets(vs):
        # the same records with K set to a pair's sum modulo 2^32, where that sum wraps
        recs = list(zip(vs[0::2], vs[1::2]))
        for i in range(len(recs)):
            for j in range(i, len(recs)):
                total = recs[i][0] * recs[j][0] + recs[i][1] * recs[j][1]
                yield [len(recs), total % (1 << 32) if total >= 1 << 32 else k] + vs

    for r in range(n):  # drop a record
        rest = vals[:2 * r] + vals[2 * r + 2:]
        yield [n - 1, k] + rest
        yield from with_wrapped_targets(rest)
    for i, v in enumerate(vals):  # smaller components: 0, a power of two, then ever smaller steps down
        p2 = 1 << (v.bit_length() - 1) if v else 0
        for smaller in [0, p2] + [v - (v >> s) for s in range(1, v.bit_length() + 1)]:
            if 0 <= smaller < v:
                vs = vals[:i] + [smaller] + vals[i + 1:]
                yield [n, k] + vs
                yield from with_wrapped_targets(vs)
    for smaller in (0, k % (1 << 32), k // 2, k - 1):
        if 0 <= smaller < k:
            yield [n, smaller] + vals


def dotpair_shrink(instance, diverges):
    tokens = [int(t) for t in instance.split()]
    return join(shrink_tokens(tokens, dotpair_candidates, lambda t: diverges(join(t))))


# Each strategy names the divergences it knows: (first solver, second solver, kind).
STRATEGIES = {
    "dotpair": {"instances": dotpair_instances, "shrink": dotpair_shrink, "kind": dotpair_kind,
                "known": [("dotpair_buckets", "dotpair_scan", "another pair"),
                          ("dotpair_buckets", "dotpair_scan", "hit only modulo 2^32")]},
    "stickdigits": {"instances": stickdigits_instances, "shrink": stickdigits_shrink, "kind": stickdigits_kind,
                    "known": [("stickmax_table", "stickmax_layered", "no number"),
                              ("stickmax_table", "stickmax_layered", "list order")]},
    "fracprod": {"instances": fracprod_instances, "shrink": fracprod_shrink,
                 "known": [("fracprod_closed", "fracprod_stepwise", "differ"),
                           ("fracprod_closed", "fracprod_deferred", "differ"),
                           ("fracprod_stepwise", "fracprod_deferred", "differ")]},
}


def kind_of(problem, instance, answers):
    """The kind of a divergence on an instance; answers maps every solver to (status, stdout)."""
    return STRATEGIES[problem].get("kind", lambda instance, answers: "differ")(instance, answers)


@dataclass
class Divergence:
    first: str
    second: str
    kind: str
    small: bytes      # the shrunk instance
    answers: dict     # first and second -> (status, stdout) on it
    tried: int        # instances tried before the first that showed it
    runs: int         # runs of the shrinking


def answer(path, instance, timeout):
    """(status, stdout) of one run; a time-out is the status "timeout"."""
    r = process.run(path, instance, timeout, measure=False)
    return (r.status, r.out if not r.timed_out else b"")


def hunt(problem, paths, seed, budget, timeout, found_one=None):
    """Instances from the strategy's stream until every known divergence is found or the budget is
    spent (shrinking may take one more budget); each new (pair, kind) is shrunk and passed to
    found_one(Divergence). Returns (the divergences, instances tried)."""
    names = [os.path.basename(p) for p in paths]
    strategy = STRATEGIES[problem]
    rng = gen.Rng(seed)
    deadline = time.monotonic() + budget
    pairs = list(itertools.combinations(range(len(paths)), 2))
    known = {(names.index(a), names.index(b), kind) for a, b, kind in strategy["known"]}
    found, tried = {}, 0
    for instance in strategy["instances"](rng):
        if time.monotonic() > deadline:
            break
        tried += 1
        answers = {names[i]: answer(paths[i], instance, timeout) for i in range(len(paths))}
        for i, j in pairs:
            if answers[names[i]] == answers[names[j]]:
                continue
            kind = kind_of(problem, instance, answers)
            if (i, j, kind) in found:
                continue
            runs = [0]

            def diverges(candidate, i=i, j=j, kind=kind):
                if time.monotonic() > deadline + budget:
                    return False
                runs[0] += 1
                got = {names[i]: answer(paths[i], candidate, timeout), names[j]: answer(paths[j], candidate, timeout)}
                if got[names[i]] == got[names[j]]:
                    return False
                if kind == "differ":
                    return True
                full = {n: got.get(n) or answer(paths[names.index(n)], candidate, timeout) for n in names}
                return kind_of(problem, candidate, full) == kind

            small = strategy["shrink"](instance, diverges)
            final = {names[k]: answer(paths[k], small, timeout) for k in (i, j)}
            found[(i, j, kind)] = Divergence(names[i], names[j], kind, small, final, tried, runs[0])
            if found_one:
                found_one(found[(i, j, kind)])
        if known <= set(found):
            break
    return list(found.values()), tried
