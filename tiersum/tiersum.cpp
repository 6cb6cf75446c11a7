// tiersum: reads n and m (unsigned 64-bit) and prints
//   S + 16(n+1) + 32T + T(10 - 2q)                                    when r = 0,
//   S + 16(n+1) + 32T + T(8 - 2q) + 2(r+1)(n-r) + (n-r)(n-r-1)        otherwise,
// with S = sum of 25i(n+1-i) over i = 1 .. n (one pass per i), T = n(n+1)/2 (product wrapped, then halved),
// q = m div n, r = m mod n, all modulo 2^64, and a line feed. Time O(n), memory O(1).
// The loop counter is 32 bits wide, so n is limited to 1 .. 2^32 - 2.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "tiersum";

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

constexpr unsigned long long kLargestN = 4294967294;  // 2^32 - 2: the 32-bit counter still passes it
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
    unsigned long long n, m;
    if (!(std::cin >> n) || n == 0 || n > kLargestN) {
        check_read_error();
        fail("n: expected an integer from 1 to 4294967294");
    }
    if (!(std::cin >> m)) {
        check_read_error();
        fail("m: expected an integer from 0 to 18446744073709551615");
    }
    const unsigned long long q = m / n;
    const unsigned long long r = m % n;
    // The term 25i(n+1-i) is kept incrementally: from i to i+1 it grows by 25(n-2i), which itself
    // drops by 50 a pass. These are identities of the ring of integers modulo 2^64, so every pass
    // adds exactly the wrapped product, with additions only.
    unsigned long long S = 0;
    unsigned long long term = 25 * n;       // i = 1
    unsigned long long step = 25 * (n - 2); // term(i+1) - term(i) at i = 1
#pragma GCC unroll 4
    for (std::uint32_t i = 1; static_cast<unsigned long long>(i) <= n; ++i) {
        S += term;
        term += step;
        step -= 50;
    }
    const unsigned long long T = (n * (n + 1)) >> 1;
    const unsigned long long U = S + 16 * (n + 1) + 32 * T;
    unsigned long long R;
    // At r = 0 the general branch gives the same value (its last two terms are n(n+1) - r(r+1) = 2T);
    // both are kept as the formula is written.
    if (r == 0) {
        R = U + T * (10 - 2 * q);
    } else {
        R = U + T * (8 - 2 * q) + 2 * (r + 1) * (n - r) + (n - r) * (n - r - 1);
    }
    std::cout << R << '\n';
    finish_output();
    return 0;
}
