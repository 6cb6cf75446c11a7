// rankweight: reads N and N signed 32-bit values and prints, modulo the prime p = 998244353, the
// sum over the values in descending order of the value of rank r times C(N - 1 - r, h - 1) (h!)^2,
// with h = floor((N + 1) / 2), and an end of line.
// Method: the floor(N / 2) + 1 largest values (the others weigh 0) put in descending order, and
// factorials and inverse factorials tabulated once, from one Fermat inverse.
// Time O(N), memory about 2 N ints (N = 10^7: about 80 MiB; values, then factorials in their
// place, the ordered part and the inverse factorials).
// Widths: residues are ints in 0 .. p - 1 (a term of a negative value in -(p - 1) .. 0), products
// of two are formed in 64 bits, below 2^60; counts of the ordering are 32-bit, N <= 2p - 2 < 2^31.
// Tests: tests/rankweight_test.cpp (the reader shared with cutedge_cover and treebalance too, by
// tests/reader_tokens.h); bench/rankweight_lucas.py for N around p; and those of every program,
// from its rows in rankweight/problem.toml: tests/io_test.cpp, glued_bytes_test.cpp,
// malformed_test.cpp, limits_test.cpp and messages_test.cpp.
// Source: selection and radix sort, factorial tables modulo a prime with one Fermat inverse, and
// Lucas' theorem.
// Status: verified by models (Tests), planted faults (tests/mutants/rankweight/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o rankweight rankweight.cpp (C++20, this file alone).
//
// The ordering is a radix select and sort on the bytes of a key that ascends where the values
// descend: the top bytes pick out the largest values in runs that need no sorting against each
// other; a run is sorted by counting passes a byte, a long one split by its top byte first so that
// each part is sorted in the cache, and runs already in order (or in reverse) are only checked.
// The table chains run as eight independent chains with a fix-up, which yields the same residues.
//
// From N = p - 1 on, (N + 1)! is a multiple of p, so the tables stop below p. By Lucas' theorem
// C(j, h - 1) = C(j - p, h - 1) mod p for p <= j < 2p, and j - p < h - 1 whenever N <= 2p - 2, so
// every rank with j >= p weighs 0; the others are read from the tables below p. From N = 2p - 1 on,
// h >= p, p divides h!, and the sum is 0: the values are only checked then.
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <new>
#include <poll.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
constexpr const char* kProgram = "rankweight";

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

// A test build sets a small prime, so that the ranges from N = p - 1 on run at small N.
#ifndef RANKWEIGHT_PRIME
#define RANKWEIGHT_PRIME 998244353
#endif
// The prime p
constexpr int kP = RANKWEIGHT_PRIME;
static_assert(2LL * (kP - 1) <= INT32_MAX, "add's sum of two residues fits an int");

// a := a + b brought back into 0 .. p - 1, for a and b in -(p - 1) .. p - 1.
void add(int& a, int b) {
    a += b;
    if (a < 0) {
        a += kP;
    } else if (a > kP - 1) {
        a -= kP;
    }
}

// The product's remainder keeps its sign: the result lies in -(p - 1) .. p - 1.
int mul(int a, int b) { return static_cast<int>(static_cast<long long>(a) * b % kP); }

int pw(int a, int e) {
    int result = 1;
    while (e != 0) {
        if (e % 2 == 1) {
            result = mul(result, a);
            e -= 1;
        } else {
            a = mul(a, a);
            e /= 2;
        }
    }
    return result;
}

int inv(int a) { return pw(a, kP - 2); }

// mul for two residues in 0 .. p - 1, in unsigned arithmetic, which takes fewer steps.
std::uint32_t mul_residues(std::uint32_t a, std::uint64_t b) {
    return static_cast<std::uint32_t>(a * b % kP);
}

// The chain entry(q) := entry(q - 1) * factor(q) for q = 1 .. count, entry(q) standing in
// table[index(q)] and factors in 1 .. p - 1. It runs as kChains chains over consecutive blocks of
// q side by side, and each block is then scaled by the product of all before it: the same
// residues, at the pace of independent multiplications rather than of one waiting on the other.
constexpr std::size_t kChains = 8;
template <typename Index, typename Factor>
void fill_chain(std::vector<int>& table, std::size_t count, Index index, Factor factor) {
    const std::size_t block = (count + kChains - 1) / kChains;
    std::array<std::uint32_t, kChains> product;
    product.fill(1);
    product[0] = static_cast<std::uint32_t>(table[index(0)]);
    for (std::size_t k = 1; k <= block; ++k) {
        for (std::size_t c = 0; c < kChains; ++c) {
            const std::size_t q = c * block + k;
            if (q > count) break;
            product[c] = mul_residues(product[c], factor(q));
            table[index(q)] = static_cast<int>(product[c]);
        }
    }
    for (std::size_t c = 1; c < kChains && c * block < count; ++c) {
        const std::uint64_t scale = static_cast<std::uint32_t>(table[index(c * block)]);
        for (std::size_t q = c * block + 1; q <= std::min(count, (c + 1) * block); ++q) {
            table[index(q)] =
                static_cast<int>(mul_residues(static_cast<std::uint32_t>(table[index(q)]), scale));
        }
    }
}

// The ordering works on a key that is unsigned and ascends where the values descend, one byte of
// it at a time, each with a table of counts.
constexpr unsigned kDigitBits = 8;
constexpr std::size_t kDigitCount = 4;
constexpr std::size_t kDigitValues = std::size_t{1} << kDigitBits;
static_assert(kDigitBits * kDigitCount == 32, "the digits make up the key");
using Counts = std::array<std::uint32_t, kDigitValues>;
static_assert(2LL * kP - 2 <= UINT32_MAX,
              "the at most 2p - 2 values ordered can be counted in 32 bits");
// A run this short is sorted by comparisons
constexpr std::size_t kShortRun = 64;
// A run this long is split by its top digit first
constexpr std::size_t kCachedRun = 1 << 15;

std::size_t digit(int value, std::size_t d) {
    const std::uint32_t key = static_cast<std::uint32_t>(value) ^ 0x7FFFFFFFu;
    return (key >> (kDigitBits * d)) & (kDigitValues - 1);
}

// The counts of digit d over v[0 .. n), in four tables taken in turn, so that a run of equal
// digits does not make each count wait for the one before.
Counts count_digit(const int* v, std::size_t n, std::size_t d) {
    std::array<Counts, 4> part{};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++part[0][digit(v[i], d)];
        ++part[1][digit(v[i + 1], d)];
        ++part[2][digit(v[i + 2], d)];
        ++part[3][digit(v[i + 3], d)];
    }
    for (; i < n; ++i) ++part[0][digit(v[i], d)];
    for (std::size_t b = 0; b < kDigitValues; ++b)
        part[0][b] += part[1][b] + part[2][b] + part[3][b];
    return part[0];
}

// A part of top whose values all precede those of the next part, unsorted; its values share
// their digits from `digits` up.
struct Run {
    std::size_t at, length, digits;
};

// Moves the top.size() largest of values into top, one digit at a time from the highest: the
// candidates whose digit is below the boundary digit are all taken, those above it none, and the
// search goes on among those on it, gathered at the front of values. Every candidate is written
// to both places and only the right place advances, so no branch depends on the data. Returns
// the runs of top, one for each digit that took some and one for the candidates left.
std::vector<Run> select_largest(std::vector<int>& values, std::vector<int>& top) {
    int* const v = values.data();
    int* const t = top.data();
    std::vector<Run> runs;
    std::size_t taken = 0, candidates = values.size(), need = top.size();
    std::size_t d = kDigitCount;  // the candidates share their digits from d up
    while (d > 0 && need < candidates) {
        --d;
        const Counts count = count_digit(v, candidates, d);
        std::size_t boundary = 0, below = 0;
        while (below + count[boundary] < need) below += count[boundary++];
        if (count[boundary] == candidates) continue;  // all on the boundary: nothing moves
        // The writes to t stay below taken + below < taken + need <= top.size().
        std::size_t at = taken, kept = 0;
        for (std::size_t i = 0; i < candidates; ++i) {
            const int x = v[i];
            const std::size_t b = digit(x, d);
            t[at] = x;
            at += b < boundary;
            v[kept] = x;
            kept += b == boundary;
        }
        if (below > 0) runs.push_back({taken, below, d + 1});
        taken += below;
        need -= below;
        candidates = kept;
    }
    std::copy(v, v + need, t + taken);
    runs.push_back({taken, need, d});
    return runs;
}

// Sorts run[0 .. n) into descending order, its values sharing their digits from `digits` up,
// with spare[0 .. n) to work in, and returns where the sorted values are: run, or spare. A run
// already in order, or in the reverse order, is left as it is or reversed. A long run is first
// split by its highest digit into spare, and each part sorted there while it is in the cache; a
// shorter one takes one stable counting pass a digit, from the lowest, to the other place and
// back. A digit that all values share moves nothing.
int* sort_run(int* run, int* spare, std::size_t n, std::size_t digits) {
    if (std::is_sorted(run, run + n, std::greater<int>())) return run;
    if (std::is_sorted(run, run + n)) {
        std::reverse(run, run + n);
        return run;
    }
    if (n <= kShortRun) {
        std::sort(run, run + n, std::greater<int>());
        return run;
    }
    if (n > kCachedRun) {
        const std::size_t d = digits - 1;
        Counts start = count_digit(run, n, d);
        if (start[digit(run[0], d)] == n) return sort_run(run, spare, n, d);
        std::uint32_t sum = 0;
        for (std::uint32_t& c : start) sum += std::exchange(c, sum);
        const Counts from = start;
        for (std::size_t i = 0; i < n; ++i) spare[start[digit(run[i], d)]++] = run[i];
        for (std::size_t b = 0; b < kDigitValues; ++b) {
            const std::size_t length = start[b] - from[b];
            const int* const sorted = sort_run(spare + from[b], run + from[b], length, d);
            if (sorted != run + from[b]) std::copy(sorted, sorted + length, run + from[b]);
        }
        return run;
    }
    std::array<Counts, kDigitCount> count{};
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t d = 0; d < kDigitCount; ++d) ++count[d][digit(run[i], d)];
    }
    int* from = run;
    int* to = spare;
    for (std::size_t d = 0; d < digits; ++d) {
        Counts& start = count[d];
        if (start[digit(from[0], d)] == n) continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& c : start) sum += std::exchange(c, sum);
        for (std::size_t i = 0; i < n; ++i) to[start[digit(from[i], d)]++] = from[i];
        std::swap(from, to);
    }
    return from;
}

// The sum for the N >= 1 values read, N <= 2p - 2.
int solve(std::vector<int>& values) {
    const std::size_t N = values.size();
    const std::size_t h = (N + 1) / 2;
    const std::size_t ranked = N / 2 + 1;  // ranks 0 .. N - h have j = N - 1 - r >= h - 1
    std::vector<int> sorted(ranked);
    for (const Run& run : select_largest(values, sorted)) {
        int* const at = sorted.data() + run.at;
        const int* const done = sort_run(at, values.data() + run.at, run.length, run.digits);
        if (done != at) std::copy(done, done + run.length, at);
    }
    const int* const v = sorted.data();

    const std::size_t top = std::min<std::size_t>(N - 1, kP - 1);  // the largest j that can weigh
    const std::size_t last = std::max(top - h + 1, h - 1);         // the largest inverse read
    // The factorials take the place of the values, whose memory is in use already.
    std::vector<int> factorials = std::move(values);
    factorials.resize(std::max(top, h) + 1);
    std::vector<int> inverse_factorials(last + 1);
    // factorials[i] := factorials[i - 1] * i upward from 0! = 1, and inverse_factorials[i - 1] :=
    // inverse_factorials[i] * i downward from the one inverse.
    auto residue = [](int r) { return static_cast<std::uint32_t>(r); };
    factorials[0] = 1;
    fill_chain(
        factorials, factorials.size() - 1, [](std::size_t q) { return q; },
        [](std::size_t q) { return q; });
    inverse_factorials[last] = inv(factorials[last]);
    fill_chain(
        inverse_factorials, last, [last](std::size_t q) { return last - q; },
        [last](std::size_t q) { return last - q + 1; });
    // Each term is mul(C(j, h - 1) (h!)^2 mod p, the value). The residue before the value is the
    // same in 0 .. p - 1 however its four factors are grouped, so the two that every rank shares
    // are multiplied once.
    const std::uint32_t square = mul_residues(residue(factorials[h]), residue(factorials[h]));
    const std::uint32_t shared = mul_residues(residue(inverse_factorials[h - 1]), square);
    int sum = 0;
    for (std::size_t r = N - 1 - top; r <= N - h; ++r) {
        const std::size_t j = N - 1 - r;
        const std::uint32_t weight = mul_residues(
            mul_residues(residue(inverse_factorials[j - h + 1]), residue(factorials[j])), shared);
        add(sum, mul(static_cast<int>(weight), v[r]));
    }
    return sum;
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

    long long token;
    constexpr const char* kN = "N: expected an integer from 0 to 2147483647";
    if (!read_integer(token) || token < 0 || token > INT32_MAX) fail("%s", kN);
    const int N = static_cast<int>(token);
    const bool weighted = N <= 2 * kP - 2;
    // Storage grows with the values that arrive (doubling, up to N), so a count the input cannot
    // back costs no more than the values it brings.
    const std::size_t count = static_cast<std::size_t>(N);
    std::vector<int> values;
    if (weighted) values.reserve(std::min<std::size_t>(count, 1 << 24));
    constexpr const char* kValue =
        "value %zu of %d: expected an integer from -2147483648 to 2147483647";
    bool runs_on_before = count > 0 && runs_on();  // whether the token before the next value did
    for (std::size_t i = 0; i < count; ++i) {
        const bool read = read_integer(token);
        if (!read && runs_on_before && i == 0) fail("%s", kN);
        if (!read && runs_on_before) fail(kValue, i, N);
        if (!read || token < INT32_MIN || token > INT32_MAX) fail(kValue, i + 1, N);
        runs_on_before = i + 1 < count && runs_on();
        if (!weighted) continue;
        if (values.size() == values.capacity())
            values.reserve(std::min(count, 2 * values.capacity()));
        values.push_back(static_cast<int>(token));
    }
    const int sum = N >= 1 && weighted ? solve(values) : 0;
    std::cout << sum << std::endl;
    finish_output();
    return 0;
}
