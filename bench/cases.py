"""The benchmark cases: a program, an instance made by tools/gen's generators (problem kind, size,
seed) and the answer expected, pinned in DIGESTS as a digest of stdout (the first 16 hex digits of
its SHA-256; a new case's digest is shown by bench/run as "unpinned ..."). Cases with a series are points of their problem's chart, one line per series.
Every program also gets a case <program>_startup: an empty input, which measures the start-up
cost that the charts mark."""
from dataclasses import dataclass
from typing import Optional

from kit.problems import PROBLEM_OF


@dataclass
class Case:
    program: str
    name: str
    kind: Optional[str]           # None: an empty input
    size: int
    status: int = 0
    series: Optional[str] = None  # the chart line this case is a point of
    seed: int = 1
    digest: Optional[str] = None  # from DIGESTS; None: not pinned yet (bench/run shows the digest)

    @property
    def problem(self):
        return PROBLEM_OF[self.program]


C = Case
STICK = ("stickmax_table", "stickmax_layered")
PAIR = ("dotpair_buckets", "dotpair_scan")
FRAC = ("fracprod_closed", "fracprod_stepwise", "fracprod_deferred")

CASES = [
    # Stick digits: the table solver up to N = 10^8 (about N / 2 digits written), the layered one at
    # its largest N, 100008, where digit 1 makes about 5 * 10^4 layers of 12504 bytes.
    C("stickmax_table", "stickmax_table_1e7_17", "pair", 10**7),
    C("stickmax_table", "stickmax_table_1e8_17", "pair", 10**8),
    C("stickmax_table", "stickmax_table_1e8_8", "none", 10**8),
    C("stickmax_layered", "stickmax_layered_100008_1", "ones", 100008),
    C("stickmax_layered", "stickmax_layered_100008_40", "unmerged", 100008),
] + [
    C(p, f"{p}_all_{n}", "all", n, series=p) for p in STICK for n in (1000, 3000, 10000, 30000, 100008)
] + [
    C("stickmax_table", f"stickmax_table_all_{n}", "all", n, series="stickmax_table")
    for n in (10**6, 10**7, 10**8)
] + [
    # Dot-product pairs: no pair hits (even components, odd K), so every solver searches all; one
    # shared residue pair makes the buckets solver test all n^2 ordered pairs.
    C("dotpair_buckets", "dotpair_buckets_empty", "nohit", 0),
    C("dotpair_buckets", "dotpair_buckets_shared_4e4", "shared", 40000),
] + [
    C(p, f"{p}_nohit_{n}", "nohit", n, series=p, seed=20 + i)
    for i, n in enumerate((1000, 10000, 30000, 100000, 200000)) for p in PAIR
] + [
    # Product fraction: the stepwise loop up to 10^7 factors; the other two answer at once.
    C("fracprod_closed", "fracprod_closed_1e18", "value", 10**18),
    C("fracprod_deferred", "fracprod_deferred_1e18", "value", 10**18),
    C("fracprod_deferred", "fracprod_deferred_max", "value", 2**64 - 1),
] + [
    C(p, f"{p}_{n}", "value", n, series=p) for n in (10**3, 10**4, 10**5, 10**6, 3 * 10**6, 10**7) for p in FRAC
] + [
    # Rank-weighted sum: random values, and the selection's awkward orders (sorted, all equal).
    C("rankweight", f"rankweight_random_{n:.0e}".replace("+0", ""), "random", n, series="random values")
    for n in (10**4, 10**5, 10**6, 10**7)
] + [
    C("rankweight", "rankweight_ascending_1e7", "ascending", 10**7),
    C("rankweight", "rankweight_equal_1e7", "equal", 10**7),
    C("rankweight", "rankweight_unbacked_count", "unbacked", 2 * 10**9, status=2),
] + [
    # Cut-edge cover: random connected multigraphs with m = 2n, and paths, whose searches are as
    # deep as the graph.
    C("cutedge_cover", f"cutedge_random_{n:.0e}".replace("+0", ""), "random", n, series="random, m = 2n")
    for n in (10**4, 10**5, 10**6)
] + [
    C("cutedge_cover", f"cutedge_path_{n:.0e}".replace("+0", ""), "path", n, series="path")
    for n in (10**5, 10**6, 10**7)
] + [
    # Trinomial count: the table and the summation at k = n; a table whose sum has one term; the
    # largest k with a small n; an n whose table does not fit in memory.
    C("trinomial", f"trinomial_{n:.0e}".replace("+0", ""), "middle", n, series="k = n")
    for n in (10**5, 10**6, 10**7, 10**8)
] + [
    C("trinomial", "trinomial_1e8_k2e8", "top", 10**8),
    C("trinomial", "trinomial_1000_kmax", "beyond", 1000),
    C("trinomial", "trinomial_nmax", "middle", 4294967295, status=2),
] + [
    # Tree balance: random trees (each node under a uniform earlier one) and chains.
    C("treebalance", f"treebalance_random_{n:.0e}".replace("+0", ""), "random", n, series="random tree")
    for n in (10**5, 10**6, 10**7)
] + [
    C("treebalance", f"treebalance_chain_{n:.0e}".replace("+0", ""), "chain", n, series="chain")
    for n in (10**6, 10**7)
] + [
    # Tier sum: the loop runs n times; 4294967294 is the longest the 32-bit counter allows.
    C("tiersum", f"tiersum_{n:.0e}".replace("+0", ""), "value", n, series="tiersum")
    for n in (10**7, 10**8, 10**9)
] + [
    C("tiersum", "tiersum_max", "value", 4294967294, series="tiersum"),
] + [
    C(program, f"{program}_startup", None, 0, status=2) for program in PROBLEM_OF
]

# The pinned answers: case name -> digest of its stdout.
DIGESTS = {
    "stickmax_table_1e7_17": "558008703590b043",
    "stickmax_table_1e8_17": "ea1b990505072343",
    "stickmax_table_1e8_8": "ee3aa64bb94a5084",
    "stickmax_layered_100008_1": "974ba96b921eadef",
    "stickmax_layered_100008_40": "974ba96b921eadef",
    "stickmax_table_all_1000": "91a213664f51f7d5",
    "stickmax_table_all_3000": "0950e3e8b5d21d01",
    "stickmax_table_all_10000": "3d980be60158306f",
    "stickmax_table_all_30000": "c7c061f5b2c79390",
    "stickmax_table_all_100008": "974ba96b921eadef",
    "stickmax_layered_all_1000": "91a213664f51f7d5",
    "stickmax_layered_all_3000": "0950e3e8b5d21d01",
    "stickmax_layered_all_10000": "3d980be60158306f",
    "stickmax_layered_all_30000": "c7c061f5b2c79390",
    "stickmax_layered_all_100008": "974ba96b921eadef",
    "stickmax_table_all_1000000": "c5dc39a234f895ce",
    "stickmax_table_all_10000000": "558008703590b043",
    "stickmax_table_all_100000000": "ea1b990505072343",
    "dotpair_buckets_empty": "e3b0c44298fc1c14",
    "dotpair_buckets_shared_4e4": "e3b0c44298fc1c14",
    "dotpair_buckets_nohit_1000": "e3b0c44298fc1c14",
    "dotpair_scan_nohit_1000": "e3b0c44298fc1c14",
    "dotpair_buckets_nohit_10000": "e3b0c44298fc1c14",
    "dotpair_scan_nohit_10000": "e3b0c44298fc1c14",
    "dotpair_buckets_nohit_30000": "e3b0c44298fc1c14",
    "dotpair_scan_nohit_30000": "e3b0c44298fc1c14",
    "dotpair_buckets_nohit_100000": "e3b0c44298fc1c14",
    "dotpair_scan_nohit_100000": "e3b0c44298fc1c14",
    "dotpair_buckets_nohit_200000": "e3b0c44298fc1c14",
    "dotpair_scan_nohit_200000": "e3b0c44298fc1c14",
    "fracprod_closed_1e18": "0d4646d4fd9cc438",
    "fracprod_deferred_1e18": "933305f987bcf5fb",
    "fracprod_deferred_max": "933305f987bcf5fb",
    "fracprod_closed_1000": "f0570e31e0dc5eb9",
    "fracprod_stepwise_1000": "f0570e31e0dc5eb9",
    "fracprod_deferred_1000": "933305f987bcf5fb",
    "fracprod_closed_10000": "54135deba4a58822",
    "fracprod_stepwise_10000": "54135deba4a58822",
    "fracprod_deferred_10000": "933305f987bcf5fb",
    "fracprod_closed_100000": "5a64fbcd3d190695",
    "fracprod_stepwise_100000": "5a64fbcd3d190695",
    "fracprod_deferred_100000": "933305f987bcf5fb",
    "fracprod_closed_1000000": "7b998af31b2e91fc",
    "fracprod_stepwise_1000000": "7b998af31b2e91fc",
    "fracprod_deferred_1000000": "933305f987bcf5fb",
    "fracprod_closed_3000000": "9157185479353df6",
    "fracprod_stepwise_3000000": "caf4528659496783",
    "fracprod_deferred_3000000": "933305f987bcf5fb",
    "fracprod_closed_10000000": "7217aa24b352a868",
    "fracprod_stepwise_10000000": "02f99b7d9a5a585d",
    "fracprod_deferred_10000000": "933305f987bcf5fb",
    "rankweight_random_1e4": "d6e3ce64156847ac",
    "rankweight_random_1e5": "8549cbf5b668d661",
    "rankweight_random_1e6": "59223655b56b973d",
    "rankweight_random_1e7": "593bc3c50286d512",
    "rankweight_ascending_1e7": "5361c3ca1e3a2b31",
    "rankweight_equal_1e7": "a0a9518931fa8ad7",
    "rankweight_unbacked_count": "e3b0c44298fc1c14",
    "cutedge_random_1e4": "40ce6403d9d8b2b6",
    "cutedge_random_1e5": "40434830a21bdbe8",
    "cutedge_random_1e6": "103933b2d4f07ea1",
    "cutedge_path_1e5": "4355a46b19d348dc",
    "cutedge_path_1e6": "4355a46b19d348dc",
    "cutedge_path_1e7": "4355a46b19d348dc",
    "trinomial_1e5": "3f62de95b689abf8",
    "trinomial_1e6": "a709a03b7aea2edb",
    "trinomial_1e7": "156291f345610d9e",
    "trinomial_1e8": "eb42ec6414c104d2",
    "trinomial_1e8_k2e8": "4355a46b19d348dc",
    "trinomial_1000_kmax": "9a271f2a916b0b6e",
    "trinomial_nmax": "e3b0c44298fc1c14",
    "treebalance_random_1e5": "0f1e5782cb2240eb",
    "treebalance_random_1e6": "24b07fe783c952a0",
    "treebalance_random_1e7": "aece1294b5c77dbc",
    "treebalance_chain_1e6": "aeec0f4af0a855d8",
    "treebalance_chain_1e7": "e4308ffb3dc7996f",
    "tiersum_1e7": "46bbed0fb93a831e",
    "tiersum_1e8": "1eb8355c6f2475a7",
    "tiersum_1e9": "bce017fcf617c748",
    "tiersum_max": "babd25ddf01b25ca",
    "stickmax_table_startup": "e3b0c44298fc1c14",
    "stickmax_layered_startup": "e3b0c44298fc1c14",
    "dotpair_buckets_startup": "e3b0c44298fc1c14",
    "dotpair_scan_startup": "e3b0c44298fc1c14",
    "fracprod_closed_startup": "e3b0c44298fc1c14",
    "fracprod_stepwise_startup": "e3b0c44298fc1c14",
    "fracprod_deferred_startup": "e3b0c44298fc1c14",
    "rankweight_startup": "e3b0c44298fc1c14",
    "cutedge_cover_startup": "e3b0c44298fc1c14",
    "trinomial_startup": "e3b0c44298fc1c14",
    "treebalance_startup": "e3b0c44298fc1c14",
    "tiersum_startup": "e3b0c44298fc1c14",
}
for case in CASES:
    case.digest = DIGESTS.get(case.name)
