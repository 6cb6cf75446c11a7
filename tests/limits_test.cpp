// Every program's largest accepted size next to the smallest refused one. Where a program states
// its limit as a constant, the limit is read from its source, so that the test follows the
// program and no figure is typed twice; the others are the limits of the integer kinds read.
// A size is accepted when the run goes on past it: an answer, or a complaint about a later token;
// it is refused when the complaint is the one a size that is not a number gets. (For
// fracprod_stepwise the largest n would take its time: the smallest is taken.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "case_table.h"

namespace {

// The value of `constexpr <type> <name> = <digits>;` in a solver's source.
long long source_constant(const std::string& source, const std::string& name) {
    std::ifstream file(std::string(SOLVERS_SOURCE_DIR) + "/" + source);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The declaration may be laid out over two lines, its value on the second.
    for (std::size_t at = text.find(" " + name + " ="); at != std::string::npos;
         at = text.find(" " + name + " =", at + 1)) {
        const std::size_t line = text.rfind('\n', at) + 1;  // 0 on the first line
        if (text.compare(line, 10, "constexpr ") != 0) continue;
        std::size_t digits = at + name.size() + 3;
        while (digits < text.size() && std::isspace(static_cast<unsigned char>(text[digits])))
            ++digits;
        if (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            return std::stoll(text.substr(digits, 20));
        }
    }
    ADD_FAILURE() << source << " states no constant " << name;
    return 0;
}

const std::string kI32Max = std::to_string(std::numeric_limits<std::int32_t>::max());
const std::string kU32Max = std::to_string(std::numeric_limits<std::uint32_t>::max());

struct Limit {
    const char* size;     // which size: the table is Limits_<size>, the row is named by its program
    std::string program;  // the program's path
    std::string before;   // the tokens before the size
    std::string largest;  // the largest accepted size
    std::string next;     // the smallest refused one
    std::string after;    // the tokens after the size
    std::optional<std::string> answer;  // to before largest after; none: a later token's complaint
    std::string name = program_name(program);
};

std::string plus_one(long long v) { return std::to_string(v + 1); }

std::vector<Limit> limits() {
    const long long table_entries =
        source_constant("stickdigits/stickmax_table.cpp", "kMaxEntries");
    const long long layered_top = source_constant("stickdigits/stickmax_layered.cpp", "kTop");
    const long long bucket_records = source_constant("dotpair/dotpair_buckets.cpp", "kMaxRecords");
    const long long scan_records = source_constant("dotpair/dotpair_scan.cpp", "kMaxRecords");
    const long long tier_n = source_constant("tiersum/tiersum.cpp", "kLargestN");
    const std::string layered_answer =
        std::string(static_cast<std::size_t>(layered_top + 2) / 2, '1') + "\n";
    std::string zero_records;
    for (long long i = 0; i < scan_records; ++i) zero_records += " 0 0";
    const std::nullopt_t later = std::nullopt;
    return {
        // N = kMaxEntries - 1 itself runs with the tests labelled large.
        {"N", STICKMAX_TABLE_BIN, "", std::to_string(table_entries - 1),
         std::to_string(table_entries), " 1 x", later},
        {"N", STICKMAX_LAYERED_BIN, "", std::to_string(layered_top + 2), plus_one(layered_top + 2),
         " 10 0 1 2 3 4 5 6 7 8 9", layered_answer},
        {"n", DOTPAIR_BUCKETS_BIN, "", std::to_string(bucket_records), plus_one(bucket_records),
         " 0 x", later},
        {"n", DOTPAIR_SCAN_BIN, "", std::to_string(scan_records), plus_one(scan_records),
         " 0" + zero_records, "1 1\n"},
        {"n", FRACPROD_CLOSED_BIN, "", "9223372036854775807", "9223372036854775808", "", later},
        {"smallest_n", FRACPROD_CLOSED_BIN, "", "-9223372036854775808", "-9223372036854775809", "",
         later},
        {"smallest_n", FRACPROD_STEPWISE_BIN, "", "-9223372036854775808", "-9223372036854775809",
         "", "1 1"},
        {"n", FRACPROD_DEFERRED_BIN, "", "18446744073709551615", "18446744073709551616", "", "0 0"},
        {"N", RANKWEIGHT_BIN, "", kI32Max, "2147483648", " x", later},
        {"n", CUTEDGE_COVER_BIN, "", kI32Max, "2147483648", " x", later},
        {"m", CUTEDGE_COVER_BIN, "1 ", kI32Max, "2147483648", " x", later},
        {"n", TRINOMIAL_BIN, "", kU32Max, "4294967296", " x", later},
        {"k", TRINOMIAL_BIN, "0 ", kU32Max, "4294967296", "", "0\n"},
        {"n", TREEBALANCE_BIN, "", kI32Max, "2147483648", " x", later},
        {"n", TIERSUM_BIN, "", std::to_string(tier_n), plus_one(tier_n), " x", later},
    };
}

void check(const Limit& limit) {
    SCOPED_TRACE(limit.program + ": " + limit.largest + " accepted, " + limit.next + " refused");
    const RunOptions options{.timeout_seconds = 30};
    const Outcome refused_word =
        run_program(limit.program, limit.before + "x" + limit.after, options);
    expect_bad_input(limit.program, refused_word);
    const Outcome refused =
        run_program(limit.program, limit.before + limit.next + limit.after, options);
    EXPECT_EQ(refused.status, 2) << describe(refused);
    EXPECT_EQ(refused.err, refused_word.err) << "the smallest refused size is refused as a size";
    const Outcome accepted =
        run_program(limit.program, limit.before + limit.largest + limit.after, options);
    if (limit.answer) {
        expect_answer(accepted, *limit.answer, 0);
    } else if (accepted.status == 0) {
        EXPECT_EQ(accepted.err, "");
    } else {
        expect_bad_input(limit.program, accepted);
        EXPECT_NE(accepted.err, refused_word.err)
            << "the largest size is accepted and the run goes on";
    }
}

void PrintTo(const Limit& limit, std::ostream* os) { *os << limit.name; }

// One table for each size, Limits_<size>.LargestAcceptedSmallestRefused/<program>: ctest labels a
// row by its program.
std::vector<Limit> limits_of(const std::string& size) {
    std::vector<Limit> rows;
    for (const Limit& limit : limits()) {
        if (limit.size == size) rows.push_back(limit);
    }
    return rows;
}

#define LIMIT_TABLE(size)                                                        \
    class Limits_##size : public testing::TestWithParam<Limit> {};               \
    TEST_P(Limits_##size, LargestAcceptedSmallestRefused) { check(GetParam()); } \
    INSTANTIATE_TEST_SUITE_P(, Limits_##size, testing::ValuesIn(limits_of(#size)), row_name<Limit>);
LIMIT_TABLE(N)
LIMIT_TABLE(n)
LIMIT_TABLE(smallest_n)
LIMIT_TABLE(m)
LIMIT_TABLE(k)
#undef LIMIT_TABLE

TEST(Limits, EverySizeHasItsTable) {
    const std::set<std::string> tables = {"N", "n", "smallest_n", "m", "k"};
    for (const Limit& limit : limits())
        EXPECT_TRUE(tables.count(limit.size)) << "no table for " << limit.size;
}

TEST(Limits, EveryProgram) {
    std::vector<std::string> names;
    for (const Limit& limit : limits()) {
        if (std::find(names.begin(), names.end(), limit.name) == names.end())
            names.push_back(limit.name);
    }
    expect_every_program(names);
}

}  // namespace
