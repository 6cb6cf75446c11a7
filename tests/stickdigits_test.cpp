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

// Each instance with what each solver answers; kRefused stands for the bad-input convention
// (nothing on stdout, one line on stderr, status 2).
struct Pair {
    const char* name;
    std::string in, table, layered;
};

const std::string kRefused = "refused";

void expect_outcome(const std::string& path, const std::string& in, const std::string& out) {
    const Outcome r = run_program(path, in);
    if (out == kRefused) {
        expect_bad_input(path, r);
    } else {
        expect_answer(r, out, 0);
    }
}

void expect_pairs(std::span<const Pair> pairs) {
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.name) + " | stdin: " + p.in.substr(0, 200));
        expect_outcome(kTable, p.in, p.table);
        expect_outcome(kLayered, p.in, p.layered);
    }
}

// The edge cases of both solvers side by side: where they part ways and where they do not.
const Pair kCases[] = {
    {"one 7 and two 1s", "7 2 1 7", "711\n", "711\n"},
    {"list out of order", "7 2 7 1", "711\n", "117\n"},
    {"the number 0", "6 1 0", "0\n", "0\n"},
    {"tie of one-digit numbers: 6 first in reverse order", "6 2 0 6", "6\n", "6\n"},
    {"tie of one-digit numbers: 0 first in reverse order", "6 2 6 0", "6\n", "0\n"},
    {"more digits beat larger ones", "6 3 0 1 9", "111\n", "111\n"},
    {"0 after the first digit", "13 2 0 8", "80\n", "80\n"},
    {"leading zero from list order", "13 2 8 0", "80\n", "08\n"},
    {"two 8s and a 0", "20 2 0 8", "880\n", "880\n"},
    {"three 7s", "9 2 0 7", "777\n", "777\n"},
    {"six 5s", "30 2 0 5", "555555\n", "555555\n"},
    {"all ten digits", "11 10 0 1 2 3 4 5 6 7 8 9", "71111\n", "71111\n"},
    {"all ten digits, list reversed", "11 10 9 8 7 6 5 4 3 2 1 0", "71111\n", "11117\n"},
    {"repeats change nothing", "2 3 1 1 1", "1\n", "1\n"},
    {"repeat next to itself", "7 3 1 1 7", "711\n", "711\n"},
    // The digit tried first is the last listed; a repeat keeps only its last place in the list,
    // wherever its first one was.
    {"7 listed last wins", "7 3 1 7 1", "711\n", "117\n"},
    {"1 listed last wins", "7 3 7 1 7", "711\n", "711\n"},
    {"a repeat in the middle moves to the front", "5 4 4 1 7 1", "71\n", "17\n"},
    {"only 0 listed: 00 has a leading zero, and the bound is 0", "12 1 0", "-1\n", "\n"},
    {"two zeros", "12 2 0 5", "-1\n", "00\n"},
    {"three zeros", "18 2 0 5", "-1\n", "000\n"},
    {"four zeros", "24 2 0 5", "-1\n", "0000\n"},
    {"zeros do not fit the bound", "18 2 0 8", "-1\n", "\n"},
    {"no combination", "5 1 1", "-1\n", "\n"},
    {"N = 0", "0 2 1 7", "-1\n", "\n"},
    {"empty list", "7 0", "-1\n", "\n"},
    {"negative M reads nothing more", "7 -2 x", "-1\n", "\n"},
    {"negative N", "-5 2 1 7", "-1\n", "\n"},
    {"N - least nonzero cost below -2^31", "-2147483646 2 1 8", "-1\n", "\n"},
    {"most negative N, digit 0 only", "-2147483648 1 0", "-1\n", "\n"},
    {"tabs, CR LF, plus signs", "\t+7\r\n2\r\n+1 7\r\n", "711\n", "711\n"},
    {"nothing after the last digit is read", "7 2 1 7x", "711\n", "711\n"},
    {"N above 100008", "100009 1 1", "-1\n", kRefused},
    {"length table of N + 1 = 2^30 entries", "1073741823 1 1", kRefused, kRefused},
    {"largest N", "2147483647 0", kRefused, kRefused},
    // Malformed input is refused by both, whatever N is.
    {"empty input", "", kRefused, kRefused},
    {"M missing", "7", kRefused, kRefused},
    {"a digit missing", "7 2 1", kRefused, kRefused},
    {"digit 10", "7 2 1 10", kRefused, kRefused},
    {"digit -1", "7 2 -1 1", kRefused, kRefused},
    {"bad digit with negative N", "-5 1 10", kRefused, kRefused},
    {"missing digit with negative N", "-5 3 1", kRefused, kRefused},
    {"N not a number", "x 1 1", kRefused, kRefused},
    {"sign alone", "- 1 1", kRefused, kRefused},
    {"N one past 2^31 - 1", "2147483648 1 1", kRefused, kRefused},
    {"N one past -2^31", "-2147483649 1 1", kRefused, kRefused},
    {"M one past 2^31 - 1", "7 2147483648 1", kRefused, kRefused},
    {"a count the input cannot back", "7 2000000000 1 7 1", kRefused, kRefused},
    {"a digit glued to junk", "7 2 1x 7", kRefused, kRefused},
};

void PrintTo(const Pair& p, std::ostream* os) { *os << p.name; }

class Stickdigits : public testing::TestWithParam<Pair> {};

TEST_P(Stickdigits, Cases) { expect_pairs(std::span(&GetParam(), 1)); }

INSTANTIATE_TEST_SUITE_P(, Stickdigits, testing::ValuesIn(kCases), row_name<Pair>);

// The layered sets hold totals up to 100006, and every total tested is at most N - 2: N = 100008
// with digit 1 tests total 100006 first, the last one a set holds.
TEST_F(Stickdigits, LayeredLimit) {
    const std::string ones = std::string(50004, '1') + "\n";
    const std::string seven_ones = "7" + std::string(50002, '1') + "\n";
    const Pair cases[] = {
        {"total 100006 in the top layer", "100008 1 1", ones, ones},
        {"odd N near the limit", "100007 2 1 7", seven_ones, seven_ones},
        {"sevens only", "100008 1 7", std::string(33336, '7') + "\n",
         std::string(33336, '7') + "\n"},
        {"no number at the limit", "100008 1 8", "-1\n", "\n"},
        {"one past the limit", "100009 2 1 7", "7" + std::string(50003, '1') + "\n", kRefused},
        // The bench's large cases for the layered solver: every cost from 2 to 7 in the list.
        {"all ten digits at the limit", "100008 10 0 1 2 3 4 5 6 7 8 9", ones, ones},
        {"forty digits at the limit",
         "100008 40 1 7 4 2 0 8 3 6 5 9 1 7 4 2 0 8 3 6 5 9 1 7 4 2 0 8 3 6 5 9 1 7 4 2 0 8 3 6 5 "
         "9",
         ones, ones},
    };
    expect_pairs(cases);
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
            const auto rank = [&](char ch) {
                return std::find(prefer.begin(), prefer.end(), ch - '0') - prefer.begin();
            };
            return rank(a[i]) < rank(b[i]);
        }
        return false;
    }

    void search(std::size_t i, int left) {
        if (i == prefer.size()) {
            if (left != 0) return;
            std::string s;
            for (std::size_t k = 0; k < prefer.size(); ++k)
                s.append(static_cast<std::size_t>(count[k]), static_cast<char>('0' + prefer[k]));
            if (s.empty() || static_cast<long long>(s.size()) > max_len) return;
            if (number && s[0] == '0' && s != "0") return;
            if (better(s, best)) best = s;
            return;
        }
        for (count[i] = 0; count[i] * kCost[prefer[i]] <= left; ++count[i])
            search(i + 1, left - count[i] * kCost[prefer[i]]);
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
    std::vector<int> list(
        std::uniform_int_distribution<std::size_t>(0, static_cast<std::size_t>(most))(rng));
    for (int& d : list) d = static_cast<int>(rng() % 10);
    return list;
}

TEST_F(Stickdigits, MatchBruteForce) {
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
TEST_F(Stickdigits, SolversAgreeOnSortedLists) {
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

// The method of the table solver as plainly as it can be written: the whole table, every digit in
// every step, each choice scanning all ten digits.
std::string plain_table(int n, const std::vector<int>& list) {
    bool allowed[10] = {};
    for (int d : list) allowed[d] = true;
    std::vector<int> table(static_cast<std::size_t>(n) + 1, -1000001000);
    const auto len = [&](int s) -> int& { return table[static_cast<std::size_t>(s)]; };
    len(0) = 0;
    for (int s = 1; s <= n; ++s) {
        for (int j = 0; j < 10; ++j) {
            if (allowed[j] && kCost[j] <= s) len(s) = std::max(len(s), len(s - kCost[j]) + 1);
        }
    }
    int best = -1;
    for (int j = n == 6 ? 0 : 1; j <= 9; ++j) {
        if (allowed[j] && kCost[j] <= n && len(n - kCost[j]) >= 0 &&
            (best < 0 || len(n - kCost[j]) >= len(n - kCost[best])))
            best = j;
    }
    if (best < 0) return "-1\n";
    std::string out(1, static_cast<char>('0' + best));
    for (int r = n - kCost[best]; r != 0;) {
        for (int j = 9; j >= 0; --j) {
            if (allowed[j] && kCost[j] <= r && len(r) == len(r - kCost[j]) + 1) {
                out += static_cast<char>('0' + j);
                r -= kCost[j];
                break;
            }
        }
    }
    return out + "\n";
}

// Digits whose costs make the set `mask` (bit c for cost c): for costs 5 and 6, which several
// digits share, a random nonempty choice among them.
std::vector<int> digits_for(unsigned mask, std::mt19937& rng) {
    std::vector<int> list;
    for (int c = 2; c <= 7; ++c) {
        if ((mask >> c & 1) == 0) continue;
        std::vector<int> same;
        for (int d = 0; d < 10; ++d) {
            if (kCost[d] == c) same.push_back(d);
        }
        const unsigned pick = 1 + static_cast<unsigned>(rng() % ((1u << same.size()) - 1));
        for (std::size_t k = 0; k < same.size(); ++k) {
            if ((pick >> k & 1) != 0) list.push_back(same[k]);
        }
    }
    std::shuffle(list.begin(), list.end(), rng);
    return list;
}

// The limits on N, kMaxEntries - 1 and kTop + 2 in the sources.
TEST(StickmaxTable, NBound) {
    expect_witness(kTable, {"1073741822 1 x", "digit 1 of 1: expected a digit from 0 to 9"},
                   {"1073741823 1 1",
                    "N: expected an integer from -2147483648 to 1073741822 (the length table holds "
                    "at most 2^30 - 1 entries)"});
}

TEST(StickmaxLayered, NBound) {
    expect_witness(kLayered, {"100008 1 x", "digit 1 of 1: expected a digit from 0 to 9"},
                   {"100009 1 1",
                    "N: expected an integer from -2147483648 to 100008 (the layers hold totals up "
                    "to 100006)"});
}

// Every set of costs has its own table step, which writes seven entries a pass and the rest one
// by one: N = 7 .. 13 ends the table at every place in a pass, N near 6 the first entries alone.
// Answers of 65536 digits and more cross the blocks the digits go out in, where the rest is one
// digit repeated; the cost sets of digits 0, 4 and 8 only settle late or not at all.
TEST(StickmaxTable, EveryCostSetAgainstPlainModel) {
    std::mt19937 rng(1406);
    for (unsigned mask = 0; mask < 256; mask += 4) {
        const std::vector<int> list = digits_for(mask, rng);
        int cheapest = 8;
        for (int d : list) cheapest = std::min(cheapest, kCost[d]);
        std::vector<int> ns = {5, 6};
        for (int n = 7; n <= 13; ++n) ns.push_back(n);
        ns.push_back(std::uniform_int_distribution<int>(14, 3000)(rng));
        if (!list.empty())
            ns.push_back(cheapest * 65536 + std::uniform_int_distribution<int>(-20, 20)(rng));
        for (int n : ns) {
            const std::string in = instance(n, list);
            SCOPED_TRACE("stdin: " + in);
            const Outcome t = run_program(kTable, in);
            EXPECT_EQ(t.status, 0) << describe(t);
            EXPECT_TRUE(t.out == plain_table(n, list))
                << "answer starts " << t.out.substr(0, 40) << ", " << t.out.size() << " bytes";
        }
    }
}

// The layered solver's layers as a rule: a total p is spent by exactly t listed digits when
// q = p - t * least is at least 0 and at most t of the excess costs (cost - least, those above
// 0) add up to q; fewest[q] is the least count of excess costs adding up to q.
std::string reach_layered(int n, const std::vector<int>& list) {
    if (n < 0) return "\n";
    std::vector<int> prefer;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (std::find(prefer.begin(), prefer.end(), *it) == prefer.end()) prefer.push_back(*it);
    }
    int least = 1000001000, least_nonzero = 1000001000;
    for (int d : list) {
        least = std::min(least, kCost[d]);
        if (d != 0) least_nonzero = std::min(least_nonzero, kCost[d]);
    }
    const int bound = n - least_nonzero > 0 ? (n - least_nonzero) / least : 0;
    constexpr int kFar = 1 << 30;
    std::vector<int> fewest(static_cast<std::size_t>(n) + 1, kFar);
    fewest[0] = 0;
    for (std::size_t q = 1; q < fewest.size(); ++q) {
        for (int d : prefer) {
            const std::size_t x = static_cast<std::size_t>(kCost[d] - least);
            if (x > 0 && x <= q && fewest[q - x] != kFar)
                fewest[q] = std::min(fewest[q], fewest[q - x] + 1);
        }
    }
    const auto spent = [&](int p, int t) {
        const long long q = p - static_cast<long long>(t) * least;
        return p >= 0 && q >= 0 && fewest[static_cast<std::size_t>(q)] <= t;
    };
    std::string out;
    int r = n;
    for (int i = 0; i <= bound; ++i) {
        for (int d : prefer) {
            if (spent(r - kCost[d], bound - i)) {
                out += static_cast<char>('0' + d);
                r -= kCost[d];
                break;
            }
        }
    }
    return out + "\n";
}

// Lists in any order with repeats, N from small to the limit: bands of layers that start in
// word 0, span one 16-word block, several and a remainder, and reach the last word of a set.
TEST(StickmaxLayered, AgainstReachModel) {
    std::mt19937 rng(1407);
    for (int iter = 0; iter < 150; ++iter) {
        const int n = iter < 100   ? std::uniform_int_distribution<int>(0, 400)(rng)
                      : iter < 140 ? std::uniform_int_distribution<int>(400, 6000)(rng)
                                   : std::uniform_int_distribution<int>(90000, 100008)(rng);
        std::vector<int> list = random_list(rng, 12);
        const std::string in = instance(n, list);
        SCOPED_TRACE("stdin: " + in);
        const std::string expected = reach_layered(n, list);
        // The vector pass this processor runs, and the portable one.
        for (const std::string& build : {kLayered, std::string(STICKMAX_LAYERED_PORTABLE_BIN)}) {
            const Outcome l = run_program(build, in);
            EXPECT_EQ(l.status, 0) << describe(l);
            EXPECT_TRUE(l.out == expected) << build << ": answer starts " << l.out.substr(0, 40)
                                           << ", " << l.out.size() << " bytes";
        }
    }
}

// The bench's large cases for the table solver: 400 MB tables, slow under the sanitizers.
TEST(StickmaxTable, LargeCases) {
    const std::string ones = std::string(50000000, '1') + "\n";
    const Case cases[] = {
        {"10^8 with digits 1 and 7", "100000000 2 1 7", ones, 0},
        {"10^8 with all ten digits", "100000000 10 0 1 2 3 4 5 6 7 8 9", ones, 0},
        {"10^8 + 1 with digit 8 alone", "100000001 1 8", "-1\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " | stdin: " + c.in);
        const Outcome r = run_program(kTable, c.in, {.timeout_seconds = 60});
        EXPECT_EQ(r.status, 0) << describe(r);
        EXPECT_TRUE(r.out == c.out)
            << "answer starts " << r.out.substr(0, 40) << ", " << r.out.size() << " bytes";
    }
}

}  // namespace
