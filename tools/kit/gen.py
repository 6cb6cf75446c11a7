"""Instance generators, one set of kinds per problem: the one source of instances for tools/gen,
bench, hunt, testset and the fuzz seeds.

A kind writes one instance of a size (the problem's main count or value, see SIZE) from a seed.
What a kind is (its about line, small sizes and largest size for test sets) and what the size means
are facts of the problem, in <problem>/problem.toml; this module holds the writers, one for each
kind of the file (WRITERS), and KINDS joins the two.
Randomness comes only from random.Random(seed).random(), the one stream Python promises to keep
the same across versions and machines, so a seed gives the same bytes everywhere.

Kinds write as they draw, in chunks, so that memory stays small whatever the size. Where a line
near the top depends on draws made after the values it precedes (K of the dot-product pairs), the
values are drawn once to learn it and drawn again from the saved state to be written. Graphs whose
edges are shuffled keep them packed, 8 bytes an edge, the one thing that grows with the size."""
import io
import random
from array import array
from itertools import repeat
from dataclasses import dataclass
from typing import Callable, Tuple

from . import facts
from .problems import UsageError, loaded

CHUNK = 1 << 16


class Rng:
    def __init__(self, seed):
        self._gen = random.Random(seed)
        self.random = self._gen.random

    def state(self):
        return self._gen.getstate()

    def restore(self, state):
        self._gen.setstate(state)

    def below(self, n):
        """A value from 0 to n - 1."""
        if n <= 1 << 32:
            return min(int(self.random() * n), n - 1)
        while True:
            v = (self.below(-(-n >> 32)) << 32) | self.below(1 << 32)
            if v < n:
                return v

    def between(self, lo, hi):
        """A value from lo to hi, both included."""
        return lo + self.below(hi - lo + 1)

    def s32(self):
        return self.below(1 << 32) - (1 << 31)

    def shuffle(self, items):
        if len(items) <= 1 << 32:  # below(i + 1) inline: one draw each
            r = self.random
            for i in range(len(items) - 1, 0, -1):
                j = int(r() * (i + 1))
                if j > i:
                    j = i
                items[i], items[j] = items[j], items[i]
            return
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]

    def draws(self, count, n):
        """count values below(n), as an iterator."""
        if n <= 1 << 32:
            r, top = self.random, n - 1
            return (min(int(r() * n), top) for _ in range(count))
        return (self.below(n) for _ in range(count))


def write_ints(out, values, per_line=16):
    """Writes integers separated by spaces, per_line to a line, in large chunks."""
    line, chunk = [], []
    for v in values:
        line.append(str(v))
        if len(line) == per_line:
            chunk.append(" ".join(line))
            line = []
            if len(chunk) >= 4096:
                out.write(("\n".join(chunk) + "\n").encode())
                chunk = []
    if line:
        chunk.append(" ".join(line))
    if chunk:
        out.write(("\n".join(chunk) + "\n").encode())


def tokens(out, *values):
    out.write((" ".join(str(v) for v in values) + "\n").encode())


@dataclass(frozen=True)
class Kind:
    write: Callable  # write(out, rng, size, **options)
    about: str
    sizes: Tuple[int, ...]  # small sizes: the first is the default; each one is a fuzz seed
    large: int  # the largest size for test sets (see problem.toml)


# Stick digits.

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


STICKDIGITS = {
    "random": stick_random,
    "sorted": lambda out, rng, size: stick_random(out, rng, size, ordered=True),
    "all": lambda out, rng, size: stick_list(out, size, list(range(10))),
    "pair": lambda out, rng, size: stick_list(out, size, [1, 7]),
    "ones": lambda out, rng, size: stick_list(out, size, [1]),
    "none": stick_none,
    "unmerged": lambda out, rng, size: stick_list(out, size, UNMERGED),
}


# Dot-product pairs.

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


DOTPAIR = {
    "random": pair_random,
    "nohit": pair_nohit,
    "shared": pair_shared,
    "wrap": pair_wrap,
    "many": pair_many,
}


# Product fraction.


def frac_random(out, rng, size, low=0):
    tokens(out, rng.between(low, size) if size >= low else size)


FRACPROD = {
    "value": lambda out, rng, size: tokens(out, size),
    "random": frac_random,
}


# Rank-weighted sum.


def rank_values(out, size, values):
    tokens(out, size)
    write_ints(out, values)


RANKWEIGHT = {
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


# Cut-edge cover.

LOW = (1 << 32) - 1  # an edge (a, b) is packed as a << 32 | b


def edges_out(out, n, edges, rng):
    """The graph's line, then each packed edge, its ends in a random order."""
    tokens(out, n, len(edges))
    r = rng.random
    for start in range(0, len(edges), CHUNK):
        out.write(
            "".join(
                [
                    f"{e >> 32} {e & LOW}\n" if r() < 0.5 else f"{e & LOW} {e >> 32}\n"
                    for e in edges[start : start + CHUNK]
                ]
            ).encode()
        )


def random_tree(rng, n, labels=None, edges=None):
    """The edges of a random tree on labels (default 1 .. n shuffled), packed, appended to edges."""
    if labels is None:
        labels = array("I", range(1, n + 1))
        rng.shuffle(labels)
    edges = array("Q") if edges is None else edges
    r = rng.random  # node k hangs from below(k), inline
    edges.extend(
        (labels[k] << 32) | labels[p if (p := int(r() * k)) < k else k - 1] for k in range(1, n)
    )
    return edges


def cut_random(out, rng, size, extra=None):
    """A random spanning tree and as many random edges again, shuffled: connected."""
    n = max(size, 1)
    edges = random_tree(rng, n)
    r = rng.random  # both ends between(1, n), inline
    edges.extend(
        (((a if (a := int(r() * n)) < n else n - 1) + 1) << 32)
        | ((b if (b := int(r() * n)) < n else n - 1) + 1)
        for _ in repeat(None, n if extra is None else extra)
    )
    rng.shuffle(edges)
    edges_out(out, n, edges, rng)


def cut_path(out, rng, size):
    n = max(size, 1)
    tokens(out, n, n - 1)
    for start in range(1, n, CHUNK):
        out.write("".join(f"{v} {v + 1}\n" for v in range(start, min(n, start + CHUNK))).encode())


def cut_tree(out, rng, size):
    n = max(size, 1)
    edges = random_tree(rng, n)
    rng.shuffle(edges)
    edges_out(out, n, edges, rng)


def cut_apart(out, rng, size):
    """Two random connected parts with no edge between them: not connected."""
    n = max(size, 2)
    left = n // 2
    edges = random_tree(rng, left, range(1, left + 1))
    random_tree(rng, n - left, range(left + 1, n + 1), edges)
    rng.shuffle(edges)
    edges_out(out, n, edges, rng)


CUTEDGE = {
    "random": cut_random,
    "path": cut_path,
    "tree": cut_tree,
    "apart": cut_apart,
}


# Trinomial count.

TRINOMIAL = {
    "middle": lambda out, rng, size: tokens(out, size, size),
    "random": lambda out, rng, size: tokens(out, size, rng.between(0, 2 * size)),
    "top": lambda out, rng, size: tokens(out, size, 2 * size),
    "beyond": lambda out, rng, size: tokens(out, size, 4294967295),
}


# Tree balance.


def tree_out(out, size, parents, rng, low=-(1 << 31)):
    tokens(out, size)
    for start in range(1, size, CHUNK):
        out.write(
            (
                " ".join(str(parents(k)) for k in range(start, min(size, start + CHUNK))) + "\n"
            ).encode()
        )
    for start in range(0, size, CHUNK):
        count = min(size, start + CHUNK) - start
        if low == -(1 << 31):
            values = (rng.s32() for _ in range(count))
        else:
            values = (rng.between(low, -low) for _ in range(count))
        out.write((" ".join(map(str, values)) + "\n").encode())


TREEBALANCE = {
    "random": lambda out, rng, size: tree_out(out, size, lambda k: rng.below(k), rng),
    "chain": lambda out, rng, size: tree_out(out, size, lambda k: k - 1, rng),
    "star": lambda out, rng, size: tree_out(out, size, lambda k: 0, rng),
    "unreachable": lambda out, rng, size: tree_out(out, size, lambda k: rng.below(size), rng),
    "small": lambda out, rng, size: tree_out(out, size, lambda k: rng.below(k), rng, low=-9),
}


# Tier sum.

TIERSUM = {
    "value": lambda out, rng, size: tokens(out, size, rng.below(1 << 64)),
    "random": lambda out, rng, size: tokens(out, rng.between(1, max(size, 1)), rng.below(1 << 64)),
    "small": lambda out, rng, size: tokens(out, size, rng.below(3 * max(size, 1))),
}

# Problem -> kind -> its writer, in any order: the kinds and their order are the file's.
WRITERS = {
    "stickdigits": STICKDIGITS,
    "dotpair": DOTPAIR,
    "fracprod": FRACPROD,
    "rankweight": RANKWEIGHT,
    "cutedge": CUTEDGE,
    "trinomial": TRINOMIAL,
    "treebalance": TREEBALANCE,
    "tiersum": TIERSUM,
}


def _kinds():
    """Problem -> kind name -> Kind, the kinds of each problem's file with their writers."""
    kinds = {}
    for name in facts.problems():
        p, writers = facts.problem(name), WRITERS.get(name, {})
        unwritten = [k.name for k in p.kinds if k.name not in writers]
        if unwritten:
            raise facts.FactsError(
                f"{name}/{facts.FILE}: gen.kind '{unwritten[0]}' has no writer in "
                f"tools/kit/gen.py (WRITERS)"
            )
        unlisted = [k for k in writers if all(k != kind.name for kind in p.kinds)]
        if unlisted:
            raise facts.FactsError(
                f"{name}/{facts.FILE}: gen.kind: no kind '{unlisted[0]}', which "
                f"tools/kit/gen.py writes"
            )
        kinds[name] = {k.name: Kind(writers[k.name], k.about, k.sizes, k.large) for k in p.kinds}
    return kinds


KINDS = loaded(_kinds)

# Problem -> what the size of its instances means.
SIZE = {name: facts.problem(name).size for name in facts.problems()}


def kind(problem, name):
    kinds = KINDS[problem]
    if name not in kinds:
        raise UsageError(f"{problem} has no kind '{name}'; kinds: {', '.join(kinds)}")
    return kinds[name]


def write(out, problem, kind_name, size=None, seed=1, **options):
    k = kind(problem, kind_name)
    k.write(out, Rng(seed), k.sizes[0] if size is None else size, **options)


def from_rng(problem, kind_name, rng, size, **options):
    """An instance as bytes from a random stream of the caller's (hunt draws many from one)."""
    buf = io.BytesIO()
    kind(problem, kind_name).write(buf, rng, size, **options)
    return buf.getvalue()


def make(problem, kind_name, size=None, seed=1, **options):
    """The instance as bytes."""
    buf = io.BytesIO()
    write(buf, problem, kind_name, size, seed, **options)
    return buf.getvalue()
