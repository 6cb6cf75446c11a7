// treebalance: reads n, the parents of nodes 1 .. n-1 (node 0 is the root) and the values of nodes
// 0 .. n-1, and prints, with no line end, the total over the nodes reachable from node 0 of
// |value - sum of its children's values|.
// Method: a depth-first pass from the root over the children lists, children in increasing node
// order, adds each reached node's term; when every parent precedes its child, every node is
// reached, and one pass over the parents gathers the children's sums instead.
// Time O(n), memory O(n) (about 140 MiB for 10^7 nodes whose parents precede them, about 300 MiB
// for 10^7 nodes in any other order).
// Widths: a term is taken in 32 bits: only the low 32 bits of the children's sum enter it, so sums
// are kept modulo 2^32; the difference wraps modulo 2^32 and so does its magnitude (|-2^31| stays
// -2^31). The total wraps modulo 2^64, kept unsigned and written as signed. Node numbers and list
// positions stay below 2^31.
// Tests: tests/treebalance_test.cpp (exact cases, parent-chain models, deep chains, the shared
// reader by tests/reader_tokens.h); and those of every program, from its rows in
// treebalance/problem.toml: tests/io_test.cpp, glued_bytes_test.cpp, malformed_test.cpp,
// limits_test.cpp and messages_test.cpp.
// Source: depth-first traversal of a rooted tree over children lists built by counting.
// Status: verified by models (Tests), planted faults (tests/mutants/treebalance/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o treebalance treebalance.cpp (C++20, this file alone).
//
// The depth-first pass runs on an explicit stack, so a chain of millions of nodes fits the default
// stack, and each child's entry in the flat children lists carries what a step down needs.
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
#include <vector>

namespace {
constexpr const char* kProgram = "treebalance";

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

// Entries reserved for the input's tokens before the input has backed the count that announces
// them.
constexpr unsigned kFirstReserve = 1 << 16;

int n;
// The children lists, flat: the children of each node stand together in v, in increasing node
// order, and the entry of child c holds what the pass needs of c: where c's own children stand in
// v (from, to) and c's value. A step down the tree then reads one place in memory, not three.
std::vector<std::tuple<std::uint32_t, std::uint32_t, int>> v;
std::uint64_t counter = 0;  // the signed total, kept unsigned so that it wraps without overflow

// The term of a node whose value less its children's sum is d modulo 2^32: the magnitude of d
// read as a signed 32-bit number, itself taken in 32 bits (2^31, that is -2^31, stays as it is),
// sign-extended to the 64 bits of the total.
std::uint64_t term(std::uint32_t d) {
    const std::uint32_t m = (d >> 31) ? 0 - d : d;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(m)));
}

// The pass of the recursive dfs on a node whose children stand at v[from .. to) and whose value is
// value, on an explicit stack: a frame is (position of the next child, end of the children, the
// node's value, the sum of its children's values so far). The sum is kept modulo 2^32, since only
// its low 32 bits enter the term.
void dfs(std::uint32_t from, std::uint32_t to, int value) {
    std::vector<std::tuple<std::uint32_t, std::uint32_t, int, std::uint32_t>> st;
    st.reserve(
        static_cast<unsigned>(n));  // a chain nests n calls; reserved, so that it never moves
    st.emplace_back(from, to, value, 0);
    while (!st.empty()) {
        auto& [next, end, x, s] = st.back();
        if (next < end) {
            const auto [f, l, y] = v[next++];
            st.emplace_back(f, l, y, 0);
        } else {
            counter += term(static_cast<std::uint32_t>(x) - s);
            const std::uint32_t returned = static_cast<std::uint32_t>(x);
            st.pop_back();
            if (!st.empty()) std::get<3>(st.back()) += returned;
        }
    }
}

// Any parents: the children lists are built and the pass runs from the root, which reaches
// exactly the nodes whose parent chain leads to it.
void total_by_search(std::vector<unsigned>& par, std::vector<std::uint32_t>& val) {
    const unsigned un = static_cast<unsigned>(n);
    // Counting by parent, then placing the nodes in increasing order, keeps each list in the
    // order in which the nodes were appended to it.
    std::vector<std::uint32_t> off(un + std::size_t{1}, 0);
    for (const unsigned p : par) ++off[p + 1];
    for (unsigned u = 0; u < un; ++u) off[u + 1] += off[u];
    v.resize(par.size());
    {
        std::vector<std::uint32_t> next(off.begin(), off.end() - 1);
        for (unsigned k = 1; k < un; ++k)
            v[next[par[k - 1]]++] = {off[k], off[k + 1], static_cast<int>(val[k])};
    }
    const std::uint32_t from = off[0], to = off[1];
    const int root = static_cast<int>(val[0]);
    std::vector<unsigned>().swap(par);
    std::vector<std::uint32_t>().swap(val);
    std::vector<std::uint32_t>().swap(off);
    dfs(from, to, root);
}

// Every parent precedes its child: each parent chain falls to the root, so every node is reached
// and adds its term, and the terms are summed in node order, which gives the same total modulo
// 2^64. Each node's value less its children's sum is gathered in place, in one pass over the
// parents in increasing node order: the pass reaches a node before any of its children, so its
// entry still holds its own value then.
void total_in_node_order(const std::vector<unsigned>& par, std::vector<std::uint32_t>& val) {
    const unsigned un = static_cast<unsigned>(n);
    for (unsigned k = 1; k < un; ++k) val[par[k - 1]] -= val[k];
    for (const std::uint32_t d : val) counter += term(d);
}

void solve() {
    long long x;
    constexpr const char* kN = "n: expected an integer from 1 to 2147483647";
    if (!read_integer(x) || x < 1 || x > INT32_MAX) fail("%s", kN);
    n = static_cast<int>(x);
    const unsigned un = static_cast<unsigned>(n);
    // Parents and values are stored as they arrive, so that an n the input does not back never
    // sizes anything; the work on the tree starts once all 2n - 1 tokens are in.
    std::vector<unsigned> par;       // the parent of node k at k - 1
    std::vector<std::uint32_t> val;  // the node values, modulo 2^32
    bool ordered = true;             // every parent so far precedes its child
    par.reserve(std::min(un, kFirstReserve));
    // Parent k of n - 1 is the parent of node k.
    constexpr const char* kParent = "parent %u of %d: expected a node number from 0 to %d";
    bool runs_on_before =
        runs_on();  // whether the token before the next one did (n always has one)
    for (unsigned k = 1; k < un; ++k) {
        const bool read = read_integer(x);
        if (!read && runs_on_before && k == 1) fail("%s", kN);
        if (!read && runs_on_before) fail(kParent, k - 1, n - 1, n - 1);
        if (!read || x < 0 || x >= n) fail(kParent, k, n - 1, n - 1);
        runs_on_before = runs_on();
        par.push_back(static_cast<unsigned>(x));
        ordered &= x < k;
    }
    val.reserve(std::min(un, kFirstReserve));
    constexpr const char* kValue =
        "value %u of %d: expected an integer from -2147483648 to 2147483647";
    for (unsigned k = 0; k < un; ++k) {
        const bool read = read_integer(x);
        if (!read && runs_on_before && k == 0 && un == 1) fail("%s", kN);
        if (!read && runs_on_before && k == 0) fail(kParent, un - 1, n - 1, n - 1);
        if (!read && runs_on_before) fail(kValue, k, n);
        if (!read || x < INT32_MIN || x > INT32_MAX) fail(kValue, k + 1, n);
        runs_on_before = k + 1 < un && runs_on();
        val.push_back(static_cast<std::uint32_t>(x));
    }
    if (ordered) {
        total_in_node_order(par, val);
    } else {
        total_by_search(par, val);
    }
    std::cout << static_cast<long long>(counter);
    finish_output();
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
    use_own_buffers();
    solve();
    return 0;
}
