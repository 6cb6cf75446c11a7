"""Instance makers and shrinkers for tools/hunt, one strategy per problem.

A strategy has
  instances(rng): yields instances (bytes), small to large, for as long as the hunt wants them;
  shrink(instance, diverges): the smallest instance it can find on which diverges() still holds;
  kind(instance, answers): optional label of a divergence, so that distinct kinds are each reported
    (answers maps solver name to (status, stdout bytes)).
"""
import itertools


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
            yield join([rng.randrange(1 << e, 1 << (e + 1))])


def fracprod_shrink(instance, diverges):
    n = int(instance.split()[0])
    at = lambda v: diverges(join([v]))
    if at(0):
        return join([0])
    return join([bisect_int(0, n, at)])


STRATEGIES = {
    "fracprod": {"instances": fracprod_instances, "shrink": fracprod_shrink},
}
