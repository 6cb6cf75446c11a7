// Every program's largest accepted size next to the smallest refused one. The sizes and their
// limits come from the table of programs (tests/program_table.py): a limit a program states as a
// constant is the bound of its problem.toml, which tools/kit/facts.py reads from the source, so
// that the test follows the program and no figure is typed twice (each problem's own tests pin
// the figure itself); the others are the limits of the integer kinds read. A size is accepted when
// the run goes on past it: an answer, or a complaint about a later token; it is refused when the
// complaint is the one a size that is not a number gets. (For fracprod_stepwise the largest n
// would take its time: the smallest is taken.)
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "case_table.h"
#include "program_table.h"

namespace {

struct Limit {
    std::string size;     // which size: the table is Limits_<size>, the row is named by its program
    std::string program;  // the program's path
    std::string before;   // the tokens before the size
    std::string largest;  // the largest accepted size
    std::string next;     // the smallest refused one
    std::string after;    // the tokens after the size
    std::optional<std::string> answer;  // to before largest after; none: a later token's complaint
    std::string name = program_name(program);
};

std::vector<Limit> limits() {
    std::vector<Limit> rows;
    for (const table::Program& p : table::programs()) {
        for (const table::Limit& l : p.limits) {
            rows.push_back({l.size, p.bin, l.before, l.largest, l.next, l.after, l.answer});
        }
    }
    return rows;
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

// One table for each size, Limits_<size>.LargestAcceptedSmallestRefused/<program>: ctest labels a
// row by its program.
const bool kRegistered = [] {
    static const std::vector<Limit> rows = limits();
    for (const Limit& limit : rows) {
        const std::string suite = "Limits_" + limit.size;
        const std::string test = "LargestAcceptedSmallestRefused/" + test_name(limit.name);
        testing::RegisterTest(
            suite.c_str(), test.c_str(), nullptr, nullptr, __FILE__, __LINE__,
            [&limit]() -> testing::Test* { return new RowTest([&limit] { check(limit); }); });
    }
    return true;
}();

// A size of one program has one row: a second would be a second test of the same name.
TEST(Limits, EverySizeHasItsTable) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const Limit& limit : limits()) {
        EXPECT_TRUE(seen.insert({limit.size, limit.name}).second)
            << limit.name << " has two rows for " << limit.size;
    }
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
