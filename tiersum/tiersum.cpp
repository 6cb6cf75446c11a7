// tiersum: reads n and m (unsigned 64-bit) and prints one unsigned 64-bit number and a line feed:
//   S + 16(n+1) + 32T + T(10 - 2q)                                    when r = 0,
//   S + 16(n+1) + 32T + T(8 - 2q) + 2(r+1)(n-r) + (n-r)(n-r-1)        otherwise,
// with S = the sum of 25i(n+1-i) over i = 1 .. n, T = n(n+1)/2, q = m div n, r = m mod n.
// Method: a loop of n passes, one for each i, for S; then the formula.
// Time O(n) (n = 4294967294: 4.3 * 10^9 passes), memory O(1).
// Widths: everything is unsigned 64-bit and wraps modulo 2^64 on purpose (S does for large n);
// the loop counter is 32 bits wide, so n is at most 2^32 - 2, n(n+1) < 2^64 and T is exact.
// Tests: tests/tiersum_test.cpp (a closed form over 128-bit integers); and those of every
// program, from its rows in tiersum/problem.toml: tests/io_test.cpp, glued_bytes_test.cpp,
// malformed_test.cpp, limits_test.cpp and messages_test.cpp.
// Source: direct summation of the loop, strength-reduced into independent lanes; the
// closed form for the rest.
// Status: verified by models (Tests), planted faults (tests/mutants/tiersum/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o tiersum tiersum.cpp (C++20, this file alone).
//
// The passes are dealt round to lanes that run side by side, in vector and general registers
// (loop_sum).
#include <algorithm>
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
constexpr const char* kProgram = "tiersum";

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

// 2^32 - 2: the 32-bit counter still passes it
constexpr unsigned long long kLargestN = 4294967294;
static_assert(kLargestN < (1ULL << 32), "n(n+1) < 2^64, so T needs no wrap");

// The loop sum, one pass per i. The passes are dealt round to kLanes lanes, lane l taking
// i = l + 1, l + 1 + kLanes, ...; each lane keeps its term 25i(n+1-i) incrementally: from i to
// i + kLanes it grows by d = 25 kLanes (n+1-kLanes-2i), and d drops by 50 kLanes^2 from one pass of
// the lane to its next. These are identities of the ring of integers modulo 2^64, so every pass
// adds exactly the wrapped product, and the lanes' sums add up to the same S in any order and in
// any split of the lanes. The last n mod kLanes passes are made one by one.
// Each lane's three additions depend on its own last pass only, so the lanes run side by side:
// kVectorLanes in vector registers (256-bit where the processor has AVX2, chosen at run time,
// 128-bit otherwise) and kScalarLanes in general registers, which keeps the integer units busy
// beside the vector units.
constexpr unsigned kVectorLanes = 8;
constexpr unsigned kScalarLanes = 2;
constexpr unsigned kLanes = kVectorLanes + kScalarLanes;
constexpr unsigned long long kDrop = 50ULL * kLanes * kLanes;
static_assert(kLargestN / kLanes <= UINT32_MAX, "the round counter is 32 bits wide");

struct Lane {
    unsigned long long sum, term, d;
};

Lane lane(unsigned long long n, unsigned long long i) {
    return {0, 25 * i * (n + 1 - i), 25 * kLanes * (n + 1 - kLanes - 2 * i)};
}

using Vector4 = unsigned long long __attribute__((vector_size(32)));  // AVX2
using Vector2 = unsigned long long __attribute__((vector_size(16)));  // the base instruction set

template <typename Vector>
[[gnu::always_inline]] inline unsigned long long lanes_sum(unsigned long long n) {
    constexpr unsigned kWidth = sizeof(Vector) / sizeof(unsigned long long);
    constexpr unsigned kVectors = kVectorLanes / kWidth;
    static_assert(kVectors * kWidth == kVectorLanes);
    Vector sum[kVectors], term[kVectors], d[kVectors];
    for (unsigned v = 0; v < kVectors; ++v) {
        for (unsigned w = 0; w < kWidth; ++w) {
            const Lane start = lane(n, v * kWidth + w + 1);
            sum[v][w] = start.sum;
            term[v][w] = start.term;
            d[v][w] = start.d;
        }
    }
    Lane a = lane(n, kVectorLanes + 1), b = lane(n, kVectorLanes + 2);
    static_assert(kScalarLanes == 2, "the general-register lanes are a and b");
    const std::uint32_t rounds = static_cast<std::uint32_t>(n / kLanes);
    for (std::uint32_t t = 0; t < rounds; ++t) {
#pragma GCC unroll 8
        for (unsigned v = 0; v < kVectors; ++v) {
            sum[v] += term[v];
            term[v] += d[v];
            d[v] -= kDrop;
        }
        a.sum += a.term;
        a.term += a.d;
        a.d -= kDrop;
        b.sum += b.term;
        b.term += b.d;
        b.d -= kDrop;
        // Keeps a and b in general registers: folded into vectors they would only queue there.
        asm("" : "+r"(a.sum), "+r"(a.term), "+r"(a.d), "+r"(b.sum), "+r"(b.term), "+r"(b.d));
    }
    unsigned long long S = a.sum + b.sum;
    for (unsigned v = 0; v < kVectors; ++v) {
        for (unsigned w = 0; w < kWidth; ++w) S += sum[v][w];
    }
    for (unsigned long long i = static_cast<unsigned long long>(rounds) * kLanes + 1; i <= n; ++i) {
        S += 25 * i * (n + 1 - i);
    }
    return S;
}

unsigned long long loop_sum_portable(unsigned long long n) { return lanes_sum<Vector2>(n); }

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) unsigned long long loop_sum_avx2(unsigned long long n) {
    return lanes_sum<Vector4>(n);
}

unsigned long long loop_sum(unsigned long long n) {
    return __builtin_cpu_supports("avx2") ? loop_sum_avx2(n) : loop_sum_portable(n);
}
#else
unsigned long long loop_sum(unsigned long long n) { return loop_sum_portable(n); }
#endif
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
    use_own_buffers();
    unsigned long long n, m;
    const auto fail_n = [] {
        fail(
            "n: expected an integer from 1 to %llu (the loop counter is 32 bits wide; a leading "
            "minus wraps modulo 2^64)",
            kLargestN);
    };
    constexpr const char* kM =
        "m: expected an integer from 0 to 18446744073709551615 (a leading minus wraps modulo 2^64)";
    if (!read_token(n) || n == 0 || n > kLargestN) fail_n();
    const bool n_runs_on = runs_on();
    if (!read_token(m)) {
        if (n_runs_on) fail_n();
        fail("%s", kM);
    }
    const unsigned long long q = m / n;
    const unsigned long long r = m % n;
    const unsigned long long S = loop_sum(n);
    const unsigned long long T = (n * (n + 1)) >> 1;
    const unsigned long long U = S + 16 * (n + 1) + 32 * T;
    unsigned long long R;
    // At r = 0 the general branch gives the same value (its last two terms are n(n+1) - r(r+1) =
    // 2T); both are kept as the formula is written.
    if (r == 0) {
        R = U + T * (10 - 2 * q);
    } else {
        R = U + T * (8 - 2 * q) + 2 * (r + 1) * (n - r) + (n - r) * (n - r - 1);
    }
    std::cout << R << '\n';
    finish_output();
    return 0;
}
