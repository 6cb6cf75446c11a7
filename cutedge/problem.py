"""Cut-edge cover: n, m and m edges. The generators' writers and the work model
(see tools/kit/plugins.py)."""
from array import array
from itertools import repeat

from kit.shared import CHUNK, tokens


# ---- the writers ----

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


WRITERS = {
    "random": cut_random,
    "path": cut_path,
    "tree": cut_tree,
    "apart": cut_apart,
}


# ---- the work model ----


def cutedge_cover(r):
    n, m = r.s32(), r.s32()
    for _ in range(2 * m):
        r.s32()
    return max(n, 0) + max(m, 0)


WORK = {"cutedge_cover": cutedge_cover}
