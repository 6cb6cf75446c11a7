// Every failure message of every program, pinned whole: the input (or the trouble the run is put
// in), the one line on standard error, status 2 and nothing on standard output. One table for all
// the programs, in the order of programs.txt, so that a message is pinned here and nowhere else.
// Tokens are named as the input table calls them and positions count from 1 ("record 2 of 3"); a
// token that runs straight on into bytes that are not white space ("3.5") takes the blame for the
// failure there; unsigned tokens say that a leading minus wraps; a limit of the program's own says
// why it is there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "case_table.h"

namespace {

struct Row {
    std::string in;
    std::string
        err;  // the whole of stderr, after "<program>: "; <M> stands for the machine's figure
    RunOptions options = {};
};

// Memory refused: under this address-space limit, what the programs map or reserve for a large
// instance is refused, and the size asked for is the program's own.
const RunOptions kSmallSpace{.address_space_bytes = 64u << 20};
#ifdef SANITIZED_BUILD
constexpr bool kSpaceLimits = false;  // the sanitizers reserve terabytes of address space
#else
constexpr bool kSpaceLimits = true;
#endif

struct Program {
    std::string name;
    std::string bin;
    std::string answered;  // an instance with an answer, for the output's troubles
    std::vector<Row> rows;
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

const std::string kS32 = "an integer from -2147483648 to 2147483647";
const std::string kS64 = "an integer from -9223372036854775808 to 9223372036854775807";
const std::string kU32 = "an integer from 0 to 4294967295 (a leading minus wraps modulo 2^32)";
const std::string kU64 =
    "an integer from 0 to 18446744073709551615 (a leading minus wraps modulo 2^64)";

std::vector<Row> stick_rows(const std::string& limit, const std::string& too_many,
                            const Row& refused) {
    const std::string N = "N: expected an integer from -2147483648 to " + limit;
    const std::string M = "M: expected " + kS32;
    std::vector<Row> rows{
        {"", N},
        {too_many + " 1 1", N},
        {"2147483648 1 1", N},
        {"3.5 7", N},
        {"3", M},
        {"3 x", M},
        {"3 2.5 1", M},
        {"3 2 1", "digit 2 of 2: expected a digit from 0 to 9"},
        {"3 2 1 10", "digit 2 of 2: expected a digit from 0 to 9"},
        {"3 2 -1 1", "digit 1 of 2: expected a digit from 0 to 9"},
        {"3 2 1.5 2", "digit 1 of 2: expected a digit from 0 to 9"},
        refused,
    };
    return rows;
}

// The whole of stderr as row.err says, <M> matching the decimal figure the machine gives there.
void expect_err(const std::string& err, const std::string& expected) {
    const std::size_t at = expected.find("<M>");
    if (at == std::string::npos) {
        EXPECT_EQ(err, expected);
        return;
    }
    const std::string before = expected.substr(0, at), after = expected.substr(at + 3);
    const bool same =
        err.size() > before.size() + after.size() && err.starts_with(before) &&
        err.ends_with(after) &&
        err.find_first_not_of("0123456789", before.size()) == err.size() - after.size();
    EXPECT_TRUE(same) << "stderr: " << err << "expected: " << expected;
}

const std::vector<Program>& programs() {
    static const std::vector<Program> all = [] {
        const std::string buckets_n =
            "n: expected an integer from 0 to 1073741823 (the component arrays hold at most 2^30 - "
            "1 records)";
        const std::string buckets_record = "record %: expected two integers from 0 to 2147483647";
        const std::string scan_n =
            "n: expected an integer from -2147483648 to 200000 (the record arrays hold at most "
            "200000 records)";
        const std::string scan_record =
            "record %: expected two integers from 0 to 4294967295 (a leading minus wraps modulo "
            "2^32)";
        const auto at = [](std::string message, const char* position) {
            return message.replace(message.find('%'), 1, position);
        };
        const std::string rank_N = "N: expected an integer from 0 to 2147483647";
        const std::string cover_n = "n: expected an integer from 1 to 2147483647";
        const std::string cover_m = "m: expected an integer from 0 to 2147483647";
        const std::string tree_n = "n: expected an integer from 1 to 2147483647";
        const std::string tiers_n =
            "n: expected an integer from 1 to 4294967294 (the loop counter is 32 bits wide; a "
            "leading minus wraps "
            "modulo 2^64)";
        return std::vector<Program>{
            {"stickmax_table", STICKMAX_TABLE_BIN, "3 1 7",
             stick_rows(
                 "1073741822 (the length table holds at most 2^30 - 1 entries)", "1073741823",
                 {"100000000 1 1", "out of memory: 402097156 bytes asked for", kSmallSpace})},
            {"stickmax_layered", STICKMAX_LAYERED_BIN, "3 1 7",
             stick_rows("100008 (the layers hold totals up to 100006)", "100009",
                        {"100008 1 1", "out of memory: 625250016 bytes asked for", kSmallSpace})},
            {"dotpair_buckets",
             DOTPAIR_BUCKETS_BIN,
             "1 2 1 1",
             {
                 {"", buckets_n},
                 {"-1 5", buckets_n},
                 {"1073741824 5", buckets_n},
                 {"2x 5", buckets_n},
                 {"1", "K: expected " + kS64},
                 {"1 9223372036854775808", "K: expected " + kS64},
                 {"1 5.5 1 2", "K: expected " + kS64},
                 {"2 5 1 2 -1 2", at(buckets_record, "2 of 2")},
                 {"2 -5 1 2 3", at(buckets_record, "2 of 2")},
                 {"2 5 1 2147483648 3 4", at(buckets_record, "1 of 2")},
                 {"2 5 1 2.5 3 4", at(buckets_record, "1 of 2")},
             }},
            {"dotpair_scan",
             DOTPAIR_SCAN_BIN,
             "1 2 1 1",
             {
                 {"", scan_n},
                 {"200001 5", scan_n},
                 {"3.5 1", scan_n},
                 {"-1", "K: expected " + kS64},
                 {"1 5x 1 1", "K: expected " + kS64},
                 {"3 5 1 2 4294967296 0", at(scan_record, "2 of 3")},
                 {"1 5 -4294967296 0", at(scan_record, "1 of 1")},
                 {"2 5 1 2.5 3 4", at(scan_record, "1 of 2")},
                 {"2 5 1 2 3", at(scan_record, "2 of 2")},
             }},
            {"fracprod_closed",
             FRACPROD_CLOSED_BIN,
             "3",
             {{"", "n: expected " + kS64},
              {"9223372036854775808", "n: expected " + kS64},
              {"x", "n: expected " + kS64}}},
            {"fracprod_stepwise",
             FRACPROD_STEPWISE_BIN,
             "3",
             {{"", "n: expected " + kS64}, {"-9223372036854775809", "n: expected " + kS64}}},
            {"fracprod_deferred",
             FRACPROD_DEFERRED_BIN,
             "3",
             {{"", "n: expected " + kU64},
              {"18446744073709551616", "n: expected " + kU64},
              {"-18446744073709551616", "n: expected " + kU64}}},
            {"rankweight",
             RANKWEIGHT_BIN,
             "1 5",
             {
                 {"", rank_N},
                 {"-1 5", rank_N},
                 {"2147483648", rank_N},
                 {"3.5 7", rank_N},
                 {"3 1 x 2", "value 2 of 3: expected " + kS32},
                 {"3 1 2", "value 3 of 3: expected " + kS32},
                 {"1 2147483648", "value 1 of 1: expected " + kS32},
                 {"3 1 2.5 7", "value 2 of 3: expected " + kS32},
                 {"100000000", "out of memory: 67108864 bytes asked for", kSmallSpace},
             }},
            {"cutedge_cover",
             CUTEDGE_COVER_BIN,
             "2 1 1 2",
             {
                 {"", cover_n},
                 {"0 0", cover_n},
                 {"3.5 7", cover_n},
                 {"3", cover_m},
                 {"3 -1", cover_m},
                 {"3 2147483648", cover_m},
                 {"3 1.5 1 2", cover_m},
                 {"3 2 1 4 2 3", "edge 1 of 2: expected two vertex numbers from 1 to 3"},
                 {"3 2 1 2 2", "edge 2 of 2: expected two vertex numbers from 1 to 3"},
                 {"3 2 1 2.5 2 3", "edge 1 of 2: expected two vertex numbers from 1 to 3"},
             }},
            {"trinomial",
             TRINOMIAL_BIN,
             "3 3",
             {
                 {"", "n: expected " + kU32},
                 {"4294967296 0", "n: expected " + kU32},
                 {"-4294967296 0", "n: expected " + kU32},
                 {"3.5 7", "n: expected " + kU32},
                 {"3", "k: expected " + kU32},
                 {"3 4294967296", "k: expected " + kU32},
                 {"100000000 5", "out of memory: 802097160 bytes asked for", kSmallSpace},
                 // More than the machine has: refused by the memory check before anything is
                 // mapped.
                 {"4294967295 5",
                  "out of memory: the factorial table needs 34359738368 bytes, <M> are available",
                  kSmallSpace},
             }},
            {"treebalance",
             TREEBALANCE_BIN,
             "1 5",
             {
                 {"", tree_n},
                 {"0", tree_n},
                 {"1.5", tree_n},
                 {"3.5 7", tree_n},
                 {"3 0 3 1 2 3", "parent 2 of 2: expected a node number from 0 to 2"},
                 {"3 0", "parent 2 of 2: expected a node number from 0 to 2"},
                 {"3 0.5 0 1", "parent 1 of 2: expected a node number from 0 to 2"},
                 {"3 0 0.5 1 2 3", "parent 2 of 2: expected a node number from 0 to 2"},
                 {"3 0 0 1.5 2 3", "value 1 of 3: expected " + kS32},
                 {"2 0", "value 1 of 2: expected " + kS32},
                 {"2 0 5 x", "value 2 of 2: expected " + kS32},
                 {"2 0 5.5 1", "value 1 of 2: expected " + kS32},
                 {"1 2147483648", "value 1 of 1: expected " + kS32},
             }},
            {"tiersum",
             TIERSUM_BIN,
             "3 7",
             {
                 {"", tiers_n},
                 {"0 5", tiers_n},
                 {"4294967295 0", tiers_n},
                 {"-1 0", tiers_n},
                 {"3.5 7", tiers_n},
                 {"3", "m: expected " + kU64},
                 {"3 x", "m: expected " + kU64},
                 {"3 18446744073709551616", "m: expected " + kU64},
             }},
        };
    }();
    return all;
}

class Messages : public testing::TestWithParam<Program> {};

// Then the troubles every program meets alike: an argument, an input that cannot be read, an
// answer that cannot be written.
TEST_P(Messages, Exact) {
    const Program& p = GetParam();
    std::vector<Row> rows = p.rows;
    rows.push_back({p.answered, "cannot read the input: Is a directory",
                    RunOptions{.input = Input::directory}});
    rows.push_back({p.answered, "cannot write the answer: No space left on device",
                    RunOptions{.output = Output::full}});
    for (Row& row : rows) row.err = p.name + ": " + row.err + "\n";
    rows.push_back(
        {p.answered, "usage: " + p.name + " < instance\n", RunOptions{.arguments = {"-"}}});
    for (const Row& row : rows) {
        if (row.options.address_space_bytes != 0 && !kSpaceLimits) continue;
        SCOPED_TRACE("stdin: '" + row.in + "'");
        const Outcome r = run_program(p.bin, row.in, row.options);
        expect_err(r.err, row.err);
        EXPECT_EQ(r.status, 2) << describe(r);
        EXPECT_EQ(r.out, "");
    }
}

TEST(MessagesTable, NamesEveryProgram) {
    std::vector<std::string> names;
    for (const Program& p : programs()) names.push_back(p.name);
    expect_every_program(names);
}

INSTANTIATE_TEST_SUITE_P(Programs, Messages, testing::ValuesIn(programs()),
                         [](const testing::TestParamInfo<Program>& program) {
                             return program.param.name;
                         });

}  // namespace
