"""Product fraction: the stepwise loop at 10^7 factors, n values the other two answer at once, and a
sweep of n through all three solvers for the chart."""
from bench import Case, text

SOLVERS = ["fracprod_closed", "fracprod_stepwise", "fracprod_deferred"]

CASES = [
    Case("fracprod", "fracprod_closed", "fracprod_closed_1e18", 1e18, text("1000000000000000000")),
    Case("fracprod", "fracprod_stepwise", "fracprod_stepwise_1e7", 1e7, text("10000000")),
    Case("fracprod", "fracprod_deferred", "fracprod_deferred_1e18", 1e18, text("1000000000000000000")),
    Case("fracprod", "fracprod_deferred", "fracprod_deferred_max", 2**64 - 1, text("18446744073709551615")),
] + [
    Case("fracprod", program, f"fracprod_sweep_{n}", n, text(str(n)), plot=True)
    for n in (10**3, 10**4, 10**5, 10**6, 3 * 10**6, 10**7)
    for program in SOLVERS
]
