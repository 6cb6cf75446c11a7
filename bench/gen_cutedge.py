"""Cut-edge cover: random connected multigraphs (a random spanning tree, then as many random edges
again, order shuffled and ends swapped) and path graphs, whose searches are as deep as the graph."""
import random

from bench import Case


def random_graph(n, m, seed):
    def generate(f):
        rng = random.Random(seed)
        label = list(range(1, n + 1))
        rng.shuffle(label)
        edges = [(label[k], label[int(rng.random() * k)]) for k in range(1, n)]
        edges += [(1 + int(rng.random() * n), 1 + int(rng.random() * n)) for _ in range(m - (n - 1))]
        rng.shuffle(edges)
        f.write(f"{n} {m}\n".encode())
        for start in range(0, m, 1 << 16):
            f.write("".join(f"{a} {b}\n" if rng.random() < 0.5 else f"{b} {a}\n"
                            for a, b in edges[start:start + (1 << 16)]).encode())
    return generate


def path(n):
    def generate(f):
        f.write(f"{n} {n - 1}\n".encode())
        for start in range(1, n, 1 << 16):
            f.write("".join(f"{v} {v + 1}\n" for v in range(start, min(n, start + (1 << 16)))).encode())
    return generate


CASES = [
    Case("cutedge", "cutedge_cover", "cutedge_random_1e5", 1e5, random_graph(10**5, 2 * 10**5, 51)),
    Case("cutedge", "cutedge_cover", "cutedge_random_1e6", 1e6, random_graph(10**6, 2 * 10**6, 52)),
    Case("cutedge", "cutedge_cover", "cutedge_path_1e6", 1e6, path(10**6)),
    Case("cutedge", "cutedge_cover", "cutedge_path_1e7", 1e7, path(10**7)),
]
