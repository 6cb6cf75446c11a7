// dotpair_scan: reads n, K and n records (a, b) as unsigned 32-bit values, at most 200000, and
// prints the first pair i <= j in index order with a_i a_j + b_i b_j = K modulo 2^32 as "i j" and
// a line feed (1-based), or nothing.
// Method: every pair tested in index order, stopping at the first hit.
// Time O(n^2) pair tests (2*10^10 for 2*10^5 records without a hit); memory two static arrays of
// 200000 values, 1.6 MB.
// Widths: every product and sum wraps modulo 2^32 on purpose and is compared with the low 32 bits
// of K; record numbers fit an int.
// Tests: tests/dotpair_test.cpp (against the buckets and brute-force models of both selection
// rules); and those of every program, from its rows in dotpair/problem.toml: tests/io_test.cpp,
// glued_bytes_test.cpp, malformed_test.cpp, limits_test.cpp and messages_test.cpp.
// Source: exhaustive search over all pairs, with a vectorised filter.
// Status: verified by models (Tests), planted faults (tests/mutants/dotpair_scan/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o dotpair_scan dotpair_scan.cpp (C++20, this file alone).
//
// The records are taken in groups of four first numbers, and a vectorized filter (512-bit or
// 256-bit vectors chosen at run time) tells whether a group has a hit at all; only a group that has
// one is scanned pair by pair. The filter tests most pairs with one product instead of two (see
// any_hit).
#include <algorithm>
#include <cctype>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <poll.h>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "dotpair_scan";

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

constexpr int kMaxRecords = 200000;

std::uint32_t x[kMaxRecords], y[kMaxRecords];

// Records are scanned in groups of this many first numbers, so that each x[j], y[j] loaded serves
// several tests, and their partners in blocks of this many, tested without an early exit so that
// the compiler vectorizes them.
constexpr int kRows = 4;
constexpr int kPartnerBlock = 64;
static_assert(kRows == 4, "block_hits unrolls its loop over the rows by this many");

// The inverse of an odd u modulo 2^32: Newton's step w (2 - u w) doubles the bits that are right,
// from the three of w = u (u u = 1 modulo 8) to 48.
constexpr std::uint32_t inverse(std::uint32_t u) {
    std::uint32_t w = u;
    for (int step = 0; step < 4; ++step) w *= 2 - u * w;
    return w;
}
static_assert(inverse(3) * 3 == 1 && inverse(0xffffffffu) == 0xffffffffu &&
              inverse(0x9e3779b9u) * 0x9e3779b9u == 1);

// Whether one of the rows completes a pair with a partner j .. j + kPartnerBlock - 1. The test of
// row r is c[r] xj + f yj = d[r] modulo 2^32 with the factor f = s[r] (kShift false) or 2^s[r]
// (kShift true), a shift where the plain test needs a second product (see any_hit).
template <bool kShift>
[[gnu::always_inline]] inline bool block_hits(const std::uint32_t* c, const std::uint32_t* s,
                                              const std::uint32_t* d, int j) {
    std::uint32_t hit = 0;
    for (int b = 0; b < kPartnerBlock; ++b) {
        const std::uint32_t xj = x[j + b], yj = y[j + b];
#pragma GCC unroll 4
        for (int r = 0; r < kRows; ++r)
            hit |= c[r] * xj + (kShift ? yj << s[r] : yj * s[r]) == d[r] ? ~0u : 0u;
    }
    return hit != 0;
}

// Whether any record i0 .. i0 + kRows - 1 pairs with itself or a later record, all products and
// sums wrapping modulo 2^32; the clones pick 512-bit or 256-bit vectors at run time where the
// processor has them. Where every row's yr is not 0, yr = u 2^e with u odd, and the test
// xr xj + yr yj = t is taken times w, the inverse of u: (w xr) xj + 2^e yj = w t. Multiplying by
// an odd number is one to one modulo 2^32, so both tests hit on the same partners, and the second
// costs one product and a shift instead of two products.
__attribute__((target_clones("avx512f", "avx2", "default"))) bool any_hit(int i0, int n,
                                                                          std::uint32_t t) {
    bool shift = true;
    for (int r = 0; r < kRows; ++r) {
        const std::uint32_t xr = x[i0 + r], yr = y[i0 + r];
        for (int j = i0 + r; j < i0 + kRows; ++j) {
            if (xr * x[j] + yr * y[j] == t) return true;
        }
        shift &= yr != 0;
    }
    std::uint32_t c[kRows], s[kRows], d[kRows];
    for (int r = 0; r < kRows; ++r) {
        const std::uint32_t xr = x[i0 + r], yr = y[i0 + r];
        if (shift) {
            const int e = __builtin_ctz(yr);
            const std::uint32_t w = inverse(yr >> e);
            c[r] = w * xr;
            s[r] = static_cast<std::uint32_t>(e);
            d[r] = w * t;
        } else {
            c[r] = xr;
            s[r] = yr;
            d[r] = t;
        }
    }
    int j = i0 + kRows;
    for (; j + kPartnerBlock <= n; j += kPartnerBlock) {
        if (shift ? block_hits<true>(c, s, d, j) : block_hits<false>(c, s, d, j)) return true;
    }
    for (; j < n; ++j) {
        for (int r = 0; r < kRows; ++r) {
            if (x[i0 + r] * x[j] + y[i0 + r] * y[j] == t) return true;
        }
    }
    return false;
}

// ---- block token: begin (a copy of blocks/token.inc, written by tools/blocks) ----
// Needs: <cctype> <iostream>; blocks: common
// Reads the next token into v: false when it is missing or malformed (a read error fails at once).
template <typename T>
bool read_token(T& v) {
    if (std::cin >> v) return true;
    check_read_error();
    return false;
}

// Whether the token just read runs straight on into a byte that is not white space, as the 3 of
// "3.5" does: a token that then fails to read is part of this one, which its message names. Asked
// only when a further token is to be read, so it reads no byte the program would not.
[[gnu::always_inline]] inline bool runs_on() {
    const int next = std::cin.peek();
    return next != std::char_traits<char>::eof() && !std::isspace(next);
}
// ---- block token: end ----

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

    int n;
    long long K;
    const auto fail_n = [] {
        fail(
            "n: expected an integer from -2147483648 to %d (the record arrays hold at most %d "
            "records)",
            kMaxRecords, kMaxRecords);
    };
    constexpr const char* kK =
        "K: expected an integer from -9223372036854775808 to 9223372036854775807";
    if (!read_token(n) || n > kMaxRecords) fail_n();
    if (bool n_runs_on = runs_on(); !read_token(K)) {
        if (n_runs_on) fail_n();
        fail("%s", kK);
    }
    if (n <= 0) return 0;
    constexpr const char* kRecord =
        "record %d of %d: expected two integers from 0 to 4294967295 (a leading minus wraps modulo "
        "2^32)";
    bool runs_on_before = runs_on();  // whether the token before the next record did
    for (int i = 0; i < n; ++i) {
        const bool read = read_token(x[i]);
        if (!read && runs_on_before && i == 0) fail("%s", kK);
        if (!read && runs_on_before) fail(kRecord, i, n);
        if (!read || !read_token(y[i])) fail(kRecord, i + 1, n);
        runs_on_before = i + 1 < n && runs_on();
    }
    const auto t = static_cast<std::uint32_t>(static_cast<unsigned long long>(K));
    for (int i0 = 0; i0 < n; i0 += kRows) {
        // A group without a hit is passed over whole; otherwise its records are scanned one by one
        // in the plain order, which finds the first hit.
        if (i0 + kRows <= n && !any_hit(i0, n, t)) continue;
        for (int i = i0; i < n && i < i0 + kRows; ++i) {
            for (int j = i; j < n; ++j) {  // j = i first: the record paired with itself
                if (x[i] * x[j] + y[i] * y[j] == t) {
                    std::cout << i + 1 << ' ' << j + 1 << '\n';
                    finish_output();
                    return 0;
                }
            }
        }
    }
    return 0;
}
