// The bytes on either side of the digits, '/' (just below '0') and ':' (just above '9'), glued to
// a token, for every program's reader. Extraction takes the digits and stops there: glued to the
// last token a program needs, the byte is never read and the answer is that of the instance
// without it; glued to an earlier one, the next token starts with it and is malformed, which ends
// the run as a letter glued there would: the message names the token the byte runs on from. A
// white-space byte there instead ends the token, as a space does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "case_table.h"
#include "program_table.h"

namespace {

// The readers of their own take digits eight at a time: runs of 7 and 8 digits put the byte at the
// end of a group and at the start of the next.
struct Instance {
    std::string name;  // the program's name, which gives the row its label
    std::string path;
    std::string tokens;  // every one of them needed
};

// From the table of programs (tests/program_table.py).
const std::vector<Instance> kInstances = [] {
    std::vector<Instance> all;
    for (const table::Program& p : table::programs()) {
        if (p.glued) all.push_back({p.name, p.bin, *p.glued});
    }
    return all;
}();

void check(const Instance& instance) {
    std::vector<std::string> tokens;
    std::istringstream split(instance.tokens);
    for (std::string t; split >> t;) tokens.push_back(t);
    const Outcome plain = run_program(instance.path, instance.tokens + "\n");
    ASSERT_EQ(plain.status, 0) << describe(plain);
    for (const char glued : {'/', ':'}) {
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            std::string in, instead;  // with the byte glued to token at; with a letter glued there
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                in += (i > 0 ? " " : "") + tokens[i];
                instead += (i > 0 ? " " : "") + tokens[i];
                if (i == at) {
                    in += glued;
                    instead += "x";
                }
            }
            SCOPED_TRACE("stdin: " + in);
            const Outcome r = run_program(instance.path, in);
            if (at + 1 == tokens.size()) {
                expect_answer(r, plain.out, 0);
                expect_answer(run_program(instance.path, in + "\n"), plain.out, 0);
            } else {
                expect_bad_input(instance.path, r);
                EXPECT_EQ(r.err, run_program(instance.path, instead).err);
            }
        }
    }
    // Every white-space byte ends a token as a space does: a malformed token after it is named
    // as itself, never as part of the token before.
    for (const char space : {'\t', '\n', '\v', '\f', '\r'}) {
        for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
            std::string in, spaced;  // token at + 1 malformed, after `space`; after a space
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                const std::string token = i == at + 1 ? "x" : tokens[i];
                in += (i == 0 ? "" : i == at + 1 ? std::string(1, space) : " ") + token;
                spaced += (i == 0 ? "" : " ") + token;
            }
            SCOPED_TRACE("stdin: " + in);
            const Outcome r = run_program(instance.path, in);
            expect_bad_input(instance.path, r);
            EXPECT_EQ(r.err, run_program(instance.path, spaced).err);
        }
    }
}

void PrintTo(const Instance& instance, std::ostream* os) { *os << instance.name; }

class Reading : public testing::TestWithParam<Instance> {};
TEST_P(Reading, GluedBytes) { check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(, Reading, testing::ValuesIn(kInstances), row_name<Instance>);

TEST_F(Reading, GluedBytesEveryProgram) {
    std::vector<std::string> names;
    for (const Instance& instance : kInstances) names.push_back(instance.name);
    expect_every_program(names);
}

}  // namespace
