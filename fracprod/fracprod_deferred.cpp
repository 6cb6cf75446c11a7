// fracprod_deferred: reads n (unsigned 64-bit) and prints the product of (1 - 1/k^2) over
// k = 2 .. n+1 as p, a space and q in unsigned decimal, with no line end, reduced once at the end.
// Method: all numerators k^2 - 1 and all denominators k^2 multiplied modulo 2^64, then divided by
// their gcd unless one of them is 0.
// Time O(min(n, 34)), memory O(1).
// Widths: every value is unsigned 64-bit and wraps by definition.
// Tests: tests/fracprod_test.cpp (a factorial model of the wrapped products); and those of every
// program, from its rows in fracprod/problem.toml: tests/io_test.cpp, glued_bytes_test.cpp,
// malformed_test.cpp, limits_test.cpp and messages_test.cpp.
// Source: direct multiplication modulo 2^64, reduced by one gcd at the end.
// Status: verified by models (Tests), planted faults (tests/mutants/fracprod_deferred/) and
// fuzzing.
// Build: g++ -std=c++20 -O2 -o fracprod_deferred fracprod_deferred.cpp (C++20, this file alone).
//
// Both products are 0 from n = 34 on and 0 stays 0 under multiplication, so the loop stops as soon
// as both are 0; this also ends the loop for n = 2^64 - 1, where k <= n never fails.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <poll.h>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "fracprod_deferred";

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

unsigned long long gcd(unsigned long long a, unsigned long long b) {
    while (b != 0) {
        const unsigned long long t = a % b;
        a = b;
        b = t;
    }
    return a;
}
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
    unsigned long long n;
    if (!(std::cin >> n)) {
        check_read_error();
        fail(
            "n: expected an integer from 0 to 18446744073709551615 (a leading minus wraps modulo "
            "2^64)");
    }
    unsigned long long p = 1, q = 1;
    if (n != 0) {
        unsigned long long k = 1;
        do {
            ++k;
            p *= k * k - 1;
            q *= k * k;
        } while (k <= n && (p != 0 || q != 0));
        if (p != 0 && q != 0) {
            const unsigned long long g = gcd(p, q);
            p /= g;
            q /= g;
        }
    }
    std::cout << p << ' ' << q;
    finish_output();
    return 0;
}
