// Tables of black-box cases: exact stdin bytes in, exact stdout bytes and exit status out.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run_program.h"

// A build with AddressSanitizer (g++ says so by a macro, clang by a feature test).
#if defined(__SANITIZE_ADDRESS__)
#define SANITIZED_BUILD
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANITIZED_BUILD
#endif
#endif

// Wide integers for exact models of 64-bit wrap-around.
__extension__ using i128 = __int128;
__extension__ using u128 = unsigned __int128;

struct Case {
    const char* name;
    std::string in;
    std::string out;  // exact bytes; for status 2 the expectation is always empty
    int status;
};

inline std::string program_name(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// The bad-input convention: nothing on stdout, one line "<program>: ..." on stderr, status 2.
inline void expect_bad_input(const std::string& path, const Outcome& r) {
    EXPECT_EQ(r.status, 2) << describe(r);
    EXPECT_EQ(r.out, "");
    const std::string prefix = program_name(path) + ": ";
    EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << "stderr: " << r.err;
    EXPECT_GT(r.err.size(), prefix.size() + 1) << "stderr: " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "stderr must be one line: " << r.err;
}

// Specified outcomes write nothing to stderr.
inline void expect_answer(const Outcome& r, const std::string& out, int status) {
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.status, status) << describe(r);
    EXPECT_EQ(r.err, "");
}

inline void expect_case(const std::string& path, const Case& c, const RunOptions& options = {}) {
    SCOPED_TRACE(std::string(c.name) + " | stdin: " + c.in.substr(0, 200));
    const Outcome r = run_program(path, c.in, options);
    if (c.status == 2) {
        expect_bad_input(path, r);
    } else {
        expect_answer(r, c.out, c.status);
    }
}

// A limit the program states as a constant, pinned by its figure, so that a change of the constant
// alone fails here: the row at the limit, where the run goes on to complain about a later token,
// and the row one past, refused as a size; each with the whole of stderr.
struct Witness {
    const char* in;
    std::string err;  // after "<program>: "
};

inline void expect_witness(const std::string& path, const Witness& at, const Witness& past) {
    for (const Witness& w : {at, past}) {
        SCOPED_TRACE(std::string("stdin: ") + w.in);
        const Outcome r = run_program(path, w.in);
        EXPECT_EQ(r.err, program_name(path) + ": " + w.err + "\n");
        EXPECT_EQ(r.status, 2) << describe(r);
        EXPECT_EQ(r.out, "");
    }
}

// The names of a table that is meant to cover every program, checked against the build's list.
inline void expect_every_program(const std::vector<std::string>& names) {
    std::vector<std::string> all;
    std::istringstream list(SOLVER_NAMES);
    for (std::string name; list >> name;) all.push_back(name);
    EXPECT_EQ(names, all) << "the table must name every program of programs.txt, in its order";
}

// A table of cases is a value-parameterised test: one test for each row, named
// <Suite>.<Table>/<the row's name>, so that ctest -R picks one row, or the whole table by
// <Suite>.<Table>/:
//   class Tiersum : public testing::TestWithParam<Case> {};
//   TEST_P(Tiersum, Cases) { expect_case(kTiersum, GetParam()); }
//   INSTANTIATE_TEST_SUITE_P(, Tiersum, testing::ValuesIn(kCases), row_name<Case>);
// The suite is then a fixture: its other tests are TEST_F(Tiersum, ...), since GoogleTest fails a
// TEST beside a TEST_P of one suite when it runs. A suite holds one table (every instantiation
// runs every TEST_P of the suite). A row type of a file's own needs a `name` and a PrintTo that
// prints it. A name two rows share stops the test program before any test runs, and so the
// build, which lists the tests.

// A row's name as a test name: a sign before a digit spelt out (n = -1 is n_minus_1, +1 plus_1),
// any other run of characters but letters and digits one _.
inline std::string test_name(std::string_view text) {
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const bool word =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        const bool sign = (ch == '-' || ch == '+') && i + 1 < text.size() && text[i + 1] >= '0' &&
                          text[i + 1] <= '9';
        if (word) {
            name += ch;
        } else if (sign) {
            if (!name.empty() && name.back() != '_') name += '_';
            name += ch == '-' ? "minus_" : "plus_";
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// GoogleTest refuses a name two rows share, on standard error, which the build's listing of the
// tests does not show: the name is said on standard output too.
template <typename Row>
std::string row_name(const testing::TestParamInfo<Row>& info) {
    static std::set<std::string> taken;
    if (info.index == 0) taken.clear();  // a new table
    std::string name = test_name(info.param.name);
    if (!taken.insert(name).second)
        std::cout << "two rows of a table are named " << name << std::endl;
    return name;
}

// A test whose body is a function, for tests registered one by one.
class RowTest : public testing::Test {
public:
    explicit RowTest(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }

private:
    std::function<void()> body_;
};

// How GoogleTest shows a row (where GetParam() = ...): by its name.
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
