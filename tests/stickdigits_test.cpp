// The two stick-digit solvers: exact tables, the cases where they differ, the layered solver's
// 100008 limit, and both against a brute force over digit multisets.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "case_table.h"

namespace {

const std::string kTable = STICKMAX_TABLE_BIN;
const std::string kLayered = STICKMAX_LAYERED_BIN;

const int kCost[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};

const Case kTableCases[] = {
    {"one 7 and two 1s", "7 2 1 7", "711\n", 0},
    {"the number 0", "6 1 0", "0\n", 0},
    {"tie of one-digit numbers goes to the larger", "6 2 0 6", "6\n", 0},
    {"more digits beat larger ones", "6 3 0 1 9", "111\n", 0},
    {"0 after the first digit", "13 2 0 8", "80\n", 0},
    {"two 8s and a 0", "20 2 0 8", "880\n", 0},
    {"three 7s", "9 2 0 7", "777\n", 0},
    {"all ten digits", "11 10 0 1 2 3 4 5 6 7 8 9", "71111\n", 0},
    {"all ten digits, list reversed", "11 10 9 8 7 6 5 4 3 2 1 0", "71111\n", 0},
    {"repeats change nothing", "2 3 1 1 1", "1\n", 0},
    {"00 has a leading zero", "12 1 0", "-1\n", 0},
    {"no combination", "5 1 1", "-1\n", 0},
    {"N = 0", "0 1 1", "-1\n", 0},
    {"empty list", "7 0", "-1\n", 0},
    {"negative M reads nothing more", "7 -2 x", "-1\n", 0},
    {"most negative N", "-2147483648 1 1", "-1\n", 0},
    {"tabs, CR LF, plus signs", "\t+7\r\n2\r\n+1 7\r\n", "711\n", 0},
    {"nothing after the last digit is read", "7 2 1 7x", "711\n", 0},
    {"table of N + 1 = 2^30 entries is past the guard", "1073741823 1 1", "", 2},
    {"largest N is past the guard", "2147483647 0", "", 2},
};

TEST(StickmaxTable, Cases) { expect_cases(kTable, kTableCases); }

const Case kLayeredCases[] = {
    {"list 1, 7", "7 2 1 7", "711\n", 0},
    {"the number 0", "6 1 0", "0\n", 0},
    {"list 0, 6", "6 2 0 6", "6\n", 0},
    {"six 5s", "30 2 0 5", "555555\n", 0},
    {"only 0 listed: bound 0, one digit tried", "12 1 0", "\n", 0},
    {"N = 0", "0 2 1 7", "\n", 0},
    {"no combination", "5 1 1", "\n", 0},
    {"empty list", "7 0", "\n", 0},
    {"negative M reads nothing more", "7 -2 x", "\n", 0},
    {"all ten digits", "11 10 0 1 2 3 4 5 6 7 8 9", "71111\n", 0},
    {"repeat next to itself", "7 3 1 1 7", "711\n", 0},
    // The digit tried first is the last listed; a repeat keeps only its last place in the list.
    {"7 listed last wins", "7 3 1 7 1", "117\n", 0},
    {"1 listed last wins", "7 3 7 1 7", "711\n", 0},
    {"N - least nonzero cost below -2^31", "-2147483646 2 1 8", "\n", 0},
    {"most negative N, digit 0 only", "-2147483648 1 0", "\n", 0},
    {"N above 100008", "100009 1 1", "", 2},
    {"largest N", "2147483647 0", "", 2},
};

TEST(StickmaxLayered, Cases) { expect_cases(kLayered, kLayeredCases); }

// Malformed input is refused by both, whatever N is.
const Case kBadInputCases[] = {
    {"empty input", "", "", 2},
    {"M missing", "7", "", 2},
    {"a digit missing", "7 2 1", "", 2},
    {"digit 10", "7 2 1 10", "", 2},
    {"digit -1", "7 2 -1 1", "", 2},
    {"bad digit with negative N", "-5 1 10", "", 2},
    {"missing digit with negative N", "-5 3 1", "", 2},
    {"N not a number", "x 1 1", "", 2},
    {"sign alone", "- 1 1", "", 2},
    {"N one past 2^31 - 1", "2147483648 1 1", "", 2},
    {"N one past -2^31", "-2147483649 1 1", "", 2},
    {"M one past 2^31 - 1", "7 2147483648 1", "", 2},
    {"a count the input cannot back", "7 2000000000 1 7 1", "", 2},
    {"a digit glued to junk", "7 2 1x 7", "", 2},
};

TEST(Stickdigits, BadInput) {
    expect_cases(kTable, kBadInputCases);
    expect_cases(kLayered, kBadInputCases);
}

// Where the two solvers part ways, and the cases next to them where they do not.
struct Pair {
    const char* name;
    std::string in, table, layered;
};

const Pair kDifferences[] = {
    {"list in order", "7 2 1 7", "711\n", "711\n"},
    {"list out of order", "7 2 7 1", "711\n", "117\n"},
    {"leading zero from list order", "13 2 8 0", "80\n", "08\n"},
    {"N = 0", "0 0", "-1\n", "\n"},
    {"empty list", "7 0", "-1\n", "\n"},
    {"no combination", "5 1 1", "-1\n", "\n"},
    {"negative N", "-5 2 1 7", "-1\n", "\n"},
    {"two zeros", "12 2 0 5", "-1\n", "00\n"},
    {"three zeros", "18 2 0 5", "-1\n", "000\n"},
    {"four zeros", "24 2 0 5", "-1\n", "0000\n"},
    {"zeros do not fit the bound", "18 2 0 8", "-1\n", "\n"},
    {"0 first in reverse order", "6 2 6 0", "6\n", "0\n"},
    {"6 first in reverse order", "6 2 0 6", "6\n", "6\n"},
};

void expect_pairs(std::span<const Pair> pairs) {
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.name) + " | stdin: " + p.in);
        expect_answer(run_program(kTable, p.in), p.table, 0);
        expect_answer(run_program(kLayered, p.in), p.layered, 0);
    }
}

TEST(Stickdigits, DifferencesBetweenSolvers) { expect_pairs(kDifferences); }

// The layered sets hold totals up to 100006, and every total tested is at most N - 2: N = 100008
// with digit 1 tests total 100006 first, the last one a set holds.
TEST(Stickdigits, LayeredLimit) {
    const std::string ones = std::string(50004, '1') + "\n";
    const std::string seven_ones = "7" + std::string(50002, '1') + "\n";
    const Pair cases[] = {
        {"total 100006 in the top layer", "100008 1 1", ones, ones},
        {"odd N near the limit", "100007 2 1 7", seven_ones, seven_ones},
        {"sevens only", "100008 1 7", std::string(33336, '7') + "\n", std::string(33336, '7') + "\n"},
        {"no number at the limit", "100008 1 8", "-1\n", "\n"},
    };
    expect_pairs(cases);
    expect_answer(run_program(kTable, "100009 2 1 7"), "7" + std::string(50003, '1') + "\n", 0);
    expect_bad_input(kLayered, run_program(kLayered, "100009 2 1 7"));
}

// Brute force: every multiset of the distinct digits that costs exactly n. The best string of a
// multiset puts its digits in preference order; strings compare by length, then position by
// position in that order. max_len bounds the length; number asks for no leading zero (the single
// digit 0 excepted). Returns "" when nothing qualifies.
struct Brute {
    std::vector<int> prefer;  // distinct digits, most preferred first
    int max_len;
    bool number;
    std::vector<int> count;
    std::string best;

    bool better(const std::string& a, const std::string& b) const {
        if (a.size() != b.size()) return a.size() > b.size();
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i]) continue;
            const auto rank = [&](char ch) { return std::find(prefer.begin(), prefer.end(), ch - '0') - prefer.begin(); };
            return rank(a[i]) < rank(b[i]);
        }
        return false;
    }

    void search(std::size_t i, int left) {
        if (i == prefer.size()) {
            if (left != 0) return;
            std::string s;
            for (std::size_t k = 0; k < prefer.size(); ++k) s.append(static_cast<std::size_t>(count[k]), static_cast<char>('0' + prefer[k]));
            if (s.empty() || static_cast<long long>(s.size()) > max_len) return;
            if (number && s[0] == '0' && s != "0") return;
            if (better(s, best)) best = s;
            return;
        }
        for (count[i] = 0; count[i] * kCost[prefer[i]] <= left; ++count[i]) search(i + 1, left - count[i] * kCost[prefer[i]]);
        count[i] = 0;
    }
};

std::string brute(int n, std::vector<int> prefer, int max_len, bool number) {
    if (n < 0) return "";
    Brute b{std::move(prefer), max_len, number, {}, ""};
    b.count.assign(b.prefer.size(), 0);
    b.search(0, n);
    return b.best;
}

std::string table_model(int n, const std::vector<int>& list) {
    std::vector<int> prefer;
    for (int d = 9; d >= 0; --d) {
        if (std::find(list.begin(), list.end(), d) != list.end()) prefer.push_back(d);
    }
    const std::string s = brute(n, prefer, n, true);
    return (s.empty() ? "-1" : s) + "\n";
}

std::string layered_model(int n, const std::vector<int>& list) {
    std::vector<int> prefer;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (std::find(prefer.begin(), prefer.end(), *it) == prefer.end()) prefer.push_back(*it);
    }
    long long least = 1000001000, least_nonzero = 1000001000;
    for (int d : list) {
        least = std::min<long long>(least, kCost[d]);
        if (d != 0) least_nonzero = std::min<long long>(least_nonzero, kCost[d]);
    }
    const long long bound = n - least_nonzero > 0 ? (n - least_nonzero) / least : 0;
    return brute(n, prefer, static_cast<int>(bound + 1), false) + "\n";
}

std::string instance(int n, const std::vector<int>& list) {
    std::string in = std::to_string(n) + " " + std::to_string(list.size());
    for (int d : list) in += " " + std::to_string(d);
    return in;
}

std::vector<int> random_list(std::mt19937& rng, int most) {
    std::vector<int> list(std::uniform_int_distribution<std::size_t>(0, static_cast<std::size_t>(most))(rng));
    for (int& d : list) d = static_cast<int>(rng() % 10);
    return list;
}

TEST(Stickdigits, MatchBruteForce) {
    std::mt19937 rng(20240603);
    for (int iter = 0; iter < 400; ++iter) {
        const int n = std::uniform_int_distribution<int>(-3, 40)(rng);
        std::vector<int> list = random_list(rng, iter % 4 == 0 ? 12 : 5);
        const bool sorted = iter % 2 == 0;
        if (sorted) std::sort(list.begin(), list.end());
        const std::string in = instance(n, list);
        SCOPED_TRACE("stdin: " + in);
        const std::string table = table_model(n, list);
        const Outcome t = run_program(kTable, in);
        const Outcome l = run_program(kLayered, in);
        expect_answer(t, table, 0);
        expect_answer(l, layered_model(n, list), 0);
        if (sorted && table != "-1\n") {
            EXPECT_EQ(l.out, t.out);
        }
    }
}

// Totals across many 64-bit words: with the list sorted the two solvers agree whenever a number
// exists, and otherwise the layered one writes an empty line or zeros.
TEST(Stickdigits, SolversAgreeOnSortedLists) {
    std::mt19937 rng(777);
    for (int iter = 0; iter < 60; ++iter) {
        const int n = iter < 50 ? std::uniform_int_distribution<int>(41, 4000)(rng)
                                : std::uniform_int_distribution<int>(99000, 100008)(rng);
        std::vector<int> list = random_list(rng, 4);
        std::sort(list.begin(), list.end());
        const std::string in = instance(n, list);
        SCOPED_TRACE("stdin: " + in);
        const Outcome t = run_program(kTable, in);
        const Outcome l = run_program(kLayered, in);
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(l.status, 0);
        if (t.out != "-1\n") {
            EXPECT_EQ(l.out, t.out);
        } else {
            EXPECT_EQ(l.out.find_first_not_of('0'), l.out.size() - 1) << l.out.substr(0, 80);
        }
    }
}

}  // namespace
