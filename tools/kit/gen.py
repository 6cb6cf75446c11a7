"""Instance generators, one set of kinds per problem: the one source of instances for tools/gen,
bench, hunt, testset and the fuzz seeds.

A kind writes one instance of a size (the problem's main count or value, see SIZE) from a seed.
What a kind is (its about line, small sizes and largest size for test sets) and what the size means
are facts of the problem, in <problem>/problem.toml; its writer is in the problem's plug-in,
<problem>/problem.py (WRITERS), and kinds() joins the two, a problem at a time.
Randomness comes only from random.Random(seed).random(), the one stream Python promises to keep
the same across versions and machines, so a seed gives the same bytes everywhere.

Kinds write as they draw, in chunks, so that memory stays small whatever the size. Where a line
near the top depends on draws made after the values it precedes (K of the dot-product pairs), the
values are drawn once to learn it and drawn again from the saved state to be written. Graphs whose
edges are shuffled keep them packed, 8 bytes an edge, the one thing that grows with the size."""
import io
import random
from dataclasses import dataclass
from typing import Callable, Tuple

from . import facts, plugins
from .problems import UsageError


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


@dataclass(frozen=True)
class Kind:
    write: Callable  # write(out, rng, size, **options)
    about: str
    sizes: Tuple[int, ...]  # small sizes: the first is the default; each one is a fuzz seed
    large: int  # the largest size for test sets (see problem.toml)
    status: int  # the reference's exit status on its instances


def kinds(problem):
    """kind name -> Kind: the kinds of the problem's file, in its order, with the writers of its
    plug-in; a plugins.PluginError when they do not match."""
    if problem not in _kinds:
        writers = plugins.writers(problem)
        _kinds[problem] = {
            k.name: Kind(writers[k.name], k.about, k.sizes, k.large, k.status)
            for k in facts.problem(problem).kinds
        }
    return _kinds[problem]


_kinds = {}


# Problem -> what the size of its instances means.
SIZE = {name: facts.problem(name).size for name in facts.problems()}


def kind(problem, name):
    known = kinds(problem)
    if name not in known:
        raise UsageError(f"{problem} has no kind '{name}'; kinds: {', '.join(known)}")
    return known[name]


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
