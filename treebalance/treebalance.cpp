// treebalance: reads n, the parents p(1) .. p(n-1) (node 0 is the root) and the values of nodes
// 0 .. n-1, and prints, with no line end, the total over the nodes reachable from node 0 of
// |value - sum of its children's values|. Each term is taken in 32 bits: the difference wraps
// modulo 2^32, and its magnitude too, so |-2^31| is -2^31; the total wraps modulo 2^64.
// Time and memory O(n). The depth-first pass runs on an explicit stack, children in increasing
// node order, so a chain of millions of nodes fits the default stack.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <new>
#include <tuple>
#include <vector>

int n;
// The children lists, flat: the children of each node stand together in v, in increasing node
// order, and the entry of child c holds what the pass needs of c: where c's own children stand in
// v (from, to) and c's value. A step down the tree then reads one place in memory, not three.
std::vector<std::tuple<std::uint32_t, std::uint32_t, int>> v;
std::uint64_t counter = 0;  // the signed total, kept unsigned so that it wraps without overflow

// Standard input through a block buffer of our own, with a 0 byte after the data that stops
// every scan at the end of the block; read() accepts exactly what formatted extraction accepts, so
// large inputs do not pay for one stream extraction per token.
char buf[(1 << 16) + 1];
std::size_t len = 0, pos = 0;
bool ended = false;

// Takes the next block once the current one is used up; false at the end of input.
bool refill() {
    if (ended) return false;
    len = static_cast<std::size_t>(std::cin.rdbuf()->sgetn(buf, 1 << 16));
    pos = 0;
    buf[len] = 0;
    ended = len == 0;
    return !ended;
}

inline bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool digit(char c) { return c >= '0' && c <= '9'; }

// Formatted extraction into a signed integer of range [lo, hi] (int or long long): skips spaces,
// \t \n \v \f \r, takes one optional sign and the decimal digits that follow, and leaves the first
// other byte unread. False when there is no digit or the value is outside the range.
bool read(long long& x, long long lo, long long hi) {
    for (;;) {
        while (space(buf[pos])) ++pos;
        if (pos < len) break;
        if (!refill()) return false;
    }
    const bool neg = buf[pos] == '-';
    if ((buf[pos] == '+' || neg) && ++pos == len && !refill()) return false;
    if (!digit(buf[pos])) return false;
    std::uint64_t u = 0;
    bool over = false;
    for (;;) {
        for (; digit(buf[pos]); ++pos) {
            if (u > (UINT64_MAX - 9) / 10) over = true;  // past 2^63 already: out of every range
            else u = u * 10 + static_cast<unsigned>(buf[pos] - '0');
        }
        if (pos < len || !refill()) break;
    }
    if (over || u > (neg ? 0 - static_cast<std::uint64_t>(lo) : static_cast<std::uint64_t>(hi))) return false;
    x = static_cast<long long>(neg ? 0 - u : u);  // 0 - 2^63 wraps to the least long long exactly
    return true;
}

// The pass of the recursive dfs on a node whose children stand at v[from .. to) and whose value is
// value, on an explicit stack: a frame is (position of the next child, end of the children, the
// node's value, the sum of its children's values so far). The sum is kept modulo 2^32, since only
// its low 32 bits enter the term.
void dfs(std::uint32_t from, std::uint32_t to, int value) {
    std::vector<std::tuple<std::uint32_t, std::uint32_t, int, std::uint32_t>> st;
    st.reserve(static_cast<unsigned>(n));  // a chain nests n calls; reserved, so that it never moves
    st.emplace_back(from, to, value, 0);
    while (!st.empty()) {
        auto& [next, end, x, s] = st.back();
        if (next < end) {
            const auto [f, l, y] = v[next++];
            st.emplace_back(f, l, y, 0);
        } else {
            const std::uint32_t d = static_cast<std::uint32_t>(x) - s;
            const std::uint32_t m = (d >> 31) ? 0 - d : d;  // 2^31, that is -2^31, stays as it is
            counter += static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(m)));
            const std::uint32_t returned = static_cast<std::uint32_t>(x);
            st.pop_back();
            if (!st.empty()) std::get<3>(st.back()) += returned;
        }
    }
}

int solve() {
    long long x;
    if (!read(x, INT32_MIN, INT32_MAX) || x < 1) {
        std::cerr << "treebalance: expected the number of nodes n, from 1 to 2147483647\n";
        return 2;
    }
    n = static_cast<int>(x);
    const unsigned un = static_cast<unsigned>(n);
    // Parents and values are stored as they arrive, so that an n the input does not back never
    // sizes anything; the children lists are built once all 2n - 1 tokens are in.
    const std::size_t first = un < (1u << 16) ? un : (1u << 16);
    std::vector<unsigned> par;  // the parent of node k at k - 1
    std::vector<int> val;       // the node values
    par.reserve(first);
    for (unsigned k = 1; k < un; ++k) {
        if (!read(x, INT64_MIN, INT64_MAX) || x < 0 || x >= n) {
            std::cerr << "treebalance: the parent of node " << k << " must be a node number from 0 to " << n - 1
                      << "\n";
            return 2;
        }
        par.push_back(static_cast<unsigned>(x));
    }
    val.reserve(first);
    for (unsigned k = 0; k < un; ++k) {
        if (!read(x, INT32_MIN, INT32_MAX)) {
            std::cerr << "treebalance: the value of node " << k << " is missing or not a 32-bit integer\n";
            return 2;
        }
        val.push_back(static_cast<int>(x));
    }

    // Counting by parent, then placing the nodes in increasing order, keeps each list in the
    // order in which the nodes were appended to it.
    std::vector<std::uint32_t> off(un + std::size_t{1}, 0);
    for (const unsigned p : par) ++off[p + 1];
    for (unsigned u = 0; u < un; ++u) off[u + 1] += off[u];
    v.resize(par.size());
    {
        std::vector<std::uint32_t> next(off.begin(), off.end() - 1);
        for (unsigned k = 1; k < un; ++k) v[next[par[k - 1]]++] = {off[k], off[k + 1], val[k]};
    }
    const std::uint32_t from = off[0], to = off[1];
    const int root = val[0];
    std::vector<unsigned>().swap(par);
    std::vector<int>().swap(val);
    std::vector<std::uint32_t>().swap(off);

    dfs(from, to, root);
    std::cout << static_cast<long long>(counter);
    return 0;
}

int main() {
    // Nothing here uses the C standard I/O layer, so unsynchronised streams write the same bytes.
    std::ios::sync_with_stdio(false);
    try {
        return solve();
    } catch (const std::bad_alloc&) {
        std::cerr << "treebalance: the tree is too large for the memory available\n";
        return 2;
    }
}
