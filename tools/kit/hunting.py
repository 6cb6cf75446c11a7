"""Instance streams and shrinkers for tools/hunt, one strategy per problem with several solvers.

A strategy has
  instances(rng): yields instances (bytes), small to large, for as long as the hunt wants them,
    drawn from the generators' kinds with the hunt's random stream (a gen.Rng);
  edges(rng): yields instances at the edges of the contract, for as long as the hunt wants them:
    negative and zero sizes, each solver's range limits, values at the width boundaries, long
    loops (the hunt takes one from here, then one from instances, and so on);
  shrink(instance, diverges, kind): the smallest instance it can find on which diverges() holds;
  kind(instance, answers): optional label of a difference between two answers with the same exit
    status, so that distinct kinds are each reported (answers maps solver name to (status, stdout));
  edge(instance): optional label of the edge of the contract the instance is on ("negative n");
  known: the divergences (first solver, second solver, kind) a hunt must find, from the
    problem's problem.toml;
  outside: the kinds among them that the reference refuses, which no test can hold.
A difference is a time-out (the work the instance asks of one solver, by its problem's facts,
exceeds the time-out: a measure of work, not a clock, so that a hunt of a given number of
instances finds the same on any machine), a refusal (one exits 2, the status of bad input, the
other does not), another status, or another answer.
"""
import itertools
import os
import time
from dataclasses import dataclass

from . import facts, gen, process
from .problems import UsageError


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
            if cand != tokens and diverges(cand):
                tokens, changed = cand, True
                break
    return tokens


def join(tokens):
    return (" ".join(str(t) for t in tokens) + "\n").encode()


def descend(v, target):
    """Values from target back toward v, in halving steps: greedy shrinking, which takes the first
    that still diverges, walks from v to the edge in few steps."""
    step = target - v
    while step:
        yield v + step
        step = step // 2 if step > 0 else -((-step) // 2)


def cycle_edges(rng, families, rare=()):
    """Round after round, one instance of every family; each rare one (long runs) every eighth round."""
    for round_ in itertools.count():
        for family in families:
            yield family(rng)
        if round_ % 8 == 0:
            for family in rare:
                yield family(rng)


I64, U64 = 1 << 63, 1 << 64


# Product fraction: one n. The wrap points are single boundaries in n.


def fracprod_instances(rng):
    for round_ in itertools.count():
        for e in range(0, 24):
            yield gen.from_rng("fracprod", "random", rng, (1 << (e + 1)) - 1, low=1 << e)


def fracprod_edges(rng):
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


def fracprod_edge(instance):
    n = int(instance.split()[0])
    return "negative n" if n < 0 else "n above 2^63 - 1" if n >= I64 else ""


def fracprod_shrink(instance, diverges, kind):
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


# Stick digits: N, M and M digits. The table solver prints -1 where no number exists; the
# layered one tries digits in reverse list order, so an unsorted list can change its answer.


def stickdigits_instances(rng):
    for round_ in itertools.count():
        for e in range(2, 17):
            n = rng.below(min(1 << e, 100009))
            yield gen.from_rng("stickdigits", "random", rng, n, count=rng.between(1, 5))


def stickdigits_edges(rng):
    def digits(r, count):
        return [r.below(10) for _ in range(count)]

    return cycle_edges(
        rng,
        [
            lambda r: join([-r.between(1, 1 << r.between(1, 31)), 2] + digits(r, 2)),  # negative N
            lambda r: join(
                [r.between(100000, 100016), 1, 1 + r.below(9)]
            ),  # the layers' last totals
            lambda r: join([r.between(100009, 1000000), 2] + digits(r, 2)),  # beyond the layers
            lambda r: join([r.between(0, 20), 0]),  # no digits
        ],
    )


def stickdigits_edge(instance):
    n = int(instance.split()[0])
    return "negative N" if n < 0 else "N above 100008" if n > 100008 else ""


def stickdigits_kind(instance, answers):
    # With the list sorted the two agree whenever a number exists, so any other difference comes
    # from the order of the list.
    return "no number" if answers["stickmax_table"][1] == b"-1\n" else "list order"


def stickdigits_candidates(tokens):
    n, m, digits = tokens[0], tokens[1], tokens[2:]
    for i in range(m):  # drop a digit
        rest = digits[:i] + digits[i + 1 :]
        yield [n, m - 1] + rest
    for v in descend(n, 0 if n < 0 else 100009 if n > 100009 else n):  # toward the range's edge
        yield [v, m] + digits
    for smaller in (0, n // 2, n - n // 4, n - 1):  # spend fewer sticks
        if 0 <= smaller < n:
            yield [smaller, m] + digits
    for i in range(m):  # a smaller digit
        if digits[i] > 0:
            yield [n, m] + digits[:i] + [digits[i] - 1] + digits[i + 1 :]


def stickdigits_shrink(instance, diverges, kind):
    tokens = [int(t) for t in instance.split()]
    return join(shrink_tokens(tokens, stickdigits_candidates, lambda t: diverges(join(t))))


# Dot-product pairs: n, K and n records a b. The scan tests pairs in index order modulo 2^32, the
# buckets solver exactly and in an order of its own.


def dotpair_instances(rng):
    for round_ in itertools.count():
        for e in range(1, 32):
            n = rng.between(1, 6)
            yield gen.from_rng("dotpair", "random", rng, n, bits=e, wrap=rng.random() < 0.5)


def dotpair_edges(rng):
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
        rare=[lambda r: gen.from_rng("dotpair", "random", r, 200001, bits=8)],
    )  # the scan's most records + 1


def dotpair_edge(instance):
    tokens = instance.split(maxsplit=2)
    n, k = int(tokens[0]), int(tokens[1])
    if n < 0:
        return "negative n"
    if n > 200000:
        return "n above 200000"
    if any(int(t) >= 1 << 31 for t in tokens[2].split()) if len(tokens) > 2 else False:
        return "a component above 2^31 - 1"
    return "K beyond 32 bits" if not 0 <= k < 1 << 32 else ""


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
    return "answer"


def dotpair_candidates(tokens):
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


def dotpair_shrink(instance, diverges, kind):
    tokens = [int(t) for t in instance.split()]
    return join(shrink_tokens(tokens, dotpair_candidates, lambda t: diverges(join(t))))


# Each strategy names the divergences it must find: (first solver, second solver, kind).
STRATEGIES = {
    "dotpair": {
        "instances": dotpair_instances,
        "edges": dotpair_edges,
        "shrink": dotpair_shrink,
        "kind": dotpair_kind,
        "edge": dotpair_edge,
        "outside": {"refusal, negative n", "refusal, a component above 2^31 - 1"},
    },
    "stickdigits": {
        "instances": stickdigits_instances,
        "edges": stickdigits_edges,
        "shrink": stickdigits_shrink,
        "kind": stickdigits_kind,
        "edge": stickdigits_edge,
    },
    "fracprod": {
        "instances": fracprod_instances,
        "edges": fracprod_edges,
        "shrink": fracprod_shrink,
        "edge": fracprod_edge,
        "outside": {"refusal, n above 2^63 - 1"},
    },
}
# What each hunt must find is a fact of its problem.
for _problem, _strategy in STRATEGIES.items():
    _strategy["known"] = [(d.first, d.second, d.kind) for d in facts.problem(_problem).divergences]


def kind_of(problem, instance, answers, first, second):
    """The kind of the difference between the answers of first and second on an instance; answers
    maps every solver to (status, stdout), the status "timeout" for a time-out."""
    strategy = STRATEGIES[problem]
    a, b = answers[first][0], answers[second][0]
    if "timeout" in (a, b):
        return "time-out"
    if (a == 2) != (b == 2):
        base = "refusal"
    elif a != b:
        base = "status"
    else:
        base = strategy.get("kind", lambda instance, answers: "answer")(instance, answers)
    edge = strategy.get("edge", lambda instance: "")(instance)
    return f"{base}, {edge}" if edge else base


@dataclass
class Divergence:
    first: str
    second: str
    kind: str
    small: bytes  # the shrunk instance
    answers: dict  # first and second -> (status, stdout) on it
    errors: dict  # first and second -> stderr on it
    tried: int  # instances tried before the first that showed it
    runs: int  # runs of the shrinking


# A run that goes on this long (beyond what its known work allows) is taken as hung. Whether an
# instance times a solver out is decided by the work it asks for, so this limit only stops a run
# that should long have ended; it never decides what is found.
SAFETY_SECONDS = 300.0


class Hung(UsageError):
    """A run, or a hunt, past its safety limit: the tool stops with one line and status 2, rather
    than let the speed of the machine decide what it reports."""


def known_seconds(name, instance):
    """The seconds the program's known work on the instance takes (0 for a program that answers
    every instance promptly): a measure of work, the same on any machine and under any load."""
    work = facts.work(name) if name in facts.programs() else None
    return work.seconds(instance) if work else 0.0


def answer(path, instance, timeout):
    """(status, stdout) of one run. Where the program's known work on the instance exceeds
    timeout seconds, the status is "timeout", decided without running it."""
    return outcome(path, instance, timeout)[:2]


def outcome(path, instance, timeout):
    """(status, stdout, stderr) of one run, as answer gives them."""
    if known_seconds(os.path.basename(path), instance) > timeout:
        return ("timeout", b"", b"")
    r = run_to_end(path, instance)
    return (r.status, r.out, r.err)


def run_to_end(path, instance):
    """The process.Result of one run, which must end within the safety limit (else Hung)."""
    name = os.path.basename(path)
    seconds = known_seconds(name, instance)
    limit = SAFETY_SECONDS + 10 * seconds
    r = process.run(path, instance, limit, measure=False)
    if r.timed_out:
        raise Hung(
            f"{name} ran past the safety limit of {limit:.0f} s on {shown(instance)}, which its "
            f"known work puts at {seconds:.2f} s: it hangs, or the machine is far too loaded"
        )
    return r


def shown(instance, width=60):
    text = instance.decode("ascii", "replace").strip()
    return f"'{text}'" if len(text) <= width else f"'{text[:width]}...' ({len(instance)} B)"


def stream(strategy, rng):
    """One instance from the edges, one from the random stream, and so on."""
    edges, randoms = strategy["edges"](rng), strategy["instances"](rng)
    for pair in zip(edges, randoms):
        yield from pair


def hunt(
    problem,
    paths,
    seed,
    budget,
    timeout,
    found_one=None,
    progress=None,
    until_known=False,
    instances=None,
):
    """Instances from the strategy's streams until the budget (seconds) is spent, shrinking
    included (it may take one more budget), or with until_known until every known divergence is
    found. With instances, at most that many are tried and the budget is a safety limit only: what
    is found depends on the seed alone, and a hunt past its budget stops the tool (Hung). Each new
    (pair, kind) is shrunk and passed to found_one(Divergence); progress(tried, found, seconds
    left) is called after each instance. Returns (the divergences, instances tried).
    """
    names = [os.path.basename(p) for p in paths]
    strategy = STRATEGIES[problem]
    rng = gen.Rng(seed)
    deadline = time.monotonic() + budget
    pairs = list(itertools.combinations(range(len(paths)), 2))
    found, tried = {}, 0

    def past(limit):
        if time.monotonic() <= limit:
            return False
        if instances is not None:
            raise Hung(
                f"the hunt ran past its budget of {budget:g} s before it had tried its "
                f"{instances} instances or found the known divergences; a larger --budget lets it "
                "finish (the machine's speed must not decide what it finds)"
            )
        return True

    for instance in stream(strategy, rng):
        if tried == instances or past(deadline):
            break
        tried += 1
        answers = {names[i]: answer(paths[i], instance, timeout) for i in range(len(paths))}
        for i, j in pairs:
            if answers[names[i]] == answers[names[j]]:
                continue
            kind = kind_of(problem, instance, answers, names[i], names[j])
            if (i, j, kind) in found:
                continue
            runs = [0]

            def diverges(candidate, i=i, j=j, kind=kind):
                if past(deadline + (0 if instances is not None else budget)):
                    return False
                runs[0] += 1
                got = {
                    names[i]: answer(paths[i], candidate, timeout),
                    names[j]: answer(paths[j], candidate, timeout),
                }
                if got[names[i]] == got[names[j]]:
                    return False
                return kind_of(problem, candidate, got, names[i], names[j]) == kind

            small = strategy["shrink"](instance, diverges, kind)
            final = {names[k]: outcome(paths[k], small, timeout) for k in (i, j)}
            found[(i, j, kind)] = Divergence(
                names[i],
                names[j],
                kind,
                small,
                {name: got[:2] for name, got in final.items()},
                {name: got[2] for name, got in final.items()},
                tried,
                runs[0],
            )
            if found_one:
                found_one(found[(i, j, kind)])
        if progress:
            progress(tried, len(found), deadline - time.monotonic())
        if until_known and not missing_known(problem, found.values()):
            break
    return list(found.values()), tried


def missing_known(problem, found):
    """The known divergences (first, second, kind) that found does not hold."""
    got = {(d.first, d.second, d.kind) for d in found}
    return [k for k in STRATEGIES[problem]["known"] if k not in got]
