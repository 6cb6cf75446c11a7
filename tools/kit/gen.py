"""Instance generators, one set of kinds per problem: the one source of instances for tools/gen,
bench, hunt, testset and the fuzz seeds.

A kind writes one instance of a size (the problem's main count or value, see SIZE) from a seed.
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


@dataclass
class Kind:
    write: Callable          # write(out, rng, size, **options)
    about: str
    sizes: Tuple = (10,)     # small sizes: the first is the default; each one is a fuzz seed
    large: int = 1000        # the largest size for test sets: every solver answers within a few
                             # seconds, and its input is written within seconds (about 18 MB at most,
                             # a tree of 10^6 nodes)


# Stick digits: size N, the sticks to spend.

STICKS = [6, 2, 5, 5, 4, 5, 6, 3, 7, 6]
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
    "random": Kind(stick_random, "2 to 5 random digits, repeats allowed, in the order drawn", (7, 13, 30), 100008),
    "sorted": Kind(lambda out, rng, size: stick_random(out, rng, size, ordered=True),
                   "2 to 5 random digits in non-decreasing order", (11, 40), 100008),
    "all": Kind(lambda out, rng, size: stick_list(out, size, list(range(10))), "all ten digits", (11,), 100008),
    "pair": Kind(lambda out, rng, size: stick_list(out, size, [1, 7]), "the digits 1 and 7", (7,), 100008),
    "ones": Kind(lambda out, rng, size: stick_list(out, size, [1]), "the digit 1 alone: the longest answer",
                 (8,), 100008),
    "none": Kind(stick_none, "the digit 8 alone and N off its multiples: no number exists", (5,), 100008),
    "unmerged": Kind(lambda out, rng, size: stick_list(out, size, UNMERGED),
                     "40 digits, no two neighbours of the same stick cost (as much work as all ten)", (20,), 100008),
}


# Dot-product pairs: size n, the records.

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
    pair_records(out, size, k, (even_with_residue(rng, p if v % 2 == 0 else q) for v in range(2 * size)))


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
    "random": Kind(pair_random, "components below 2^31, K the exact sum of a random pair", (4, 1), 200000),
    "nohit": Kind(pair_nohit, "even components and odd K: no pair, every solver searches all", (3, 0), 200000),
    "shared": Kind(pair_shared, "no hit, all records of one residue pair: every pair is tested exactly",
                   (4,), 40000),
    "wrap": Kind(pair_wrap, "one pair's sum passes 2^32 and K is that sum modulo 2^32", (1, 3), 200000),
    "many": Kind(pair_many, "components 0 to 3, K below 10: many pairs hit", (6,), 200000),
}


# Product fraction: size n itself.

def frac_random(out, rng, size, low=0):
    tokens(out, rng.between(low, size) if size >= low else size)


FRACPROD = {
    "value": Kind(lambda out, rng, size: tokens(out, size), "n = the size",
                  (3, 12, 33, -3, 4611686018427387903, 18446744073709551615), 10**7),
    "random": Kind(frac_random, "n uniform from 0 to the size", (100, 1000000), 10**7),
}


# Rank-weighted sum: size N, the values.

def rank_values(out, size, values):
    tokens(out, size)
    write_ints(out, values)


RANKWEIGHT = {
    "random": Kind(lambda out, rng, size: rank_values(out, size, (rng.s32() for _ in range(size))),
                   "values over the whole signed 32-bit range", (3, 0, 6), 10**6),
    "small": Kind(lambda out, rng, size: rank_values(out, size, (rng.below(10) - 5 for _ in range(size))),
                  "values from -5 to 4: many ties", (5,), 10**6),
    "ascending": Kind(lambda out, rng, size: rank_values(out, size, range(-(size // 2), size - size // 2)),
                      "ascending values", (4,), 10**6),
    "equal": Kind(lambda out, rng, size: rank_values(out, size, (7 for _ in range(size))),
                  "every value 7", (4,), 10**6),
    "unbacked": Kind(lambda out, rng, size: tokens(out, size, 1, 2, 3),
                     "a count of N values with three given: bad input", (5,), 2 * 10**9),
}


# Cut-edge cover: size n, the vertices.

LOW = (1 << 32) - 1  # an edge (a, b) is packed as a << 32 | b


def edges_out(out, n, edges, rng):
    """The graph's line, then each packed edge, its ends in a random order."""
    tokens(out, n, len(edges))
    r = rng.random
    for start in range(0, len(edges), CHUNK):
        out.write("".join([f"{e >> 32} {e & LOW}\n" if r() < 0.5 else f"{e & LOW} {e >> 32}\n"
                           for e in edges[start:start + CHUNK]]).encode())


def random_tree(rng, n, labels=None, edges=None):
    """The edges of a random tree on labels (default 1 .. n shuffled), packed, appended to edges."""
    if labels is None:
        labels = array("I", range(1, n + 1))
        rng.shuffle(labels)
    edges = array("Q") if edges is None else edges
    r = rng.random  # node k hangs from below(k), inline
    edges.extend((labels[k] << 32) | labels[p if (p := int(r() * k)) < k else k - 1] for k in range(1, n))
    return edges


def cut_random(out, rng, size, extra=None):
    """A random spanning tree and as many random edges again, shuffled: connected."""
    n = max(size, 1)
    edges = random_tree(rng, n)
    r = rng.random  # both ends between(1, n), inline
    edges.extend((((a if (a := int(r() * n)) < n else n - 1) + 1) << 32) | ((b if (b := int(r() * n)) < n else n - 1) + 1)
                 for _ in repeat(None, n if extra is None else extra))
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
    "random": Kind(cut_random, "a random spanning tree plus n random edges (loops and repeats allowed)",
                   (5, 1, 8), 2 * 10**5),
    "path": Kind(cut_path, "a path: the searches are as deep as the graph", (4,), 10**6),
    "tree": Kind(cut_tree, "a random tree: every edge is a bridge", (7,), 2 * 10**5),
    "apart": Kind(cut_apart, "two connected halves and no edge between: not connected", (6,), 2 * 10**5),
}


# Trinomial count: size n.

TRINOMIAL = {
    "middle": Kind(lambda out, rng, size: tokens(out, size, size), "k = n: the longest sum", (3, 0, 5), 10**7),
    "random": Kind(lambda out, rng, size: tokens(out, size, rng.between(0, 2 * size)), "k uniform from 0 to 2n",
                   (10,), 10**7),
    "top": Kind(lambda out, rng, size: tokens(out, size, 2 * size), "k = 2n: one term", (4,), 10**7),
    "beyond": Kind(lambda out, rng, size: tokens(out, size, 4294967295), "k = 2^32 - 1, above 2n: 0 at once",
                   (2,), 10**7),
}


# Tree balance: size n, the nodes.

def tree_out(out, size, parents, rng, low=-(1 << 31)):
    tokens(out, size)
    for start in range(1, size, CHUNK):
        out.write((" ".join(str(parents(k)) for k in range(start, min(size, start + CHUNK))) + "\n").encode())
    for start in range(0, size, CHUNK):
        count = min(size, start + CHUNK) - start
        if low == -(1 << 31):
            values = (rng.s32() for _ in range(count))
        else:
            values = (rng.between(low, -low) for _ in range(count))
        out.write((" ".join(map(str, values)) + "\n").encode())


TREEBALANCE = {
    "random": Kind(lambda out, rng, size: tree_out(out, size, lambda k: rng.below(k), rng),
                   "each node hangs from a uniform earlier node; values over the whole 32-bit range",
                   (3, 1, 6), 10**6),
    "chain": Kind(lambda out, rng, size: tree_out(out, size, lambda k: k - 1, rng),
                  "node k hangs from k - 1: the pass is as deep as the tree", (4,), 10**6),
    "star": Kind(lambda out, rng, size: tree_out(out, size, lambda k: 0, rng), "every node hangs from the root",
                 (5,), 10**6),
    "unreachable": Kind(lambda out, rng, size: tree_out(out, size, lambda k: rng.below(size), rng),
                        "parents from 0 to n - 1: cycles, nodes the root does not reach", (3, 6), 10**6),
    "small": Kind(lambda out, rng, size: tree_out(out, size, lambda k: rng.below(k), rng, low=-9),
                  "values from -9 to 9", (5,), 10**6),
}


# Tier sum: size n.

TIERSUM = {
    "value": Kind(lambda out, rng, size: tokens(out, size, rng.below(1 << 64)), "n = the size, m random",
                  (3, 1, 10), 4294967294),
    "random": Kind(lambda out, rng, size: tokens(out, rng.between(1, max(size, 1)), rng.below(1 << 64)),
                   "n uniform from 1 to the size, m random", (1000,), 4294967294),
    "small": Kind(lambda out, rng, size: tokens(out, size, rng.below(3 * max(size, 1))), "m below 3n",
                  (3, 7), 4294967294),
}

KINDS = {
    "stickdigits": STICKDIGITS,
    "dotpair": DOTPAIR,
    "fracprod": FRACPROD,
    "rankweight": RANKWEIGHT,
    "cutedge": CUTEDGE,
    "trinomial": TRINOMIAL,
    "treebalance": TREEBALANCE,
    "tiersum": TIERSUM,
}

SIZE = {
    "stickdigits": "N, the sticks to spend",
    "dotpair": "n, the records",
    "fracprod": "n",
    "rankweight": "N, the values",
    "cutedge": "n, the vertices",
    "trinomial": "n",
    "treebalance": "n, the nodes",
    "tiersum": "n",
}


def kind(problem, name):
    from .problems import UsageError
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
