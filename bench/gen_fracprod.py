"""Product fraction: the stepwise loop at 10^7 factors, and n values the other two answer at once."""
from bench import Case, text

CASES = [
    Case("fracprod", "fracprod_closed", "fracprod_closed_1e18", 1e18, text("1000000000000000000")),
    Case("fracprod", "fracprod_stepwise", "fracprod_stepwise_1e5", 1e5, text("100000")),
    Case("fracprod", "fracprod_stepwise", "fracprod_stepwise_1e6", 1e6, text("1000000")),
    Case("fracprod", "fracprod_stepwise", "fracprod_stepwise_1e7", 1e7, text("10000000")),
    Case("fracprod", "fracprod_deferred", "fracprod_deferred_1e7", 1e7, text("10000000")),
    Case("fracprod", "fracprod_deferred", "fracprod_deferred_1e18", 1e18, text("1000000000000000000")),
    Case("fracprod", "fracprod_deferred", "fracprod_deferred_max", 2**64 - 1, text("18446744073709551615")),
]
