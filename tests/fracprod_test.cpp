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

const std::string kClosed = FRACPROD_CLOSED_BIN;
const std::string kStepwise = FRACPROD_STEPWISE_BIN;
const std::string kDeferred = FRACPROD_DEFERRED_BIN;

// The first n whose last denominator product q * (n+1)^2 leaves the signed 64-bit range.
constexpr long long kFirstStepwiseWrap = 1664510;

const Case kClosedCases[] = {
    {"empty product", "0", "1 1", 0},
    {"n = 1, three bytes", "1", "3 4", 0},
    {"even n halves", "2", "2 3", 0},
    {"odd n", "3", "5 8", 0},
    {"n = 10", "10", "6 11", 0},
    {"n = 11", "11", "13 24", 0},
    {"n = 12", "12", "7 13", 0},
    {"10^18", "1000000000000000000", "500000000000000001 1000000000000000001", 0},
    {"10^18 + 1", "1000000000000000001", "1000000000000000003 2000000000000000004", 0},
    {"2(n+1) = 2^63 wraps", "4611686018427387903", "4611686018427387905 -9223372036854775808", 0},
    {"n+2 wraps to -2^63, halved", "9223372036854775806", "-4611686018427387904 9223372036854775807", 0},
    {"n+2 and 2(n+1) wrap", "9223372036854775807", "-9223372036854775807 0", 0},
    {"n = -1", "-1", "1 0", 0},
    {"n = -2", "-2", "0 -1", 0},
    {"n = -3", "-3", "-1 -4", 0},
    {"most negative n", "-9223372036854775808", "-4611686018427387903 -9223372036854775807", 0},
    {"leading whitespace and plus sign", " \t\r\n+3", "5 8", 0},
    {"minus zero", "-0", "1 1", 0},
    {"nothing after the number is read", "3abc", "5 8", 0},
    {"empty input", "", "", 2},
    {"only whitespace", " \n\t", "", 2},
    {"not a number", "abc", "", 2},
    {"sign without digits", "-", "", 2},
    {"one past the largest", "9223372036854775808", "", 2},
    {"one past the smallest", "-9223372036854775809", "", 2},
};

TEST(FracprodClosed, Cases) { expect_cases(kClosed, kClosedCases); }

const Case kStepwiseCases[] = {
    {"negative n skips the loop", "-1", "1 1", 0},
    {"most negative n", "-9223372036854775808", "1 1", 0},
    {"empty product", "0", "1 1", 0},
    {"n = 1", "1", "3 4", 0},
    {"n = 2", "2", "2 3", 0},
    {"n = 12", "12", "7 13", 0},
    {"last n in range equals the closed form", "1664509", "1664511 3329020", 0},
    // Q wraps to a negative value; Euclid ends on -4, whose sign both quotients keep.
    {"first wrapped denominator", "1664510", "-1152922241303950080 2305842921117090049", 0},
    {"leading whitespace", "\r\n 12", "7 13", 0},
    {"empty input", "", "", 2},
    {"not a number", "x1", "", 2},
    {"one past the largest", "9223372036854775808", "", 2},
};

TEST(FracprodStepwise, Cases) { expect_cases(kStepwise, kStepwiseCases); }

const Case kDeferredCases[] = {
    {"empty product", "0", "1 1", 0},
    {"n = 1", "1", "3 4", 0},
    {"n = 2", "2", "2 3", 0},
    {"last n without a wrap", "11", "13 24", 0},
    // (12! 14! / 2 mod 2^64) / 2^20 and ((13!)^2 mod 2^64) / 2^20.
    {"both products wrapped", "12", "2319837962459 1795101066793", 0},
    {"n = 31", "31", "25 64", 0},
    {"both products 2^62", "32", "1 1", 0},
    {"denominator 0, printed unreduced", "33", "13835058055282163712 0", 0},
    {"both products 0", "34", "0 0", 0},
    {"10^18 answers at once", "1000000000000000000", "0 0", 0},
    {"largest n ends", "18446744073709551615", "0 0", 0},
    {"minus sign negates modulo 2^64", "-1", "0 0", 0},
    {"minus 0", "-0", "1 1", 0},
    {"empty input", "", "", 2},
    {"not a number", "+", "", 2},
    {"one past the largest", "18446744073709551616", "", 2},
};

TEST(FracprodDeferred, Cases) { expect_cases(kDeferred, kDeferredCases, RunOptions{5, 0}); }

// The exact product of (k-1)(k+1)/k^2 by prime exponents: no gcd, no running fraction.
std::string exact_product(long long n) {
    std::map<long long, long long> exponent;
    auto add = [&](long long v, long long times) {
        for (long long d = 2; d * d <= v; ++d) {
            while (v % d == 0) {
                exponent[d] += times;
                v /= d;
            }
        }
        if (v > 1) exponent[v] += times;
    };
    for (long long k = 2; k <= n + 1; ++k) {
        add(k - 1, 1);
        add(k + 1, 1);
        add(k, -2);
    }
    i128 p = 1, q = 1;
    for (const auto& [prime, e] : exponent) {
        for (long long i = 0; i < e; ++i) p *= prime;
        for (long long i = 0; i > e; --i) q *= prime;
    }
    return std::to_string(static_cast<long long>(p)) + " " + std::to_string(static_cast<long long>(q));
}

// Products k^2 - 1 and k^2 modulo 2^64 written as n! (n+2)!/2 and ((n+1)!)^2, then reduced once.
std::string deferred_model(unsigned n) {
    std::uint64_t fact_n = 1, half_fact_n2 = 1, fact_n1 = 1;
    for (std::uint64_t i = 2; i <= n; ++i) fact_n *= i;
    for (std::uint64_t i = 3; i <= n + 2; ++i) half_fact_n2 *= i;
    for (std::uint64_t i = 2; i <= n + 1; ++i) fact_n1 *= i;
    std::uint64_t p = fact_n * half_fact_n2, q = fact_n1 * fact_n1;
    if (p != 0 && q != 0) {
        const std::uint64_t g = std::gcd(p, q);
        p /= g;
        q /= g;
    }
    return std::to_string(p) + " " + std::to_string(q);
}

TEST(Fracprod, SmallNMatchExactProduct) {
    for (long long n = 0; n <= 120; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const std::string in = std::to_string(n);
        const std::string exact = exact_product(n);
        expect_answer(run_program(kClosed, in), exact, 0);
        expect_answer(run_program(kStepwise, in), exact, 0);
        const std::string deferred = deferred_model(static_cast<unsigned>(n));
        expect_answer(run_program(kDeferred, in), deferred, 0);
        if (n <= 11) {
            EXPECT_EQ(deferred, exact);
        } else {
            EXPECT_NE(deferred, exact);
        }
    }
}

TEST(Fracprod, StepwiseFollowsClosedFormUpToItsFirstWrap) {
    std::mt19937_64 rng(20261221);
    std::uniform_int_distribution<long long> pick(121, kFirstStepwiseWrap - 1);
    for (int i = 0; i < 12; ++i) {
        const std::string in = std::to_string(pick(rng));
        SCOPED_TRACE("n = " + in);
        const Outcome closed = run_program(kClosed, in);
        expect_answer(run_program(kStepwise, in), closed.out, 0);
    }
    for (long long n = kFirstStepwiseWrap; n < kFirstStepwiseWrap + 3; ++n) {
        const std::string in = std::to_string(n);
        SCOPED_TRACE("n = " + in);
        EXPECT_NE(run_program(kStepwise, in).out, run_program(kClosed, in).out);
    }
}

}  // namespace
