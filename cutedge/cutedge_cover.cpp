// cutedge_cover: reads an undirected multigraph (n, m, then m edges a b with 1-based ends; self-loops
// and parallel edges allowed) and prints the fewest edges to add so that no bridge remains, then an
// end of line. A graph that is not connected gets nothing and exit status 1.
// A depth-first search from vertex 1 marks the bridges by entry times and low links, a second
// search labels the two-edge-connected components, and each bridge adds one to the degree of the
// two components it joins; the answer is half the number of degree-1 components, rounded up.
// Time and memory O(n + m). Both searches run on an explicit stack, visiting in exactly the order
// of their recursive form, so a path of millions of vertices fits the default stack.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

// Vertices (0 .. n-1) and edges (0 .. m-1, input order) are numbered unsigned inside, so they
// index the tables directly; both stay below 2^31, and the root's missing entering edge is kNone.
constexpr unsigned kNone = 0xFFFFFFFFu;

// Adjacency in one flat array, vertex after vertex: the list of v is gr[off[v] .. off[v+1]), each
// entry (neighbour w, edge index, off[w]) in input order; a self-loop stands twice, as two
// consecutive entries. With where w's own list starts at hand, the searches can fetch the lists of
// all neighbours ahead at once.
std::vector<std::tuple<unsigned, unsigned, std::uint32_t>> gr;
std::vector<std::uint32_t> off;
std::vector<int> enter;  // entry time in the bridge search; -1 until the vertex is entered
std::vector<int> up;     // low link
int t = 0;               // search clock
std::vector<bool> bridge;
std::vector<int> comp;   // component id; -1 until labelled
// The explicit search stack, one frame a call: (vertex, entering edge in dfs1, position of the
// next entry of the vertex's list to look at, end of the list).
std::vector<std::tuple<unsigned, unsigned, std::uint32_t, std::uint32_t>> st;

// Standard input through a block buffer of our own, with a 0 byte after the data that stops
// every scan at the end of the block; read() accepts exactly what `std::cin >> int` accepts, so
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

// Formatted extraction into an int: skips spaces, \t \n \v \f \r, takes one optional sign and the
// decimal digits that follow, and leaves the first other byte unread. False when there is no digit
// or the value is outside [INT_MIN, INT_MAX].
bool read(int& x) {
    for (;;) {
        while (space(buf[pos])) ++pos;
        if (pos < len) break;
        if (!refill()) return false;
    }
    const bool neg = buf[pos] == '-';
    if ((buf[pos] == '+' || neg) && ++pos == len && !refill()) return false;
    if (!digit(buf[pos])) return false;
    std::uint64_t v = 0;
    for (;;) {
        for (; digit(buf[pos]); ++pos) {
            if (v <= 0xFFFFFFFFu) v = v * 10 + static_cast<unsigned>(buf[pos] - '0');  // past it: out of range anyway
        }
        if (pos < len || !refill()) break;
    }
    if (v > (neg ? 2147483648u : 2147483647u)) return false;
    x = neg ? static_cast<int>(0 - v) : static_cast<int>(v);  // 0 - 2^31 wraps to INT_MIN exactly
    return true;
}

// The searches jump from vertex to vertex in no order the memory can foresee, so entering a
// vertex fetches its first neighbours' search state, list ends and lists ahead, all at once, where
// the search would otherwise wait on each in turn. A long list gets only its first entries fetched.
// Inlined by force: as a call of its own, the compiler counts it as having no effect and drops it.
[[gnu::always_inline]] inline void fetch_ahead(const std::vector<int>& state, std::uint32_t start, std::uint32_t end) {
    const std::uint32_t stop = end - start < 16 ? end : start + 16;
    for (std::uint32_t j = start; j < stop; ++j) {
        const auto [w, i, from] = gr[j];
        __builtin_prefetch(&state[w]);
        __builtin_prefetch(&off[w + 1]);
        __builtin_prefetch(&gr[from]);
    }
}

// Enters v, whose list starts at `start`, by edge p: one call of the recursive search begins.
void push1(unsigned v, unsigned p, std::uint32_t start) {
    enter[v] = up[v] = t++;
    fetch_ahead(enter, start, off[v + 1]);
    st.emplace_back(v, p, start, off[v + 1]);
}

// Bridge search entered at v by edge p (kNone at the root). The list of a vertex is walked in
// order; the entering edge is skipped by its index, so a parallel edge back to the parent is a
// back edge.
void dfs1(unsigned v, unsigned p) {
    push1(v, p, off[v]);
    while (!st.empty()) {
        auto& [u, e, next, end] = st.back();
        if (next < end) {
            const std::uint32_t j = next++;
            const auto [to, i, from] = gr[j];
            if (i == e) continue;
            if (enter[to] >= 0) {
                if (enter[to] < up[u]) up[u] = enter[to];
            } else {
                push1(to, i, from);
            }
        } else {
            const unsigned w = u;
            if (e != kNone && up[w] == enter[w]) bridge[e] = true;
            st.pop_back();
            if (!st.empty()) {
                const unsigned x = std::get<0>(st.back());
                if (up[w] < up[x]) up[x] = up[w];
            }
        }
    }
}

// Enters v, whose list starts at `start`, into component c.
void push2(unsigned v, int c, std::uint32_t start) {
    comp[v] = c;
    fetch_ahead(comp, start, off[v + 1]);
    st.emplace_back(v, 0, start, off[v + 1]);
}

// Labels v and everything reachable from it without crossing a bridge with component id c.
void dfs2(unsigned v, int c) {
    push2(v, c, off[v]);
    while (!st.empty()) {
        auto& [u, e, next, end] = st.back();
        if (next < end) {
            const std::uint32_t j = next++;
            const auto [to, i, from] = gr[j];
            if (!bridge[i] && comp[to] == -1) push2(to, c, from);
        } else {
            st.pop_back();
        }
    }
}

int solve() {
    int n, m;
    if (!read(n) || n < 1) {
        std::cerr << "cutedge_cover: expected the number of vertices n, from 1 to 2147483647\n";
        return 2;
    }
    if (!read(m) || m < 0) {
        std::cerr << "cutedge_cover: expected the number of edges m, from 0 to 2147483647\n";
        return 2;
    }
    // The 0-based ends of edge i, stored as they arrive, so that a count the input does not back
    // never sizes anything.
    std::vector<std::pair<unsigned, unsigned>> ed;
    ed.reserve(static_cast<std::size_t>(m < (1 << 16) ? m : (1 << 16)));
    for (int i = 0; i < m; ++i) {
        int a, b;
        if (!read(a) || a < 1 || a > n || !read(b) || b < 1 || b > n) {
            std::cerr << "cutedge_cover: edge " << i + 1 << " of " << m
                      << " needs two vertex numbers from 1 to " << n << "\n";
            return 2;
        }
        ed.push_back({static_cast<unsigned>(a - 1), static_cast<unsigned>(b - 1)});
    }
    // Fewer than n - 1 edges cannot connect n vertices: the searches would find a component of
    // degree 0 and end with status 1, so end that way now, before sizing the n vertex tables.
    if (m < n - 1) return 1;

    const unsigned un = static_cast<unsigned>(n);
    // Counting sort by end: off[v] first counts the entries of v, then marks where its list ends;
    // placing the edges from the last to the first moves it back to where the list starts.
    off.assign(un + std::size_t{1}, 0);
    for (const auto& [a, b] : ed) {
        ++off[a];
        ++off[b];
    }
    for (unsigned v = 1; v < un; ++v) off[v] += off[v - 1];
    off[un] = off[un - 1];
    gr.resize(2 * ed.size());
    for (unsigned i = static_cast<unsigned>(ed.size()); i-- > 0;) {
        const auto [a, b] = ed[i];
        gr[--off[b]] = {a, i, 0};
        gr[--off[a]] = {b, i, 0};
    }
    for (auto& [w, i, from] : gr) from = off[w];
    // The lists hold every edge with both its ends; the endpoint arrays are not needed again.
    std::vector<std::pair<unsigned, unsigned>>().swap(ed);

    enter.assign(un, -1);
    up.assign(un, 0);
    bridge.assign(static_cast<std::size_t>(m), false);
    st.reserve(un);  // the deepest search nests n calls; reserved, so that it never moves
    dfs1(0, kNone);
    // A vertex the search did not reach forms a component without a bridge end: not connected.
    if (t < n) return 1;
    std::vector<int>().swap(enter);
    std::vector<int>().swap(up);

    comp.assign(un, -1);
    int count = 0;
    for (unsigned v = 0; v < un; ++v) {
        if (comp[v] == -1) dfs2(v, count++);
    }
    // A bridge is no self-loop, so it stands once in the list of each of its two ends: counting
    // the bridge entries of every vertex adds one per end, as counting per edge would.
    std::vector<int> deg(static_cast<std::size_t>(count), 0);
    for (unsigned v = 0; v < un; ++v) {
        for (std::uint32_t j = off[v]; j < off[v + 1]; ++j) {
            if (bridge[std::get<1>(gr[j])]) ++deg[static_cast<std::size_t>(comp[v])];
        }
    }
    if (count == 1) {
        std::cout << 0 << std::endl;
        return 0;
    }
    long long leaves = 0;
    for (const int d : deg) {
        if (d == 0) return 1;
        if (d == 1) ++leaves;
    }
    std::cout << (leaves + 1) / 2 << std::endl;
    return 0;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    try {
        return solve();
    } catch (const std::bad_alloc&) {
        std::cerr << "cutedge_cover: the graph is too large for the memory available\n";
        return 2;
    }
}
