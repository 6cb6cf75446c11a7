// Tables of black-box cases: exact stdin bytes in, exact stdout bytes and exit status out.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <sstream>
#include <string>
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

// A failure with exactly this stderr line (the whole of stderr), status 2.
inline void expect_message(const std::string& path, const std::string& in, const std::string& err) {
    const Outcome r = run_program(path, in);
    EXPECT_EQ(r.err, err) << "stdin: " << in;
    EXPECT_EQ(r.status, 2) << "stdin: " << in;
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


// The names of a table that is meant to cover every program, checked against the build's list.
inline void expect_every_program(const std::vector<std::string>& names) {
    std::vector<std::string> all;
    std::istringstream list(SOLVER_NAMES);
    for (std::string name; list >> name;) all.push_back(name);
    EXPECT_EQ(names, all) << "the table must name every program of programs.txt, in its order";
}

// One test for each row of a table, named <Suite>.<Table>/<the row's name, other characters as _>,
// so that ctest -R picks one row, or the whole table by <Suite>.<Table>/. Called at namespace scope,
// before the tests run, on a table that lives as long:
//   const bool kRows = register_rows("Tiersum.Cases", kCases, check);
class RowTest : public testing::Test {
  public:
    explicit RowTest(std::function<void()> body) : body_(std::move(body)) {}
    void TestBody() override { body_(); }

  private:
    std::function<void()> body_;
};

// A row's name as a test name: letters and digits, every other run of characters one _.
inline std::string word_name(const std::string& text) {
    std::string name;
    for (const char ch : text) {
        const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        if (word) {
            name += ch;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

template <typename Rows, typename Check>
bool register_rows(const std::string& table, const Rows& rows, Check check) {
    const std::string suite = table.substr(0, table.find('.'));
    const std::string prefix = table.substr(table.find('.') + 1) + "/";
    std::set<std::string> taken;
    for (const auto& row : rows) {
        std::string name = prefix + word_name(row.name);
        const std::string base = name;
        for (int copy = 2; !taken.insert(name).second; ++copy) name = base + "_" + std::to_string(copy);
        testing::RegisterTest(suite.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                              [&row, check]() -> testing::Test* { return new RowTest([&row, check] { check(row); }); });
    }
    return true;
}

// The same for a table of cases of one program.
inline bool register_cases(const std::string& table, const std::string& path, std::span<const Case> cases,
                           const RunOptions& options = {}) {
    return register_rows(table, cases, [path, options](const Case& c) { expect_case(path, c, options); });
}
