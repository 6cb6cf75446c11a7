// The tests labelled large: stickmax_table where its length table passes 2^31 bytes
// (N = 536870911) and at the top of its range, with answers of a quarter and half a gigabyte,
// checked by length and digest against the number the problem's structure gives. They take
// seconds and up to 4.2 GB each, so the quick default run leaves them out (ctest -L large runs
// them).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "case_table.h"

namespace {

// FNV-1a, 64 bits.
struct Digest {
    std::uint64_t h = 14695981039346656037ull;
    void add(char c) { h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull; }
    void add(const std::string& s) {
        for (const char c : s) add(c);
    }
};

struct Big {
    const char* name;
    long long n;
};

// With every digit listed, the largest number spends the fewest sticks a digit on as many digits
// as fit: N/2 ones for even N; for odd N, 7 (3 sticks) and then (N - 3)/2 ones.
void check(const Big& big) {
    const std::string digits = " 10 0 1 2 3 4 5 6 7 8 9";
    const std::string in = std::to_string(big.n) + digits;
    SCOPED_TRACE(in);
    const Outcome r = run_program(STICKMAX_TABLE_BIN, in, RunOptions{.timeout_seconds = 300});
    const std::size_t ones = static_cast<std::size_t>(big.n % 2 == 0 ? big.n / 2 : (big.n - 3) / 2);
    Digest want, got;
    if (big.n % 2 != 0) want.add('7');
    for (std::size_t i = 0; i < ones; ++i) want.add('1');
    want.add('\n');
    got.add(r.out);
    EXPECT_EQ(r.status, 0) << describe(r);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.size(), ones + (big.n % 2 != 0 ? 2 : 1));
    EXPECT_EQ(got.h, want.h) << "the answer's digits differ";
}

void PrintTo(const Big& big, std::ostream* os) { *os << big.name; }

// Each table's row is named by the program, which gives the test its label.
const Big kPastTwoGiB[] = {{"stickmax_table", 536870911}};  // 4 (N + 1) = 2^31 bytes
const Big kTop[] = {{"stickmax_table", 1073741822}};

class LargeTablePast2GiB : public testing::TestWithParam<Big> {};
TEST_P(LargeTablePast2GiB, Answer) { check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(, LargeTablePast2GiB, testing::ValuesIn(kPastTwoGiB), row_name<Big>);

class LargeTopOfTheRange : public testing::TestWithParam<Big> {};
TEST_P(LargeTopOfTheRange, Answer) { check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(, LargeTopOfTheRange, testing::ValuesIn(kTop), row_name<Big>);

}  // namespace
