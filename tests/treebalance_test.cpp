// treebalance: exact cases including the 32-bit wrap of each term, reading against stream
// extraction, a parent-chain model over random trees with cycles, and chains far deeper than an
// 8 MiB stack allows recursion.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_table.h"
#include "reader_tokens.h"

namespace {

const std::string kBalance = TREEBALANCE_BIN;

const Case kCases[] = {
    {"two leaves under the root", "3 0 0 5 2 1", "5", 0},
    {"path of three", "3 0 1 1 2 3", "5", 0},
    {"balanced root adds 0", "4 0 0 0 6 1 2 3", "6", 0},
    {"single node, negative value", "1 -7", "7", 0},
    {"two nodes in a cycle off the root", "3 2 1 4 100 200", "4", 0},
    {"node that is its own parent", "3 0 2 1 5 9", "9", 0},
    {"own parent with a child, neither reached", "4 0 2 2 1 5 9 3", "9", 0},
    {"parent listed after the child", "3 2 0 1 2 3", "5", 0},
    {"root difference wraps in 32 bits", "3 0 0 -2000000000 2000000000 2000000000", "5705032704",
     0},
    {"single node -2^31 keeps its sign", "1 -2147483648", "-2147483648", 0},
    {"difference exactly -2^31", "2 0 -2147483648 0", "-2147483648", 0},
    {"difference 2^32 - 1 wraps to -1", "2 0 2147483647 -2147483648", "-2147483647", 0},
    {"children's sum 2^32 wraps to 0", "4 0 0 0 0 2147483647 2147483647 2", "4294967296", 0},
    {"children's sum past 32 bits, exact difference", "3 0 0 2147483647 2147483647 0", "2147483647",
     0},
    {"largest single value", "1 2147483647", "2147483647", 0},
    {"tokens after the last value are not read", "1 3 junk", "3", 0},
    {"tabs, CR LF and signs", "\t+2\r\n+0\r\n-3\v\f+4\r\n", "11", 0},
    {"empty input", "", "", 2},
    {"n = 0", "0", "", 2},
    {"negative n", "-1 5", "", 2},
    {"n past 32 bits", "2147483648 0", "", 2},
    {"parent n", "2 2 1 1", "", 2},
    {"negative parent", "2 -1 1 1", "", 2},
    {"parent 2^32, low bits 0", "2 4294967296 1 1", "", 2},
    {"parent past 64 bits", "2 18446744073709551616 1 1", "", 2},
    {"parent missing", "3 0", "", 2},
    {"value missing", "2 0 1", "", 2},
    {"value past 32 bits", "2 0 1 2147483648", "", 2},
    {"value not a number", "1 x", "", 2},
    {"huge n the input cannot back", "2000000000 0 0 0", "", 2},
};

class Treebalance : public testing::TestWithParam<Case> {};

TEST_P(Treebalance, Cases) { expect_case(kBalance, GetParam()); }

INSTANTIATE_TEST_SUITE_P(, Treebalance, testing::ValuesIn(kCases), row_name<Case>);

// A model of the program: tokens by stream extraction, reachability by walking each node's parent
// chain, exact sums in 64 bits, then the term's 32-bit wrap done with wide arithmetic.
std::string model(const std::string& in, int& status) {
    std::istringstream is(in);
    int n;
    status = 2;
    if (!(is >> n) || n < 1) return "";
    std::vector<long long> parent(1, -1);
    for (int k = 1; k < n; ++k) {
        long long p;
        if (!(is >> p) || p < 0 || p >= n) return "";
        parent.push_back(p);
    }
    std::vector<long long> value;
    for (int k = 0; k < n; ++k) {
        int x;
        if (!(is >> x)) return "";
        value.push_back(x);
    }
    std::vector<long long> children_sum(static_cast<std::size_t>(n));
    for (int k = 1; k < n; ++k)
        children_sum[static_cast<std::size_t>(parent[static_cast<std::size_t>(k)])] +=
            value[static_cast<std::size_t>(k)];
    i128 total = 0;
    for (int k = 0; k < n; ++k) {
        long long u = k;
        for (int steps = 0; u > 0 && steps < n; ++steps) u = parent[static_cast<std::size_t>(u)];
        if (u != 0) continue;  // the chain cycles without meeting the root
        const long long d =
            value[static_cast<std::size_t>(k)] - children_sum[static_cast<std::size_t>(k)];
        long long w = ((d % 4294967296) + 4294967296) % 4294967296;  // d mod 2^32
        if (w >= 2147483648) w -= 4294967296;                        // read as signed 32-bit
        total += w == INT_MIN ? w : (w < 0 ? -w : w);
    }
    status = 0;
    return std::to_string(static_cast<long long>(total));
}

void expect_model(const std::string& in) {
    int status;
    const std::string out = model(in, status);
    expect_case(kBalance, Case{"model", in, out, status});
}

// The program's own reader must take and refuse exactly what `>>` does: as n and as a value
// (int), and as a parent (long long); a token glued to a non-digit leaves it for the next read.
TEST_F(Treebalance, ReadsTokensAsStreamExtraction) {
    for (const std::string& tok : reader_tokens('1')) {
        expect_model(tok + " 0 5 7");
        expect_model("2 " + tok + " 5 7");
        expect_model("2 0 " + tok + " 7");
        expect_model("1 " + tok);
    }
}

// Whitespace runs that put a sign, a digit string or a glued token across any boundary where a
// reader might take its next block of input.
TEST_F(Treebalance, ReadsTokensAcrossBlockBoundaries) {
    for (const std::size_t block : {4096u, 65536u}) {
        for (std::size_t pad = block - 4; pad <= block + 2; ++pad) {
            for (const char* tok : {"-7", "+12345", "-", "12x", "2147483648"}) {
                expect_model("1" + std::string(pad - 1, ' ') + tok);
            }
        }
    }
}

// n values, each with a space before it: half of them from `picks`, the others of random widths up
// to 32 bits.
std::string random_values(std::mt19937_64& rng, std::size_t n, std::span<const long long> picks) {
    std::string values;
    for (std::size_t k = 0; k < n; ++k) {
        const long long x =
            rng() % 2
                ? picks[rng() % picks.size()]
                : static_cast<long long>(static_cast<std::int32_t>(rng() >> (32 + rng() % 32)));
        values += " " + std::to_string(x);
    }
    return values;
}

// Random parent arrays (self-parents and cycles included) and values from small to the 32-bit
// limits, so that sums run past 32 bits and differences wrap.
TEST_F(Treebalance, MatchesParentChainModel) {
    std::mt19937_64 rng(71);
    const long long picks[] = {0,           1,           -1,         INT_MAX,    INT_MIN,
                               INT_MAX - 1, INT_MIN + 1, 2000000000, -2000000000};
    for (int iter = 0; iter < 250; ++iter) {
        const int n = 1 + static_cast<int>(rng() % (iter < 200 ? 10 : 80));
        std::string in = std::to_string(n);
        for (int k = 1; k < n; ++k) {
            // Mostly earlier parents, so that most nodes hang from the root.
            const unsigned long long range = rng() % 4 == 0 ? static_cast<unsigned long long>(n)
                                                            : static_cast<unsigned long long>(k);
            in += " " + std::to_string(rng() % range);
        }
        in += random_values(rng, static_cast<std::size_t>(n), picks);
        expect_model(in);
    }
}

// Trees of set shapes, some whose parents all precede their children and some that do not: an
// earlier parent drawn at random, a chain, a star, the same trees with the nodes other than the
// root renumbered, trees in order but for one parent (often the last) that is its own node or a
// later one, and trees
// with parent cycles off the root that carry subtrees of their own. Values run to the 32-bit
// limits, so sums pass 32 bits and differences wrap; a few trees span several input blocks.
TEST_F(Treebalance, MatchesParentChainModelOnShapes) {
    std::mt19937_64 rng(7171);
    const long long picks[] = {0, 1, -1, INT_MAX, INT_MIN, 2000000000, -2000000000};
    for (int iter = 0; iter < 240; ++iter) {
        const int shape = iter % 6;
        const unsigned n = 1 + static_cast<unsigned>(rng() % (iter < 228 ? 40 : 20000));
        std::vector<unsigned> parent(n, 0);
        for (unsigned k = 1; k < n; ++k) {
            parent[k] = shape == 1 ? k - 1 : shape == 2 ? 0 : static_cast<unsigned>(rng() % k);
        }
        if (shape == 3 && n > 2) {  // the root stays 0; the others are renumbered
            std::vector<unsigned> label(n);
            for (unsigned k = 0; k < n; ++k) label[k] = k;
            std::shuffle(label.begin() + 1, label.end(), rng);
            std::vector<unsigned> renumbered(n, 0);
            for (unsigned k = 1; k < n; ++k) renumbered[label[k]] = label[parent[k]];
            parent = renumbered;
        }
        if (shape == 4 && n > 1) {  // one parent, often the last, is its own node or a later one
            const unsigned k = rng() % 2 ? n - 1 : 1 + static_cast<unsigned>(rng() % (n - 1));
            parent[k] = k + static_cast<unsigned>(rng() % (n - k));
        }
        if (shape == 5 &&
            n > 3) {  // a cycle through a few nodes off the root, each keeping its subtree
            const unsigned length = 1 + static_cast<unsigned>(rng() % 3);
            std::vector<unsigned> ring;
            for (unsigned k = 0; k < length; ++k)
                ring.push_back(1 + static_cast<unsigned>(rng() % (n - 1)));
            for (unsigned k = 0; k < length; ++k) parent[ring[k]] = ring[(k + 1) % length];
        }
        std::string in = std::to_string(n);
        for (unsigned k = 1; k < n; ++k) in += " " + std::to_string(parent[k]);
        in += random_values(rng, n, picks);
        expect_model(in);
    }
}

// Chains of 10^6 nodes, one visit deep per node, with the child's stack set to 8 MiB.
TEST_F(Treebalance, DeepChainsUnderAnEightMebibyteStack) {
    const int n = 1000000;
    const RunOptions deep{.timeout_seconds = 120, .stack_bytes = 8u << 20};
    // Node k hangs from k - 1, values k: every inner node differs from its child by 1, the last
    // node adds n - 1.
    std::string down = std::to_string(n);
    for (int k = 1; k < n; ++k) down += " " + std::to_string(k - 1);
    for (int k = 0; k < n; ++k) down += " " + std::to_string(k);
    expect_answer(run_program(kBalance, down, deep), std::to_string(2LL * (n - 1)), 0);

    // The same shape numbered the other way: 0 <- n-1 <- n-2 <- ... <- 1, values k; the root adds
    // n - 1, nodes n-1 .. 2 add 1 each, leaf 1 adds 1.
    std::string back = std::to_string(n);
    for (int k = 1; k < n - 1; ++k) back += " " + std::to_string(k + 1);
    back += " 0";
    for (int k = 0; k < n; ++k) back += " " + std::to_string(k);
    expect_answer(run_program(kBalance, back, deep), std::to_string(2LL * (n - 1)), 0);
}

}  // namespace
