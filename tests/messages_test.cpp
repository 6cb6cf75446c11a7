// Every failure message of every program, pinned whole: the input (or the trouble the run is put
// in), the one line on standard error, status 2 and nothing on standard output. The messages are
// each program's `messages` rows in its problem.toml (tests/program_table.py), pinned there and
// nowhere else but the witnesses of the bounds in the problems' own tests.
// Tokens are named as the input table calls them and positions count from 1 ("record 2 of 3"); a
// token that runs straight on into bytes that are not white space ("3.5") takes the blame for the
// failure there; unsigned tokens say that a leading minus wraps; a limit of the program's own says
// why it is there.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "case_table.h"
#include "program_table.h"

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

// From the table of programs (tests/program_table.py), in the order of programs.txt.
const std::vector<Program>& programs() {
    static const std::vector<Program> all = [] {
        std::vector<Program> programs;
        for (const table::Program& p : table::programs()) {
            if (!p.answered) continue;
            std::vector<Row> rows;
            for (const table::Message& m : p.messages) {
                rows.push_back({m.in, m.err, m.small_space ? kSmallSpace : RunOptions{}});
            }
            programs.push_back({p.name, p.bin, *p.answered, rows});
        }
        return programs;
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
