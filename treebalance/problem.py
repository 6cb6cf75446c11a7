"""Tree balance: n, n - 1 parents and n values. The generators' writers and the work model
(see tools/kit/plugins.py)."""
from kit.shared import CHUNK, tokens


# ---- the writers ----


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


WRITERS = {
    "random": lambda out, rng, size: tree_out(out, size, lambda k: rng.below(k), rng),
    "chain": lambda out, rng, size: tree_out(out, size, lambda k: k - 1, rng),
    "star": lambda out, rng, size: tree_out(out, size, lambda k: 0, rng),
    "unreachable": lambda out, rng, size: tree_out(out, size, lambda k: rng.below(size), rng),
    "small": lambda out, rng, size: tree_out(out, size, lambda k: rng.below(k), rng, low=-9),
}


# ---- the work model ----


def treebalance(r):
    n = r.s32()
    for _ in range(n - 1):
        r.s64()
    for _ in range(n):
        r.s32()
    return max(n, 0)


WORK = {"treebalance": treebalance}
