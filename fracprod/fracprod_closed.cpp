// fracprod_closed: reads n (signed 64-bit) and prints the product of (1 - 1/k^2) over
// k = 2 .. n+1 in lowest terms: p, a space and q, with no line end.
// Method: the closed form (n+2) / (2(n+1)), reduced by its one common factor 2 when n is even.
// Time O(1), memory O(1).
// Widths: n+2, n+1 and 2(n+1) wrap modulo 2^64 and are read as signed again; the wrap is done in
// unsigned arithmetic, so no n reaches undefined behaviour. The halving of an even n+2 is exact.
// Tests: tests/fracprod_test.cpp (an exact product by prime exponents and the other two solvers),
// tests/malformed_test.cpp, tests/io_test.cpp.
// Source: the telescoping product (1 - 1/k^2) = (k - 1)(k + 1) / k^2.
// Status: verified by models (Tests), planted faults (tests/mutants/fracprod_closed/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o fracprod_closed fracprod_closed.cpp (C++20, this file alone).
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "fracprod_closed";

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
    long long n;
    if (!(std::cin >> n)) {
        check_read_error();
        fail("n: expected an integer from -9223372036854775808 to 9223372036854775807");
    }
    const unsigned long long un = static_cast<unsigned long long>(n);
    const long long s = static_cast<long long>(un + 2);
    const long long r = static_cast<long long>(un + 1);
    if (s & 1) {
        std::cout << s << ' ' << static_cast<long long>(2 * static_cast<unsigned long long>(r));
    } else {
        std::cout << s / 2 << ' ' << r;  // exact, keeps the sign: -2^63 halves to -2^62
    }
    finish_output();
    return 0;
}
