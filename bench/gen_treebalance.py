"""Tree balance: chains (node k hangs from k - 1, one visit deep per node) and random trees (node k
hangs from a uniform earlier node), with values over the whole 32-bit range."""
import random

from bench import Case

CHUNK = 1 << 16


def tree(n, chain, seed):
    def generate(f):
        rng = random.Random(seed)
        f.write(f"{n}\n".encode())
        for start in range(1, n, CHUNK):
            ks = range(start, min(n, start + CHUNK))
            parents = (k - 1 for k in ks) if chain else (int(rng.random() * k) for k in ks)
            f.write((" ".join(map(str, parents)) + "\n").encode())
        for start in range(0, n, CHUNK):
            count = min(n, start + CHUNK) - start
            f.write((" ".join(str(rng.getrandbits(32) - 2**31) for _ in range(count)) + "\n").encode())
    return generate


CASES = [
    Case("treebalance", "treebalance", "treebalance_chain_1e6", 1e6, tree(10**6, True, 71)),
    Case("treebalance", "treebalance", "treebalance_chain_1e7", 1e7, tree(10**7, True, 72)),
    Case("treebalance", "treebalance", "treebalance_random_1e6", 1e6, tree(10**6, False, 73)),
    Case("treebalance", "treebalance", "treebalance_random_1e7", 1e7, tree(10**7, False, 74)),
]
