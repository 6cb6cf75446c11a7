// cutedge_cover: reads n, m and m edges of an undirected multigraph (1-based ends, self-loops and
// parallel edges allowed) and prints the fewest edges to add so that no bridge remains, then an
// end of line; a graph that is not connected gets nothing and exit status 1.
// Method: one depth-first search from vertex 1 finds the bridges by entry times and low links and,
// as it returns, the degrees of the two-edge-connected components; the answer is half the number
// of degree-1 components, rounded up.
// Time O(n + m), memory O(n + m) (about 70 MiB for 10^6 vertices and 2*10^6 edges, 500 MiB for a
// path of 10^7 vertices, whose search stack is n frames deep).
// Widths: vertex and edge numbers stay below 2^31 and the 2m list positions below 2^32, so all fit
// unsigned 32 bits with kRootEdge to spare; entry times and low links are at most n - 1 in an int;
// a component's bridge count is below n.
// Tests: tests/cutedge_test.cpp (exact cases, brute-force models, deep graphs, the shared reader
// by tests/reader_tokens.h); and those of every program, from its rows in cutedge/problem.toml:
// tests/io_test.cpp, glued_bytes_test.cpp, malformed_test.cpp, limits_test.cpp and
// messages_test.cpp.
// Source: bridges by depth-first search with entry times and low links, and the
// bridge tree's leaves: ceil(leaves / 2) added edges make it two-edge-connected.
// Status: verified by models (Tests), planted faults (tests/mutants/cutedge_cover/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o cutedge_cover cutedge_cover.cpp (C++20, this file alone).
//
// The search runs on an explicit stack, visiting in exactly the order of its recursive form, so a
// path of millions of vertices fits the default stack. The lists stand in one flat array, and
// entering a vertex fetches its neighbours' state ahead. The components are never labelled: the
// search counts each one's bridge ends as it returns, which is all the answer depends on.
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
#include <poll.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
constexpr const char* kProgram = "cutedge_cover";

// ---- block common: begin (a copy of blocks/common.inc, written by tools/blocks) ----
// Needs: <algorithm> <cerrno> <cstdarg> <cstdio> <cstdlib> <cstring> <iostream> <unistd.h>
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
    if (std::cin.bad() || std::ferror(stdin))
        fail("cannot read the input: %s", std::strerror(errno));
}

// The answer counts as given only once standard output has taken every byte of it.
void finish_output() {
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0)
        fail("cannot write the answer: %s", std::strerror(errno));
}
// ---- block common: end ----

// ---- block io: begin (a copy of blocks/io.inc, written by tools/blocks) ----
// Needs: <cerrno> <cstring> <iostream> <new> <poll.h> <unistd.h>; blocks: common
// Standard input and output may be non-blocking (a parent, or another process sharing the open
// file, can set O_NONBLOCK): a read or write that would block waits in poll(2) until the
// descriptor is ready, and one that a signal interrupts is made again. Any other error is a
// failure.
void wait_for(int fd, short events) {
    pollfd ready{fd, events, 0};
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

// One read of what is there: at least one byte, or 0 at the end of the input.
std::size_t read_input(char* into, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(0, into, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            wait_for(0, POLLIN);
        } else if (errno != EINTR) {
            fail("cannot read the input: %s", std::strerror(errno));
        }
    }
}

void write_output(const char* from, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(1, from, size);
        if (put >= 0) {
            from += put;
            size -= static_cast<std::size_t>(put);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            wait_for(1, POLLOUT);
        } else if (errno != EINTR) {
            fail("cannot write the answer: %s", std::strerror(errno));
        }
    }
}

// std::cin reads through this buffer. Extraction asks it for more only while a token may go on,
// so a read error right after the last digits ends the run instead of passing for the token's end.
class stdin_buffer : public std::streambuf {
protected:
    int_type underflow() override {
        const std::size_t got = read_input(buffer, sizeof buffer);
        setg(buffer, buffer, buffer + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(buffer[0]);
    }

private:
    char buffer[1 << 16];
};

// std::cout writes through this buffer; what the stream flushes has been written in full.
class stdout_buffer : public std::streambuf {
public:
    stdout_buffer() { setp(buffer, buffer + sizeof buffer); }

protected:
    int_type overflow(int_type ch) override {
        sync();
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
        return ch;
    }
    std::streamsize xsputn(const char* from, std::streamsize count) override {
        if (count > epptr() - pptr()) {
            sync();
            if (count >= epptr() - pptr()) {  // a piece as large as the buffer goes out directly
                write_output(from, static_cast<std::size_t>(count));
                return count;
            }
        }
        std::memcpy(pptr(), from, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    int sync() override {
        write_output(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer, buffer + sizeof buffer);
        return 0;
    }

private:
    char buffer[1 << 16];
};

// Puts std::cin and std::cout on the buffers above; called once the streams are set up. The
// buffers are never destroyed, since the streams are still flushed at exit.
void use_own_buffers() {
    alignas(stdin_buffer) static unsigned char in[sizeof(stdin_buffer)];
    alignas(stdout_buffer) static unsigned char out[sizeof(stdout_buffer)];
    std::cin.rdbuf(new (in) stdin_buffer);
    std::cout.rdbuf(new (out) stdout_buffer);
}
// ---- block io: end ----

// ---- block reader: begin (a copy of blocks/reader.inc, written by tools/blocks) ----
// Needs: <bit> <cstring>; blocks: io
// Standard input goes through a buffer of our own that takes what one read(2) returns, so an
// answer never waits on input past its last token. read_integer accepts and rejects exactly what
// formatted extraction into a long long does: leading C-locale white space, an optional sign,
// decimal digits up to the first other byte (left unread), and a value in the 64-bit range; a
// narrower range is the caller's to check. A 0 byte after the filled part stops every scan, so
// only reaching it asks whether the buffer must be refilled. Digits are taken eight bytes at a
// time.
static_assert(std::endian::native == std::endian::little, "digit groups are read little-endian");
constexpr std::size_t kInputBlock = 1 << 16;
char input[kInputBlock + 1 + 8];  // filled part, the 0 byte, and room for a group read from it
std::size_t input_filled = 0, input_at = 0;

// Refills the buffer once it is used up, to be read from 0; false at the end of the input.
bool refill_input() {
    input_filled = read_input(input, kInputBlock);
    input[input_filled] = '\0';
    return input_filled > 0;
}

constexpr unsigned long long kTenTo[9] = {1,      10,      100,      1000,     10000,
                                          100000, 1000000, 10000000, 100000000};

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
// ---- block reader_next: begin (a copy of blocks/reader_next.inc, written by tools/blocks) ----
// Needs: blocks: reader
// Whether the token just read runs straight on into a byte that is not white space, as the 3 of
// "3.5" does: a token that then fails to read is part of this one, which its message names.
// read_integer leaves input_at at the byte after the token, or at input_filled at the end.
[[gnu::always_inline]] inline bool runs_on() {
    const char next = input[input_at];
    return input_at != input_filled && next != ' ' && (next < '\t' || next > '\r');
}
// ---- block reader_next: end ----

// Vertices (0 .. n-1) and edges (0 .. m-1, input order) are numbered unsigned inside, so they
// index the tables directly; both stay below 2^31, so kRootEdge, the root's missing entering
// edge, is no edge, and the 2m list entries are numbered in 32 bits.
constexpr unsigned kRootEdge = 0xFFFFFFFFu;
static_assert(2ULL * INT32_MAX < kRootEdge, "edge numbers and list positions fit 32 bits");

// Adjacency in one flat array, vertex after vertex: the list of v is gr[off[v] .. off[v+1]), each
// entry (neighbour w, edge index, off[w]) in input order; a self-loop stands twice, as two
// consecutive entries. With where w's own list starts at hand, the search can fetch the lists of
// all neighbours ahead at once.
std::vector<std::tuple<unsigned, unsigned, std::uint32_t>> gr;
std::vector<std::uint32_t> off;
std::vector<int> enter;  // entry time in the bridge search; -1 until the vertex is entered
std::vector<int> up;     // low link
int t = 0;               // search clock
long long leaves = 0;    // components of degree 1 closed so far
// The explicit search stack, one frame a call: (vertex, entering edge, position of the next entry
// of the vertex's list to look at, the bridges found so far that leave the vertex's component
// downward from the part of its subtree searched so far). The list's end is read from off, which
// keeps a frame at 16 bytes: with n frames reserved, the stack is the search's largest table.
using Frame = std::tuple<unsigned, unsigned, std::uint32_t, unsigned>;
static_assert(sizeof(Frame) == 16);
std::vector<Frame> st;

// Entries reserved for the input's tokens before the input has backed the count that announces
// them.
constexpr unsigned kFirstReserve = 1 << 16;

// Reading: n, then m, then the edges' 0-based ends in input order. They are stored as they
// arrive, so that a count the input does not back never sizes anything.
std::vector<std::pair<unsigned, unsigned>> read_graph(unsigned& n) {
    long long token;
    constexpr const char* kN = "n: expected an integer from 1 to 2147483647";
    constexpr const char* kM = "m: expected an integer from 0 to 2147483647";
    if (!read_integer(token) || token < 1 || token > INT32_MAX) fail("%s", kN);
    n = static_cast<unsigned>(token);
    if (bool n_runs_on = runs_on(); !read_integer(token)) fail("%s", n_runs_on ? kN : kM);
    if (token < 0 || token > INT32_MAX) fail("%s", kM);
    const unsigned m = static_cast<unsigned>(token);
    constexpr const char* kEdge = "edge %u of %u: expected two vertex numbers from 1 to %u";
    bool runs_on_before = m > 0 && runs_on();  // whether the token before the next edge did
    std::vector<std::pair<unsigned, unsigned>> ed;
    ed.reserve(std::min(m, kFirstReserve));
    for (unsigned i = 0; i < m; ++i) {
        long long a, b;
        const bool read = read_integer(a);
        if (!read && runs_on_before && i == 0) fail("%s", kM);
        if (!read && runs_on_before) fail(kEdge, i, m, n);
        if (!read || a < 1 || a > n || !read_integer(b) || b < 1 || b > n) fail(kEdge, i + 1, m, n);
        runs_on_before = i + 1 < m && runs_on();
        ed.push_back({static_cast<unsigned>(a - 1), static_cast<unsigned>(b - 1)});
    }
    return ed;
}

// Building: the lists of the n vertices from the edges, which are released. A counting sort by
// end: off[v] first counts the entries of v, then marks where its list ends; placing the edges
// from the last to the first moves it back to where the list starts.
void build_lists(unsigned n, std::vector<std::pair<unsigned, unsigned>>& ed) {
    off.assign(n + std::size_t{1}, 0);
    for (const auto& [a, b] : ed) {
        ++off[a];
        ++off[b];
    }
    for (unsigned v = 1; v < n; ++v) off[v] += off[v - 1];
    off[n] = off[n - 1];
    gr.resize(2 * ed.size());
    for (unsigned i = static_cast<unsigned>(ed.size()); i-- > 0;) {
        const auto [a, b] = ed[i];
        gr[--off[b]] = {a, i, 0};
        gr[--off[a]] = {b, i, 0};
    }
    for (auto& [w, i, from] : gr) from = off[w];
    std::vector<std::pair<unsigned, unsigned>>().swap(ed);
}

// Counting: a component is closed once its degree, the number of bridge ends in it, is known.
void close_component(unsigned degree) { leaves += degree == 1; }

// The search jumps from vertex to vertex in no order the memory can foresee, so entering a
// vertex fetches its first kFetchAhead neighbours' search state, list ends and lists ahead, all at
// once, where the search would otherwise wait on each in turn.
// Inlined by force: as a call of its own, the compiler counts it as having no effect and drops it.
constexpr std::uint32_t kFetchAhead = 16;
[[gnu::always_inline]] inline void fetch_ahead(std::uint32_t start, std::uint32_t end) {
    const std::uint32_t stop = end - start < kFetchAhead ? end : start + kFetchAhead;
    for (std::uint32_t j = start; j < stop; ++j) {
        const auto [w, i, from] = gr[j];
        __builtin_prefetch(&enter[w]);
        __builtin_prefetch(&off[w + 1]);
        __builtin_prefetch(&gr[from]);
    }
}

// Enters v, whose list starts at `start`, by edge p: one call of the recursive search begins.
// (The search keeps the name dfs1 that the data model gives it, though no second search is left.)
void push(unsigned v, unsigned p, std::uint32_t start) {
    enter[v] = up[v] = t++;
    fetch_ahead(start, off[v + 1]);
    st.emplace_back(v, p, start, 0);
}

// Searching: the bridge search entered at v by edge p (kRootEdge at the root). The list of a
// vertex is walked in order; the entering edge is skipped by its index, so a parallel edge back
// to the parent is a back edge.
//
// The search also settles the two-edge-connected components and their degrees. Every bridge is
// an edge of the search tree (an edge to an entered vertex closes a cycle), so the components are
// the pieces of the search tree between bridges: a vertex opens a new component exactly when its
// entering edge is a bridge, and otherwise belongs to the component of the vertex it was entered
// from. When the search leaves a vertex that opened a component, that whole component has been
// searched; its degree is the bridge that entered it plus the bridges counted in its frame, those
// that leave the component further down. The root's component has no entering bridge and is
// closed when the search ends.
void dfs1(unsigned v, unsigned p) {
    push(v, p, off[v]);
    while (!st.empty()) {
        auto& [u, e, next, below] = st.back();
        if (next < off[u + 1]) {
            const std::uint32_t j = next++;
            const auto [to, i, from] = gr[j];
            if (i == e) continue;
            if (enter[to] >= 0) {
                if (enter[to] < up[u]) up[u] = enter[to];
            } else {
                push(to, i, from);
            }
        } else {
            const int low = up[u];
            const bool bridge = e != kRootEdge && low == enter[u];
            const unsigned ends = below;
            st.pop_back();
            if (st.empty()) {
                close_component(ends);
            } else {
                auto& [x, xe, xnext, xbelow] = st.back();
                if (low < up[x]) up[x] = low;
                if (bridge) {
                    close_component(ends + 1);
                    ++xbelow;
                } else {
                    xbelow += ends;  // u's component is x's
                }
            }
        }
    }
}

// The exit status: 0 with the answer written, 1 for a graph that is not connected.
int solve() {
    unsigned n;
    std::vector<std::pair<unsigned, unsigned>> ed = read_graph(n);
    // Fewer than n - 1 edges cannot connect n vertices: the search would leave a vertex unreached,
    // so end that way now, before sizing the n vertex tables.
    if (ed.size() < n - 1) return 1;
    build_lists(n, ed);
    enter.assign(n, -1);
    up.assign(n, 0);
    st.reserve(n);  // the deepest search nests n calls; reserved, so that it never moves
    dfs1(0, kRootEdge);
    // A vertex the search did not reach forms a component without a bridge end: not connected.
    if (t < static_cast<int>(n)) return 1;
    // The graph is connected, so its components and bridges form a tree, and the leaf count alone
    // decides: when there are two components or more, each has a bridge end, and a lone component
    // has degree 0 and is no leaf: (0 + 1) / 2 = 0.
    std::cout << (leaves + 1) / 2 << std::endl;
    finish_output();
    return 0;
}
}  // namespace

// ---- block new: begin (a copy of blocks/new.inc, written by tools/blocks) ----
// Needs: <cstdlib> <new>; blocks: common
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
void* operator new[](std::size_t bytes, std::align_val_t align) {
    return ::operator new(bytes, align);
}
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
    // Stream set-up that the programs' contract fixes and no output shows: apart from C stdio,
    std::ios::sync_with_stdio(false);
    // and input untied, so no read flushes output first (every token is read before any output).
    std::cin.tie(nullptr);
    use_own_buffers();
    return solve();
}
