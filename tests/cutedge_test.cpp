// cutedge_cover: exact cases, reading against stream extraction, a brute-force oracle over small
// multigraphs in shuffled orders, and searches as deep as the graph under an 8 MiB stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_table.h"
#include "reader_tokens.h"

namespace {

const std::string kCover = CUTEDGE_COVER_BIN;

const Case kCases[] = {
    {"one vertex", "1 0", "0\n", 0},
    {"one vertex with a self-loop", "1 1 1 1", "0\n", 0},
    {"one edge: two leaves", "2 1 1 2", "1\n", 0},
    {"two parallel edges: no bridge", "2 2 1 2 2 1", "0\n", 0},
    {"triple edge to a leaf", "3 4 1 2 2 3 3 2 2 3", "1\n", 0},
    {"two vertices, no edge", "2 0", "", 1},
    {"path of 4", "4 3 1 2 2 3 3 4", "1\n", 0},
    {"star of 5: four leaves", "5 4 1 2 1 3 1 4 1 5", "2\n", 0},
    {"star of 4: three leaves round up", "4 3 1 2 1 3 1 4", "2\n", 0},
    {"triangle with a pendant vertex", "4 4 1 2 2 3 3 1 3 4", "1\n", 0},
    {"self-loop on the leaf changes nothing", "2 2 1 2 2 2", "1\n", 0},
    {"triangle and an isolated vertex", "4 3 1 2 2 3 3 1", "", 1},
    {"vertex 1 isolated, the rest connected", "3 2 2 3 3 2", "", 1},
    {"two triangles joined by a bridge", "6 7 1 2 2 3 3 1 4 5 5 6 6 4 3 4", "1\n", 0},
    {"bridge between two parallel pairs", "4 5 1 2 2 1 2 3 3 4 4 3", "1\n", 0},
    {"cycle through the root", "4 4 1 2 2 3 3 4 4 1", "0\n", 0},
    // A lone component has no bridge end, so it is no leaf: (0 + 1) / 2 = 0.
    {"lone component with a self-loop and a parallel edge", "3 5 1 2 2 3 3 1 2 2 3 1", "0\n", 0},
    // Root 1 has three bridged blobs: the component tree is a star of 3 leaves.
    {"triangle hub with three pendant cycles",
     "9 12 1 2 2 3 3 1 1 4 4 5 5 4 2 6 6 7 7 6 3 8 8 9 9 8", "2\n", 0},
    {"enough edges, still disconnected", "4 3 1 2 2 1 3 4", "", 1},
    {"tokens after the last edge are not read", "2 1 1 2 junk", "1\n", 0},
    {"tabs, CR LF and signs", "\t+3\r\n2\r\n1 +2\v\f2 3\r\n", "1\n", 0},
    {"empty input", "", "", 2},
    {"n = 0", "0 0", "", 2},
    {"negative n", "-3 0", "", 2},
    {"negative m", "1 -1", "", 2},
    {"m missing", "3", "", 2},
    {"vertex 0", "2 1 0 1", "", 2},
    {"vertex past n", "2 1 1 3", "", 2},
    {"vertex past n in a graph too sparse to connect", "5 1 1 9", "", 2},
    {"negative vertex", "2 1 1 -1", "", 2},
    {"input ends inside an edge", "2 1 1", "", 2},
    {"input ends before the last edge", "3 2 1 2", "", 2},
    {"endpoint not a number", "2 1 1 x", "", 2},
    {"n past 32 bits", "2147483648 0", "", 2},
    {"largest n with no edge", "2147483647 0", "", 1},
    {"huge m the input cannot back", "2000000000 2000000000 1 2 3", "", 2},
    {"huge m on a small graph", "2 2147483647 1 2 2 1", "", 2},
};

class CutedgeCover : public testing::TestWithParam<Case> {};

TEST_P(CutedgeCover, Cases) { expect_case(kCover, GetParam()); }

INSTANTIATE_TEST_SUITE_P(, CutedgeCover, testing::ValuesIn(kCases), row_name<Case>);

// A model of the program: tokens by stream extraction, bridges by deleting each edge in turn,
// components and their tree by union-find. Returns the expected stdout, or status in `status`.
struct Dsu {
    std::vector<int> parent;
    explicit Dsu(int n) : parent(static_cast<std::size_t>(n)) {
        std::iota(parent.begin(), parent.end(), 0);
    }
    int find(int v) {
        while (parent[static_cast<std::size_t>(v)] != v) v = parent[static_cast<std::size_t>(v)];
        return v;
    }
    void unite(int a, int b) { parent[static_cast<std::size_t>(find(a))] = find(b); }
};

std::string model(const std::string& in, int& status) {
    std::istringstream is(in);
    int n, m;
    status = 2;
    if (!(is >> n) || n < 1 || !(is >> m) || m < 0) return "";
    std::vector<std::pair<int, int>> e;
    for (int i = 0; i < m; ++i) {
        int a, b;
        if (!(is >> a) || a < 1 || a > n || !(is >> b) || b < 1 || b > n) return "";
        e.push_back({a - 1, b - 1});
    }
    status = 1;
    if (m < n - 1) return "";  // keeps the model small for a huge n: no spanning tree fits
    Dsu all(n);
    for (auto [a, b] : e) all.unite(a, b);
    for (int v = 0; v < n; ++v) {
        if (all.find(v) != all.find(0)) return "";
    }
    std::vector<bool> bridge(e.size());
    for (std::size_t j = 0; j < e.size(); ++j) {
        Dsu without(n);
        for (std::size_t i = 0; i < e.size(); ++i) {
            if (i != j) without.unite(e[i].first, e[i].second);
        }
        bridge[j] = without.find(e[j].first) != without.find(e[j].second);
    }
    Dsu blobs(n);
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (!bridge[i]) blobs.unite(e[i].first, e[i].second);
    }
    std::vector<int> degree(static_cast<std::size_t>(n));
    int roots = 0, leaves = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (bridge[i]) {
            ++degree[static_cast<std::size_t>(blobs.find(e[i].first))];
            ++degree[static_cast<std::size_t>(blobs.find(e[i].second))];
        }
    }
    for (int v = 0; v < n; ++v) {
        if (blobs.find(v) == v) {
            ++roots;
            if (degree[static_cast<std::size_t>(v)] == 1) ++leaves;
        }
    }
    status = 0;
    return std::to_string(roots == 1 ? 0 : (leaves + 1) / 2) + "\n";
}

void expect_model(const std::string& in) {
    int status;
    const std::string out = model(in, status);
    expect_case(kCover, Case{"model", in, out, status});
}

// The program's own reader must take and refuse exactly what `>>` into an int does, wherever the
// token stands: as n, as m, and as an endpoint (where what follows it is never read).
TEST_F(CutedgeCover, ReadsTokensAsStreamExtraction) {
    for (const std::string& tok : reader_tokens('2')) {
        expect_model(tok + " 0");
        expect_model(tok + " 1 1 1");
        expect_model("1 " + tok + " 1 1 1 1");
        expect_model("2 1 1 " + tok);
        expect_model("2 1 " + tok + " 1");
    }
}

// Whitespace runs that put a sign, a digit string or a glued token across any boundary where a
// reader might take its next block of input.
TEST_F(CutedgeCover, ReadsTokensAcrossBlockBoundaries) {
    for (const std::size_t block : {4096u, 65536u}) {
        for (std::size_t pad = block - 4; pad <= block + 2; ++pad) {
            for (const char* tok : {"+2", "-2", "-", "2x", "0000000000002", "2147483648"}) {
                expect_model("2 1 1" + std::string(pad - 5, '\n') + tok);
            }
        }
    }
}

// Small multigraphs, connected or not, with self-loops and parallel edges; each is also run with
// its edges shuffled and ends swapped, which must not change the answer.
TEST_F(CutedgeCover, MatchesBruteForceInAnyEdgeOrder) {
    std::mt19937 rng(515);
    for (int iter = 0; iter < 250; ++iter) {
        const int n = 1 + static_cast<int>(rng() % 12);
        std::vector<std::pair<int, int>> e;
        if (iter % 3 != 0) {
            for (int v = 1; v < n; ++v)
                e.push_back({static_cast<int>(rng() % static_cast<unsigned>(v)), v});
        }
        // Extra edges: copies of earlier ones (parallel edges), self-loops, or random pairs.
        const int extra = static_cast<int>(rng() % 7);
        for (int i = 0; i < extra; ++i) {
            const int a = static_cast<int>(rng() % static_cast<unsigned>(n));
            const unsigned kind = static_cast<unsigned>(rng() % 6);
            if (kind < 2 && !e.empty()) {
                e.push_back(e[rng() % e.size()]);
            } else {
                e.push_back(
                    {a, kind == 2 ? a : static_cast<int>(rng() % static_cast<unsigned>(n))});
            }
        }
        for (int pass = 0; pass < 2; ++pass) {
            std::string in = std::to_string(n) + " " + std::to_string(e.size()) + "\n";
            for (auto [a, b] : e) in += std::to_string(a + 1) + " " + std::to_string(b + 1) + "\n";
            expect_model(in);
            std::shuffle(e.begin(), e.end(), rng);
            for (auto& [a, b] : e) {
                if (rng() % 2) std::swap(a, b);
            }
        }
    }
}

// Graphs built as trees of blobs, so that the components and their degrees take many shapes:
// each blob is a lone vertex, a parallel pair, a cycle or a cycle with a chord (and now and then a
// self-loop), the blobs hang from
// earlier ones by one edge each (sometimes doubled, which merges the two), an occasional blob is
// left hanging from nothing, and the vertex numbers are shuffled, so vertex 1 may sit anywhere.
// Components then open at every depth of the search and close with every degree.
TEST_F(CutedgeCover, MatchesBruteForceOnTreesOfBlobs) {
    std::mt19937 rng(5151);
    const auto pick = [&rng](std::size_t count) { return static_cast<std::size_t>(rng() % count); };
    for (int iter = 0; iter < 200; ++iter) {
        std::vector<std::vector<int>> blobs;
        std::vector<std::pair<int, int>> e;
        int n = 0;
        const std::size_t count = 1 + pick(iter < 100 ? 5 : 12);
        for (std::size_t b = 0; b < count; ++b) {
            const std::size_t size = 1 + pick(4);
            std::vector<int> members;
            for (std::size_t k = 0; k < size; ++k) members.push_back(n++);
            // Two vertices make a parallel pair; more make a cycle, with a chord now and then.
            for (std::size_t k = 0; size >= 2 && k < size; ++k)
                e.push_back({members[k], members[(k + 1) % size]});
            if (size >= 3 && pick(3) == 0) e.push_back({members[0], members[pick(members.size())]});
            if (pick(4) == 0) e.push_back({members[0], members[0]});
            if (b > 0 && pick(12) != 0) {
                const std::vector<int>& to = blobs[pick(b)];
                const std::pair<int, int> link{to[pick(to.size())], members[pick(members.size())]};
                e.push_back(link);
                if (pick(6) == 0) e.push_back(link);
            }
            blobs.push_back(members);
        }
        std::vector<int> label(static_cast<std::size_t>(n));
        std::iota(label.begin(), label.end(), 1);
        std::shuffle(label.begin(), label.end(), rng);
        std::shuffle(e.begin(), e.end(), rng);
        std::string in = std::to_string(n) + " " + std::to_string(e.size()) + "\n";
        for (auto [a, b] : e) {
            if (rng() % 2) std::swap(a, b);
            in += std::to_string(label[static_cast<std::size_t>(a)]) + " " +
                  std::to_string(label[static_cast<std::size_t>(b)]) + "\n";
        }
        expect_model(in);
    }
}

// Searches one call deep per vertex: the child gets an 8 MiB stack, far less than recursion needs.
TEST_F(CutedgeCover, DeepGraphsUnderAnEightMebibyteStack) {
    const int n = 1000000;
    const RunOptions deep{.timeout_seconds = 120, .stack_bytes = 8u << 20};
    std::string path = std::to_string(n) + " " + std::to_string(n - 1) + "\n";
    for (int v = 1; v < n; ++v) path += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
    expect_answer(run_program(kCover, path, deep), "1\n", 0);

    // Closing the path into a cycle leaves one component, closed by one search n deep.
    std::string cycle =
        std::to_string(n) + " " + std::to_string(n) + "\n" + path.substr(path.find('\n') + 1);
    cycle += std::to_string(n) + " 1\n";
    expect_answer(run_program(kCover, cycle, deep), "0\n", 0);

    // A path whose far end carries a triangle and whose middle carries a pendant vertex: three
    // leaves (vertex 1, the triangle, the pendant) need two edges.
    std::string tail = std::to_string(n + 3) + " " + std::to_string(n + 3) + "\n" +
                       path.substr(path.find('\n') + 1);
    tail += std::to_string(n) + " " + std::to_string(n + 1) + "\n" + std::to_string(n + 1) + " " +
            std::to_string(n + 2) + "\n" + std::to_string(n + 2) + " " + std::to_string(n) + "\n" +
            std::to_string(n / 2) + " " + std::to_string(n + 3) + "\n";
    expect_answer(run_program(kCover, tail, deep), "2\n", 0);
}

}  // namespace
