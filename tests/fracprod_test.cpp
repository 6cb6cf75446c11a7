// The three product-fraction solvers: exact tables, the points where the wrapping ones leave the
// closed form, and a prime-exponent oracle for the exact product.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <random>
#include <string>

#include "case_table.h"

namespace {

// Feeds n as text to the three solver programs and compares what they print with answers worked
// out independently here. A table fixes single inputs for all three, including refused ones and
// the edges of the integer ranges. For n from 0 to 120 the expected text comes from two models,
// one factoring into primes and one repeating the wrapping arithmetic modulo 2^64. Beyond that the
// closed form, itself checked by the first two, is the reference for the stepwise solver up to its
// first overflow.
const std::string kClosed = FRACPROD_CLOSED_BIN;
const std::string kStepwise = FRACPROD_STEPWISE_BIN;
const std::string kDeferred = FRACPROD_DEFERRED_BIN;

// The first n whose last denominator product q * (n+1)^2 leaves the signed 64-bit range.
constexpr long long kFirstStepwiseWrap = 1664510;

// Each instance with what each solver answers: kRefused stands for the bad-input convention
// (nothing on stdout, one line on stderr, status 2), kNotRun for an n whose stepwise loop would
// run for years.
struct Row {
    const char* name;
    // Kept as text because some rows are not numbers and others, such as 18446744073709551616, fit
    // no 64-bit type.
    std::string in, closed, stepwise, deferred;
};

// Both markers are compared by value, so they must stay text that can never be a real answer,
// which is two integers. They must also stay above kCases, which copies them during start-up
// initialisation in order of definition.
const std::string kRefused = "refused";
const std::string kNotRun = "not run";

// The closed column follows (n+2) / (2(n+1)), with both sides halved when n is even: n = 10 gives
// 12/22, so 6 11, while n = 3 gives 5/8 directly.
const Row kCases[] = {
    {"empty product", "0", "1 1", "1 1", "1 1"},
    {"n = 1, three bytes", "1", "3 4", "3 4", "3 4"},
    {"even n halves", "2", "2 3", "2 3", "2 3"},
    {"odd n", "3", "5 8", "5 8", "5 8"},
    {"n = 10", "10", "6 11", "6 11", "6 11"},
    {"the last n without a deferred wrap", "11", "13 24", "13 24", "13 24"},
    // (12! 14! / 2 mod 2^64) / 2^20 and ((13!)^2 mod 2^64) / 2^20.
    {"both deferred products wrapped", "12", "7 13", "7 13", "2319837962459 1795101066793"},
    {"n = 31", "31", "33 64", "33 64", "25 64"},
    {"both deferred products 2^62", "32", "17 33", "17 33", "1 1"},
    {"deferred denominator 0, printed unreduced", "33", "35 68", "35 68", "13835058055282163712 0"},
    {"both deferred products 0", "34", "18 35", "18 35", "0 0"},
    {"the last stepwise n in range", "1664509", "1664511 3329020", "1664511 3329020", "0 0"},
    // Q wraps to a negative value; Euclid ends on -4, whose sign both quotients keep.
    {"the first wrapped stepwise denominator", "1664510", "832256 1664511",
     "-1152922241303950080 2305842921117090049", "0 0"},
    {"10^18", "1000000000000000000", "500000000000000001 1000000000000000001", kNotRun, "0 0"},
    {"10^18 + 1", "1000000000000000001", "1000000000000000003 2000000000000000004", kNotRun, "0 0"},
    {"2(n+1) = 2^63 wraps", "4611686018427387903", "4611686018427387905 -9223372036854775808",
     kNotRun, "0 0"},
    {"n+2 wraps to -2^63, halved", "9223372036854775806",
     "-4611686018427387904 9223372036854775807", kNotRun, "0 0"},
    {"n+2 and 2(n+1) wrap", "9223372036854775807", "-9223372036854775807 0", kNotRun, "0 0"},
    {"one past the signed range", "9223372036854775808", kRefused, kRefused, "0 0"},
    {"the largest unsigned n ends", "18446744073709551615", kRefused, kRefused, "0 0"},
    {"one past the unsigned range", "18446744073709551616", kRefused, kRefused, kRefused},
    // Negative n: the closed form's rules, no factor at all stepwise, and modulo 2^64 deferred.
    {"n = -1", "-1", "1 0", "1 1", "0 0"},
    {"n = -2", "-2", "0 -1", "1 1", "0 0"},
    {"n = -3", "-3", "-1 -4", "1 1", "0 0"},
    {"most negative n", "-9223372036854775808", "-4611686018427387903 -9223372036854775807", "1 1",
     "0 0"},
    {"one below the signed range", "-9223372036854775809", kRefused, kRefused, "0 0"},
    {"minus zero", "-0", "1 1", "1 1", "1 1"},
    {"leading whitespace and plus sign", " \t\r\n+3", "5 8", "5 8", "5 8"},
    {"nothing after the number is read", "3abc", "5 8", "5 8", "5 8"},
    {"empty input", "", kRefused, kRefused, kRefused},
    {"only whitespace", " \n\t", kRefused, kRefused, kRefused},
    {"not a number", "abc", kRefused, kRefused, kRefused},
    {"a letter first", "x1", kRefused, kRefused, kRefused},
    {"sign without digits", "-", kRefused, kRefused, kRefused},
    {"plus without digits", "+", kRefused, kRefused, kRefused},
};

void expect_outcome(const std::string& path, const std::string& in, const std::string& out) {
    // This return has to come before run_program, or the test would start the very loop that the
    // marker rules out.
    if (out == kNotRun) return;
    const Outcome r = run_program(path, in);
    if (out == kRefused) {
        expect_bad_input(path, r);
    } else {
        expect_answer(r, out, 0);
    }
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row; a
// failure then shows the row's name instead of its raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class Fracprod : public testing::TestWithParam<Row> {};

TEST_P(Fracprod, Cases) {
    const Row& row = GetParam();
    SCOPED_TRACE("stdin: " + row.in);
    expect_outcome(kClosed, row.in, row.closed);
    expect_outcome(kStepwise, row.in, row.stepwise);
    expect_outcome(kDeferred, row.in, row.deferred);
}

// With an empty prefix these cases are registered under the plain suite name Fracprod. The later
// tests share that name, so they must use TEST_F with the same fixture class; they must not call
// GetParam, since they have no parameter.
INSTANTIATE_TEST_SUITE_P(, Fracprod, testing::ValuesIn(kCases), row_name<Row>);

// The exact product of (k-1)(k+1)/k^2 by prime exponents: no gcd, no running fraction.
std::string exact_product(long long n) {
    std::map<long long, long long> exponent;
    // Adds the factorisation of v, taken the given number of times, by trial division. A v of 1
    // adds nothing, which the first step k = 2 relies on.
    auto add = [&](long long v, long long times) {
        for (long long d = 2; d * d <= v; ++d) {
            while (v % d == 0) {
                exponent[d] += times;
                v /= d;
            }
        }
        // What is left above 1 has no divisor up to its square root, so it is itself prime.
        if (v > 1) exponent[v] += times;
    };
    // For n = 3 the exponents end as 2: -3, 3: 0 and 5: +1, which gives 5 8. For n = 0 the loop
    // does not run and the result is 1 1.
    for (long long k = 2; k <= n + 1; ++k) {
        add(k - 1, 1);
        add(k + 1, 1);
        add(k, -2);
    }
    // Each prime goes to one side only, according to the sign of its exponent, so the fraction is
    // in lowest terms without a gcd.
    i128 p = 1, q = 1;
    for (const auto& [prime, e] : exponent) {
        for (long long i = 0; i < e; ++i) p *= prime;
        for (long long i = 0; i > e; --i) q *= prime;
    }
    return std::to_string(static_cast<long long>(p)) + " " +
           std::to_string(static_cast<long long>(q));
}

// Products k^2 - 1 and k^2 modulo 2^64 written as n! (n+2)!/2 and ((n+1)!)^2, then reduced once.
std::string deferred_model(unsigned n) {
    std::uint64_t fact_n = 1, half_fact_n2 = 1, fact_n1 = 1;
    for (std::uint64_t i = 2; i <= n; ++i) fact_n *= i;
    // Starting at 3 leaves out the factor 2. Dividing by 2 afterwards would be wrong once the
    // product has wrapped, because 2 has no inverse modulo 2^64.
    for (std::uint64_t i = 3; i <= n + 2; ++i) half_fact_n2 *= i;
    for (std::uint64_t i = 2; i <= n + 1; ++i) fact_n1 *= i;
    std::uint64_t p = fact_n * half_fact_n2, q = fact_n1 * fact_n1;
    // A zero product must stay unreduced. At n = 33, p is 3 * 2^62 and q is 0; their gcd is p, so
    // reducing would print 1 0. At n = 34 both are 0, and the gcd of 0 would cause a division by
    // zero.
    if (p != 0 && q != 0) {
        const std::uint64_t g = std::gcd(p, q);
        p /= g;
        q /= g;
    }
    return std::to_string(p) + " " + std::to_string(q);
}

TEST_F(Fracprod, SmallNMatchExactProduct) {
    for (long long n = 0; n <= 120; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const std::string in = std::to_string(n);
        const std::string exact = exact_product(n);
        expect_answer(run_program(kClosed, in), exact, 0);
        expect_answer(run_program(kStepwise, in), exact, 0);
        const std::string deferred = deferred_model(static_cast<unsigned>(n));
        expect_answer(run_program(kDeferred, in), deferred, 0);
        // At n = 11 the larger product, (12!)^2, is about 2.3 * 10^17 and fits. At n = 12 both
        // pass 2^64, about 1.8 * 10^19, and from there on the answers must differ.
        if (n <= 11) {
            EXPECT_EQ(deferred, exact);
        } else {
            EXPECT_NE(deferred, exact);
        }
    }
}

TEST_F(Fracprod, StepwiseFollowsClosedFormUpToItsFirstWrap) {
    std::mt19937_64 rng(20261221);
    // Both bounds are inclusive: the range begins just after the n covered by the exact product
    // and ends at the last n before the wrap.
    std::uniform_int_distribution<long long> pick(121, kFirstStepwiseWrap - 1);
    for (int i = 0; i < 12; ++i) {
        const std::string in = std::to_string(pick(rng));
        SCOPED_TRACE("n = " + in);
        const Outcome closed = run_program(kClosed, in);
        expect_answer(run_program(kStepwise, in), closed.out, 0);
    }
    // At n = 1664510 the running denominator 3329020 is multiplied by 1664511^2 = 2770596869121,
    // giving about 9.22337239 * 10^18, just above 2^63 - 1, about 9.22337204 * 10^18.
    for (long long n = kFirstStepwiseWrap; n < kFirstStepwiseWrap + 3; ++n) {
        const std::string in = std::to_string(n);
        SCOPED_TRACE("n = " + in);
        EXPECT_NE(run_program(kStepwise, in).out, run_program(kClosed, in).out);
    }
}

}  // namespace
