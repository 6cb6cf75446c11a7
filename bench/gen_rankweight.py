"""Rank-weighted sum: N random values over the whole signed 32-bit range, a sorted and an all-equal
instance (the selection's awkward orders), and a count the input cannot back."""
import random

from bench import Case, text, write_ints


def random_values(n, seed):
    def generate(f):
        rng = random.Random(seed)
        f.write(f"{n}\n".encode())
        write_ints(f, (rng.getrandbits(32) - 2**31 for _ in range(n)))
    return generate


def ascending(n):
    def generate(f):
        f.write(f"{n}\n".encode())
        write_ints(f, range(-n // 2, n - n // 2))
    return generate


def equal(n):
    def generate(f):
        f.write(f"{n}\n".encode())
        line = " ".join(["7"] * 1000) + "\n"
        for _ in range(n // 1000):
            f.write(line.encode())
        write_ints(f, [7] * (n % 1000))
    return generate


CASES = [
    Case("rankweight", "rankweight", "rankweight_random_1e6", 1e6, random_values(10**6, 1)),
    Case("rankweight", "rankweight", "rankweight_random_1e7", 1e7, random_values(10**7, 2)),
    Case("rankweight", "rankweight", "rankweight_ascending_1e7", 1e7, ascending(10**7)),
    Case("rankweight", "rankweight", "rankweight_equal_1e7", 1e7, equal(10**7)),
    Case("rankweight", "rankweight", "rankweight_unbacked_count", 2e9, text("2000000000 1 2 3"), status=2),
]
