// tiersum: exact cases, its 32-bit counter limit, and an exact model over wide integers.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "case_table.h"

namespace {

const std::string kTiersum = TIERSUM_BIN;

const Case kCases[] = {
    {"n = 1, m = 0", "1 0", "99\n", 0},
    {"n = 1, m = 49", "1 49", "1\n", 0},
    {"n = 2, m = 0", "2 0", "274\n", 0},
    {"n = 2, m = 1", "2 1", "272\n", 0},
    {"n = 2, m = 3", "2 3", "266\n", 0},
    {"q = 2, r = 1", "3 7", "540\n", 0},
    {"q = 1, r = 0", "5 5", "1571\n", 0},
    {"q = 0, r = 3", "10 3", "7974\n", 0},
    {"negative value wraps", "1 100", "18446744073709551515\n", 0},
    {"largest m", "1 18446744073709551615", "101\n", 0},
    {"minus sign negates m", "1 -1", "101\n", 0},
    {"tabs, CR LF, plus sign", "\t+3\r\n7\r\n", "540\n", 0},
    {"nothing after m is read", "3 7 junk", "540\n", 0},
    {"the longest loop", "4294967294 0", "3074457179546189850\n", 0},
    {"the longest loop, largest m", "4294967294 18446744073709551615", "3074457196726059018\n", 0},
    {"n = 0 has no quotient", "0 5", "", 2},
    {"n past the counter", "4294967295 0", "", 2},
    {"largest n past the counter", "18446744073709551615 0", "", 2},
    {"minus one is the largest n", "-1 0", "", 2},
    {"n out of range", "18446744073709551616 0", "", 2},
    {"m out of range", "1 18446744073709551616", "", 2},
    {"m missing", "5", "", 2},
    {"empty input", "", "", 2},
    {"m not a number", "5 x", "", 2},
};

class Tiersum : public testing::TestWithParam<Case> {};

TEST_P(Tiersum, Cases) { expect_case(kTiersum, GetParam()); }

INSTANTIATE_TEST_SUITE_P(, Tiersum, testing::ValuesIn(kCases), row_name<Case>);

// The limit on n, kLargestN in the source.
TEST_F(Tiersum, NBound) {
    expect_witness(
        kTiersum,
        {"4294967294 x",
         "m: expected an integer from 0 to 18446744073709551615 (a leading minus wraps modulo "
         "2^64)"},
        {"4294967295 0",
         "n: expected an integer from 1 to 4294967294 (the loop counter is 32 bits wide; a leading "
         "minus wraps modulo 2^64)"});
}

// The closed form over 128-bit integers: exact for the n and q used here, then reduced mod 2^64.
std::uint64_t model(std::uint64_t n, std::uint64_t m) {
    const i128 N = n, q = m / n, r = m % n;
    const i128 v =
        25 * N * (N + 1) * (N + 2) / 6 + 16 * (N + 1) + (21 - q) * N * (N + 1) - r * (r + 1);
    return static_cast<std::uint64_t>(static_cast<u128>(v));
}

TEST_F(Tiersum, MatchesClosedForm) {
    std::mt19937_64 rng(42);
    for (int i = 0; i < 150; ++i) {
        const std::uint64_t n = 1 + rng() % (i < 100 ? 60 : 3000000);
        const std::uint64_t m = i % 3 == 0 ? rng() % (30 * n) : (i % 3 == 1 ? rng() : rng() >> 40);
        const std::string in = std::to_string(n) + " " + std::to_string(m);
        SCOPED_TRACE(in);
        // The vector lanes this processor runs, and the portable path.
        for (const std::string& build : {kTiersum, std::string(TIERSUM_PORTABLE_BIN)}) {
            expect_answer(run_program(build, in), std::to_string(model(n, m)) + "\n", 0);
        }
    }
}

// The loop is dealt round to lanes, with the last n mod (lane count) passes made one by one: every
// small n and runs of consecutive n at larger sizes cover each remainder for any lane count up to
// 32, with no whole round, a few rounds and many.
TEST_F(Tiersum, EveryRemainderOfTheLanes) {
    std::mt19937_64 rng(7);
    std::vector<std::uint64_t> ns;
    for (std::uint64_t n = 1; n <= 100; ++n) ns.push_back(n);
    for (std::uint64_t base : {1000000ULL, 30000000ULL}) {
        for (std::uint64_t n = base; n < base + 33; ++n) ns.push_back(n);
    }
    for (const std::uint64_t n : ns) {
        const std::uint64_t m = rng() % 3 == 0 ? rng() : rng() % (3 * n);
        const std::string in = std::to_string(n) + " " + std::to_string(m);
        SCOPED_TRACE(in);
        // The vector lanes this processor runs, and the portable path.
        for (const std::string& build : {kTiersum, std::string(TIERSUM_PORTABLE_BIN)}) {
            expect_answer(run_program(build, in), std::to_string(model(n, m)) + "\n", 0);
        }
    }
}

}  // namespace
