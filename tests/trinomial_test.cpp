// trinomial: exact cases, the largest k and n, a table that cannot be had, and the coefficients
// against a direct expansion of (1 + x + x^2)^n.
#include <gtest/gtest.h>

#include <sys/sysinfo.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "case_table.h"

namespace {

const std::string kTrinomial = TRINOMIAL_BIN;
constexpr std::uint64_t kM = 1000000007;

const Case kCases[] = {
    {"n = 0, k = 0", "0 0", "1\n", 0},
    {"n = 0, k = 1", "0 1", "0\n", 0},
    {"n = 0, k = 2", "0 2", "0\n", 0},
    {"k = 0", "12345 0", "1\n", 0},
    {"n = 1, k = 0", "1 0", "1\n", 0},
    {"n = 1, k = 1", "1 1", "1\n", 0},
    {"n = 1, k = 2", "1 2", "1\n", 0},
    {"n = 1, k = 3", "1 3", "0\n", 0},
    {"n = 2, k = 1", "2 1", "2\n", 0},
    {"n = 2, k = 2", "2 2", "3\n", 0},
    {"n = 2, k = 3", "2 3", "2\n", 0},
    {"n = 2, k = 4", "2 4", "1\n", 0},
    {"n = 2, k = 5", "2 5", "0\n", 0},
    {"n = 3, k = 3", "3 3", "7\n", 0},
    {"n = 5, k = 5", "5 5", "51\n", 0},
    {"odd k ends on C(n - j, 1)", "4 7", "4\n", 0},
    {"k = 2n", "777 1554", "1\n", 0},
    {"k = 2n + 1", "777 1555", "0\n", 0},
    {"reduced, n = k = 100", "100 100", "493725702\n", 0},
    {"reduced, n = k = 1000", "1000 1000", "573222681\n", 0},
    // A residue in the lowest 0.1% of 0 .. m - 1: a sum left one m too high would show here.
    {"reduced to a small residue", "1000 419", "1066475\n", 0},
    {"n = k = 10^6", "1000000 1000000", "70051510\n", 0},
    {"n = 10^6, k = 1.5 n + 1", "1000000 1500001", "696957702\n", 0},
    {"n = k = 10^7, the bench's large case", "10000000 10000000", "597546334\n", 0},
    {"largest k, small n", "1000 4294967295", "0\n", 0},
    {"largest even k, small n", "1000 4294967294", "0\n", 0},
    {"n = 0, largest k", "0 4294967295", "0\n", 0},
    {"k = 2n + 1 at the top of the range needs no table", "2147483647 4294967295", "0\n", 0},
    {"minus sign negates k modulo 2^32", "1000 -1", "0\n", 0},
    {"minus sign negates n modulo 2^32", "-4294967295 2", "1\n", 0},
    {"plus sign, tabs and CR LF", "+3\t\r\n+3\r\n", "7\n", 0},
    {"nothing after k is read", "3 3x", "7\n", 0},
    {"empty input", "", "", 2},
    {"k missing", "5", "", 2},
    {"n not a number", "x 5", "", 2},
    {"k not a number", "5 x", "", 2},
    {"sign alone", "- 5", "", 2},
    {"n past 32 bits", "4294967296 0", "", 2},
    {"k past 32 bits", "5 4294967296", "", 2},
    {"negated n past 32 bits", "-4294967296 0", "", 2},
};

class Trinomial : public testing::TestWithParam<Case> {};

TEST_P(Trinomial, Cases) { expect_case(kTrinomial, GetParam(), {.timeout_seconds = 20}); }

INSTANTIATE_TEST_SUITE_P(, Trinomial, testing::ValuesIn(kCases), row_name<Case>);

// The table for n = 2^32 - 1 needs 32 GiB: refused at once with a message, whatever k asks for.
TEST_F(Trinomial, TableBeyondMemory) {
    struct sysinfo info {};
    ASSERT_EQ(sysinfo(&info), 0);
    const double memory =
        (static_cast<double>(info.totalram) + static_cast<double>(info.totalswap)) * info.mem_unit;
    if (memory >= 32.0 * (1ULL << 30)) GTEST_SKIP() << "this machine could hold the table";
    for (const char* in : {"4294967295 4294967295", "4294967295 0", "-1 5"}) {
        SCOPED_TRACE(in);
        const Outcome r = run_program(kTrinomial, in, RunOptions{.timeout_seconds = 20});
        expect_bad_input(kTrinomial, r);
        EXPECT_NE(r.err.find("memory"), std::string::npos) << r.err;
        EXPECT_LT(r.seconds, 5.0);
    }
}

// The coefficients of (1 + x + x^2)^n modulo m, by multiplying out one factor at a time.
std::vector<std::uint64_t> expansion(unsigned n) {
    std::vector<std::uint64_t> c{1};
    for (unsigned i = 0; i < n; ++i) {
        std::vector<std::uint64_t> next(c.size() + 2, 0);
        for (std::size_t d = 0; d < c.size(); ++d) {
            for (std::size_t e = 0; e < 3; ++e) next[d + e] = (next[d + e] + c[d]) % kM;
        }
        c = std::move(next);
    }
    return c;
}

void expect_coefficient(unsigned n, unsigned k, const std::vector<std::uint64_t>& c) {
    const std::string in = std::to_string(n) + " " + std::to_string(k);
    SCOPED_TRACE(in);
    const std::uint64_t want = k < c.size() ? c[k] : 0;
    expect_answer(run_program(kTrinomial, in), std::to_string(want) + "\n", 0);
}

TEST_F(Trinomial, SmallNMatchExpansion) {
    for (unsigned n = 0; n <= 24; ++n) {
        const std::vector<std::uint64_t> c = expansion(n);
        for (unsigned k = 0; k <= 2 * n + 2; ++k) expect_coefficient(n, k, c);
    }
}

// The table is built in interleaved blocks with a single chain for the last n mod (block count)
// entries: sizes on both sides of multiples of 4 and 8 cover every tail length.
TEST_F(Trinomial, LargerNMatchExpansion) {
    std::mt19937_64 rng(1000000007);
    for (unsigned n : {61u, 62u, 63u, 64u, 150u, 1023u, 1024u, 1029u, 2500u, 2503u}) {
        const std::vector<std::uint64_t> c = expansion(n);
        for (unsigned k : {n - 1, n, n + 1, 2 * n - 1}) expect_coefficient(n, k, c);
        for (int i = 0; i < 6; ++i)
            expect_coefficient(n, static_cast<unsigned>(rng() % (2 * n + 3)), c);
    }
}

// The shipped modulus is 1000000007: an exact coefficient, reduced here.
TEST_F(Trinomial, ShippedModulus) {
    std::vector<u128> c{1};
    for (unsigned i = 0; i < 60; ++i) {
        std::vector<u128> next(c.size() + 2, 0);
        for (std::size_t d = 0; d < c.size(); ++d) {
            for (std::size_t e = 0; e < 3; ++e) next[d + e] += c[d];
        }
        c = std::move(next);
    }
    for (unsigned k : {17u, 60u, 101u}) {
        const std::string want =
            std::to_string(static_cast<std::uint64_t>(c[k] % 1000000007u)) + "\n";
        expect_answer(run_program(kTrinomial, "60 " + std::to_string(k)), want, 0);
    }
}

// Builds with the modulus 1009 (a prime) and 1000 (2^3 5^3) reach at small n what the shipped one
// reaches only from n = 1000000007 on: table entries that are multiples of a prime of the modulus
// (in the blocks, their edges and the tail), binomials C(a, b) with a = p, a multiple of p, a past
// p or p^2 with the prime's exponent 0, 1 or more, and exponents with carries (k = p, 2p, ...).
TEST_F(Trinomial, SmallModulusMatchesExpansion) {
    struct Build {
        std::string path;
        std::uint64_t modulus;
        std::vector<unsigned> sizes;
    };
    const Build builds[] = {
        {TRINOMIAL_MOD1009_BIN,
         1009,
         {1007, 1008, 1009, 1010, 1011, 1500, 2017, 2018, 2019, 2020, 3026, 3027, 3028, 4036,
          4039}},
        {TRINOMIAL_MOD1000_BIN, 1000, {1,   2,   4,   5,   24,  25,  26,  31,  32,   33,   124,
                                       125, 126, 127, 128, 250, 624, 625, 999, 1000, 1024, 1250}},
    };
    std::mt19937_64 rng(1009);
    for (const Build& build : builds) {
        const std::uint64_t m = build.modulus;
        std::vector<std::uint64_t> c{1};
        unsigned n = 0;
        for (const unsigned size : build.sizes) {
            for (; n < size; ++n) {
                std::vector<std::uint64_t> next(c.size() + 2, 0);
                for (std::size_t d = 0; d < c.size(); ++d) {
                    for (std::size_t e = 0; e < 3; ++e) next[d + e] = (next[d + e] + c[d]) % m;
                }
                c = std::move(next);
            }
            std::vector<unsigned> ks = {0, 1, n - 1, n, n + 1, 2 * n - 1, 2 * n, 2 * n + 1};
            for (const unsigned q : {1u, 2u, 3u}) {
                const unsigned at = q * static_cast<unsigned>(m);
                for (const unsigned k : {at - 1, at, at + 1, 2 * n - at, n + at, n - at}) {
                    if (k <= 2 * n + 1) ks.push_back(k);
                }
            }
            for (int i = 0; i < 8; ++i) ks.push_back(static_cast<unsigned>(rng() % (2 * n + 1)));
            for (const unsigned k : ks) {
                const std::string in = std::to_string(n) + " " + std::to_string(k);
                SCOPED_TRACE("modulus " + std::to_string(m) + ": " + in);
                const std::uint64_t want = k < c.size() ? c[k] : 0;
                expect_answer(run_program(build.path, in), std::to_string(want) + "\n", 0);
            }
            if (HasFailure()) return;
        }
    }
}

}  // namespace
