"""The search of tools/hunt, and the helpers of its strategies: one strategy per problem with
several solvers, in the problem's plug-in (<problem>/problem.py, HUNT; see tools/kit/plugins.py).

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
  outside: optional, the kinds of known divergences that the reference refuses, which no test can
    hold;
and strategy_of() adds known: the divergences (first solver, second solver, kind) a hunt must
find, from the problem's problem.toml.
A difference is a time-out (the work the instance asks of one solver, by its problem's facts,
exceeds the time-out: a measure of work, not a clock, so that a hunt of a given number of
instances finds the same on any machine), a refusal (one exits 2, the status of bad input, the
other does not), another status, or another answer.
"""
import itertools
import os
import time
from dataclasses import dataclass
from functools import lru_cache

from . import facts, gen, plugins, process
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


@lru_cache(maxsize=None)
def strategy_of(problem):
    """The strategy of a problem of several solvers, from its plug-in, with the divergences its
    file says the hunt must find; None for a problem of one solver."""
    found = plugins.hunt(problem)
    if found is None:
        return None
    known = [(d.first, d.second, d.kind) for d in facts.problem(problem).divergences]
    return dict(found, known=known)


def kind_of(problem, instance, answers, first, second):
    """The kind of the difference between the answers of first and second on an instance; answers
    maps every solver to (status, stdout), the status "timeout" for a time-out."""
    strategy = strategy_of(problem)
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
    is found depends on seed alone, and a hunt past its budget stops the tool (Hung). Each new
    (pair, kind) is shrunk and passed to found_one(Divergence); progress(tried, found, seconds
    left) is called after each instance. Returns (the divergences, instances tried).
    """
    names = [os.path.basename(p) for p in paths]
    strategy = strategy_of(problem)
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
    return [k for k in strategy_of(problem)["known"] if k not in got]


def shrink_lines(instance, diverges):
    """A shrinker for any instance of integer tokens, keeping its lines: the smallest instance it
    finds on which diverges() holds, by dropping a line or a token (each with a count of the first
    line lowered by one, or none: one of them is the count the contract ties it to) and by moving
    each value toward 0: to 0, 1 or 2, in halving steps, or by one. A candidate outside the contract does not diverge (the
    caller's diverges says so), so what is left is an instance of the contract."""
    try:
        lines = [[int(t) for t in line.split()] for line in instance.decode().splitlines()]
    except (UnicodeDecodeError, ValueError):
        return instance
    lines = [line for line in lines if line]

    def counted(cut, lower=True):
        """The cut, then the cut with each value of its first line lowered by one."""
        yield cut
        for j, v in enumerate(cut[0] if lower and cut else ()):
            if v > 0:
                yield [cut[0][:j] + [v - 1] + cut[0][j + 1 :]] + cut[1:]

    def candidates(current):
        for i in range(len(current) - 1, 0, -1):  # a record line
            yield from counted(current[:i] + current[i + 1 :])
        for i, line in enumerate(current):
            for t in range(len(line) - 1, -1, -1) if len(line) > 1 else ():  # a token of a line
                cut = current[:i] + [line[:t] + line[t + 1 :]] + current[i + 1 :]
                yield from counted(cut, i > 0)
        for i, line in enumerate(current):
            for t, v in enumerate(line):
                sign = -1 if v < 0 else 1
                for smaller in [sign * w for w in (0, 1, 2)] + list(descend(v, 0)) + [v - sign]:
                    if abs(smaller) < abs(v):
                        yield current[:i] + [line[:t] + [smaller] + line[t + 1 :]] + current[
                            i + 1 :
                        ]

    def text(current):
        return "".join(" ".join(str(v) for v in line) + "\n" for line in current).encode()

    return text(shrink_tokens(lines, candidates, lambda c: diverges(text(c))))
