// cutedge_cover: reads an undirected multigraph (n, m, then m edges a b with 1-based ends; self-loops
// and parallel edges allowed) and prints the fewest edges to add so that no bridge remains, then an
// end of line. A graph that is not connected gets nothing and exit status 1.
// A depth-first search from vertex 1 finds the bridges by entry times and low links and, as it
// returns, the two-edge-connected components (the pieces of its tree between bridges) with their
// degrees, each bridge adding one to the two components it joins; the answer is half the number
// of degree-1 components, rounded up. Time and memory O(n + m). The search runs on an explicit
// stack, visiting in exactly the order of its recursive form, so a path of millions of vertices
// fits the default stack.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
constexpr const char* kProgram = "cutedge_cover";

// ---- block common: begin (the same in every solver; tests/blocks_test.py keeps the copies identical) ----
// A failure is one line "<program>: <what>" on standard error and exit status 2. The line is built
// in a fixed buffer, so that running out of memory can be reported too, and the process ends
// without flushing standard output, so that no partial answer leaves it.
[[noreturn, gnu::format(printf, 1, 2)]] void fail(const char* format, ...) {
    char line[512];
    int used = std::snprintf(line, sizeof line, "%s: ", kProgram);
    std::va_list args;
    va_start(args, format);
    used += std::vsnprintf(line + used, sizeof line - static_cast<std::size_t>(used), format, args);
    va_end(args);
    std::size_t length = std::min(static_cast<std::size_t>(used), sizeof line - 2);
    line[length++] = '\n';
    for (std::size_t at = 0; at < length;) {
        const ssize_t wrote = ::write(2, line + at, length - at);
        if (wrote > 0) {
            at += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno != EINTR) {
            break;
        }
    }
    std::_Exit(2);
}

// The programs take no arguments; any argument is a usage error, reported before any input is read.
void check_arguments(int argc) {
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s < instance\n", kProgram);
        std::_Exit(2);
    }
}

// After a failed extraction from std::cin: a read error is reported as such, not as a bad token.
// (A program that reads with read(2) itself has no use for it.)
[[maybe_unused]] void check_read_error() {
    if (std::cin.bad() || std::ferror(stdin)) fail("cannot read the input: %s", std::strerror(errno));
}

// The answer counts as given only once standard output has taken every byte of it.
void finish_output() {
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0) fail("cannot write the answer: %s", std::strerror(errno));
}
// ---- block common: end ----


// ---- block reader: begin (the same in rankweight, cutedge_cover and treebalance; tests/blocks_test.py keeps the copies identical) ----
// Standard input goes through a buffer of our own that takes what one read(2) returns, so an
// answer never waits on input past its last token. read_integer accepts and rejects exactly what
// formatted extraction into a long long does: leading C-locale white space, an optional sign,
// decimal digits up to the first other byte (left unread), and a value in the 64-bit range; a
// narrower range is the caller's to check. A 0 byte after the filled part stops every scan, so
// only reaching it asks whether the buffer must be refilled. Digits are taken eight bytes at a time.
static_assert(std::endian::native == std::endian::little, "digit groups are read little-endian");
constexpr std::size_t kInputBlock = 1 << 16;
char input[kInputBlock + 1 + 8];  // filled part, the 0 byte, and room for a group read from it
std::size_t input_filled = 0, input_at = 0;

// Refills the buffer once it is used up, to be read from 0; false at the end of the input.
bool refill_input() {
    ssize_t got;
    while ((got = ::read(0, input, kInputBlock)) < 0) {
        if (errno != EINTR) fail("cannot read the input: %s", std::strerror(errno));
    }
    input_filled = static_cast<std::size_t>(got);
    input[input_filled] = '\0';
    return input_filled > 0;
}

constexpr unsigned long long kTenTo[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

bool read_integer(long long& out) {
    std::size_t i = input_at;
    for (;;) {
        const char ch = input[i];
        if (ch == ' ' || (ch >= '\t' && ch <= '\r')) {
            ++i;
        } else if (i == input_filled) {
            i = 0;
            if (!refill_input()) {
                input_at = 0;
                return false;
            }
        } else {
            break;
        }
    }
    const bool negative = input[i] == '-';
    i += negative || input[i] == '+';  // without a branch: random signs would mislead it
    if (i == input_filled) {
        i = 0;
        refill_input();
    }
    input_at = i;
    if (static_cast<unsigned char>(input[i] - '0') > 9) return false;
    // Each group of eight bytes, less '0' each, has its leading digits counted and folded into
    // one number by the pairwise multiply-and-add steps. Bytes after the first non-digit may
    // borrow or carry, but only into higher bytes, which are discarded. A magnitude past 2^64
    // marks the token as out of every range.
    unsigned long long magnitude = 0;
    bool over = false;
    for (;;) {
        unsigned long long x;
        std::memcpy(&x, input + i, 8);
        x -= 0x3030303030303030ULL;
        const unsigned long long stops = (x | (x + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
        const int count = stops == 0 ? 8 : std::countr_zero(stops) / 8;
        if (count > 0) {
            x <<= 8 * (8 - count);
            x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFULL;
            x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFULL;
            x = (x * 10000 + (x >> 32)) & 0x00000000FFFFFFFFULL;
            over |= __builtin_mul_overflow(magnitude, kTenTo[count], &magnitude);
            over |= __builtin_add_overflow(magnitude, x, &magnitude);
            i += static_cast<std::size_t>(count);
        }
        if (count == 8) continue;
        if (i != input_filled) break;
        i = 0;
        if (!refill_input()) break;
    }
    input_at = i;
    // Sign handling without branches, for the same reason.
    if (over || magnitude > (1ULL << 63) - 1 + negative) return false;
    out = static_cast<long long>(negative ? 0 - magnitude : magnitude);
    return true;
}
// ---- block reader: end ----

// Vertices (0 .. n-1) and edges (0 .. m-1, input order) are numbered unsigned inside, so they
// index the tables directly; both stay below 2^31, and the root's missing entering edge is kNone.
constexpr unsigned kNone = 0xFFFFFFFFu;

// Adjacency in one flat array, vertex after vertex: the list of v is gr[off[v] .. off[v+1]), each
// entry (neighbour w, edge index, off[w]) in input order; a self-loop stands twice, as two
// consecutive entries. With where w's own list starts at hand, the search can fetch the lists of
// all neighbours ahead at once.
std::vector<std::tuple<unsigned, unsigned, std::uint32_t>> gr;
std::vector<std::uint32_t> off;
std::vector<int> enter;  // entry time in the bridge search; -1 until the vertex is entered
std::vector<int> up;     // low link
int t = 0;               // search clock
long long leaves = 0;    // components of degree 1 that the search has closed
// The explicit search stack, one frame a call: (vertex, entering edge, position of the next entry
// of the vertex's list to look at, the bridges found so far that leave the vertex's component
// downward from the part of its subtree searched so far). The list's end is read from off, which
// keeps a frame at 16 bytes.
std::vector<std::tuple<unsigned, unsigned, std::uint32_t, unsigned>> st;

// The search jumps from vertex to vertex in no order the memory can foresee, so entering a
// vertex fetches its first neighbours' search state, list ends and lists ahead, all at once, where
// the search would otherwise wait on each in turn. A long list gets only its first entries fetched.
// Inlined by force: as a call of its own, the compiler counts it as having no effect and drops it.
[[gnu::always_inline]] inline void fetch_ahead(std::uint32_t start, std::uint32_t end) {
    const std::uint32_t stop = end - start < 16 ? end : start + 16;
    for (std::uint32_t j = start; j < stop; ++j) {
        const auto [w, i, from] = gr[j];
        __builtin_prefetch(&enter[w]);
        __builtin_prefetch(&off[w + 1]);
        __builtin_prefetch(&gr[from]);
    }
}

// Enters v, whose list starts at `start`, by edge p: one call of the recursive search begins.
void push1(unsigned v, unsigned p, std::uint32_t start) {
    enter[v] = up[v] = t++;
    fetch_ahead(start, off[v + 1]);
    st.emplace_back(v, p, start, 0);
}

// Bridge search entered at v by edge p (kNone at the root). The list of a vertex is walked in
// order; the entering edge is skipped by its index, so a parallel edge back to the parent is a
// back edge.
//
// The search also settles the two-edge-connected components and their degrees, so that no second
// search is needed. Every bridge is an edge of the search tree (an edge to an entered vertex
// closes a cycle), so the components are the pieces of the search tree between bridges: a vertex
// opens a new component exactly when its entering edge is a bridge, and otherwise belongs to the
// component of the vertex it was entered from. When the search leaves a vertex that opened a
// component, that whole component has been searched; its degree is the bridge that entered it
// plus the bridges counted in its frame, those that leave the component further down. The root's
// component has no entering bridge and is closed when the search ends.
void dfs1(unsigned v, unsigned p) {
    push1(v, p, off[v]);
    while (!st.empty()) {
        auto& [u, e, next, below] = st.back();
        if (next < off[u + 1]) {
            const std::uint32_t j = next++;
            const auto [to, i, from] = gr[j];
            if (i == e) continue;
            if (enter[to] >= 0) {
                if (enter[to] < up[u]) up[u] = enter[to];
            } else {
                push1(to, i, from);
            }
        } else {
            const int low = up[u];
            const bool bridge = e != kNone && low == enter[u];
            const unsigned ends = below;
            st.pop_back();
            if (st.empty()) {
                leaves += ends == 1;
            } else {
                auto& [x, xe, xnext, xbelow] = st.back();
                if (low < up[x]) up[x] = low;
                if (bridge) {
                    leaves += ends == 0;  // its degree: the entering bridge alone
                    ++xbelow;
                } else {
                    xbelow += ends;  // u's component is x's
                }
            }
        }
    }
}

int solve() {
    long long token;
    if (!read_integer(token) || token < 1 || token > INT32_MAX) fail("n: expected an integer from 1 to 2147483647");
    const int n = static_cast<int>(token);
    if (!read_integer(token) || token < 0 || token > INT32_MAX) fail("m: expected an integer from 0 to 2147483647");
    const int m = static_cast<int>(token);
    // The 0-based ends of edge i, stored as they arrive, so that a count the input does not back
    // never sizes anything.
    std::vector<std::pair<unsigned, unsigned>> ed;
    ed.reserve(static_cast<std::size_t>(m < (1 << 16) ? m : (1 << 16)));
    for (int i = 0; i < m; ++i) {
        long long a, b;
        if (!read_integer(a) || a < 1 || a > n || !read_integer(b) || b < 1 || b > n) {
            fail("edge %d of %d: expected two vertex numbers from 1 to %d", i + 1, m, n);
        }
        ed.push_back({static_cast<unsigned>(a - 1), static_cast<unsigned>(b - 1)});
    }
    // Fewer than n - 1 edges cannot connect n vertices: the search would find a component of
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
    st.reserve(un);  // the deepest search nests n calls; reserved, so that it never moves
    dfs1(0, kNone);
    // A vertex the search did not reach forms a component without a bridge end: not connected.
    if (t < n) return 1;
    // The graph is connected, so its components and bridges form a tree, and the leaf count alone
    // decides: when there are two components or more, each has a bridge end, and a lone component
    // has degree 0 and is no leaf: (0 + 1) / 2 = 0.
    std::cout << (leaves + 1) / 2 << std::endl;
    finish_output();
    return 0;
}
}  // namespace

// ---- block new: begin (the same in every solver; tests/blocks_test.py keeps the copies identical) ----
// Every allocation goes through here, so a refused one ends as a failure that names its size,
// never as an exception.
void* operator new(std::size_t bytes) {
    if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
    fail("out of memory: %zu bytes asked for", bytes);
}
void* operator new[](std::size_t bytes) { return ::operator new(bytes); }
void* operator new(std::size_t bytes, std::align_val_t align) {
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (bytes + a - 1) / a * a)) return p;
    fail("out of memory: %zu bytes asked for", bytes);
}
void* operator new[](std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// ---- block new: end ----

int main(int argc, char**) {
    check_arguments(argc);
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return solve();
}
