// trinomial: reads n and k (unsigned 32-bit) and prints the coefficient of x^k in (1 + x + x^2)^n
// modulo 1000000007 and a newline.
// Method: the sum over j of C(n, j) C(n - j, k - 2j), the binomials modulo a factored modulus m
// from a table of i! for i = 0 .. n, each split into its value part (coprime to m) and the
// exponent of each prime of m.
// Time O(n + min(k/2, n)) after a fixed trial-division factorisation of m; memory 8 bytes a table
// entry (n = 10^7: 80 MB).
// Widths: values, inverses and factors are below m < 2^32 and stored in 32 bits, and every
// product of two is formed in 64 bits; n + 1, 2j and the table index are 64-bit where they could
// pass 2^32.
// Tests: tests/trinomial_test.cpp (a direct expansion of the polynomial), tests/malformed_test.cpp,
// tests/io_test.cpp.
// Source: the binomial expansion of (1 + x + x^2)^n; binomials modulo a composite from
// factorials split into a unit part and prime exponents, extended Euclid, Barrett reduction.
// Status: verified by models (Tests), planted faults (tests/mutants/trinomial/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o trinomial trinomial.cpp (C++20, this file alone).
//
// Only the terms that can be nonzero are summed, and the table is built only when there is one.
// The table is built by interleaved prefix-product chains (build), products are reduced without
// a division (mul), and the table sits on huge pages where the system offers them (allocate).
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <utility>
#include <vector>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "trinomial";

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

// ---- block table: begin (the same in every solver that has it; tests/blocks_test.py keeps the copies identical) ----
// A table sized by the input is refused before it is touched when it is larger than what the
// machine can give: memory the system reports available plus free swap, and no more than what a
// cgroup memory limit leaves. Otherwise overcommit would grant it and the kernel's memory killer
// end the run while the table is filled. Figures that cannot be read do not limit anything.
unsigned long long read_number(const char* path, const char* key) {
    unsigned long long value = ~0ULL;
    if (std::FILE* f = std::fopen(path, "r")) {
        char text[256];
        const std::size_t key_length = std::strlen(key);
        while (std::fgets(text, sizeof text, f) != nullptr) {
            if (std::strncmp(text, key, key_length) != 0) continue;
            char* end = nullptr;
            const unsigned long long v = std::strtoull(text + key_length, &end, 10);
            if (end != text + key_length) value = v;
            break;
        }
        std::fclose(f);
    }
    return value;
}

// What a cgroup's limit leaves, for the limit and usage files of the cgroup the process is in.
unsigned long long cgroup_room(const char* root, const char* prefix, const char* limit_file, const char* usage_file) {
    char path[512] = "";
    if (std::FILE* f = std::fopen("/proc/self/cgroup", "r")) {
        char text[512];
        const std::size_t prefix_length = std::strlen(prefix);
        while (std::fgets(text, sizeof text, f) != nullptr) {
            const char* colon = std::strchr(text, ':');
            if (colon == nullptr || std::strncmp(colon + 1, prefix, prefix_length) != 0) continue;
            std::snprintf(path, sizeof path, "%s", colon + 1 + prefix_length);
            path[std::strcspn(path, "\n")] = '\0';
            break;
        }
        std::fclose(f);
    }
    unsigned long long room = ~0ULL;
    // The process's own cgroup where it is visible, otherwise the root of the mount (as in a
    // container with a cgroup name space).
    for (const char* dir : {static_cast<const char*>(path), ""}) {
        char limit_path[1024], usage_path[1024];
        std::snprintf(limit_path, sizeof limit_path, "%s%s/%s", root, dir, limit_file);
        std::snprintf(usage_path, sizeof usage_path, "%s%s/%s", root, dir, usage_file);
        const unsigned long long limit = read_number(limit_path, "");
        const unsigned long long usage = read_number(usage_path, "");
        if (limit != ~0ULL && usage != ~0ULL) room = std::min(room, limit > usage ? limit - usage : 0);
    }
    return room;
}

unsigned long long available_bytes() {
    unsigned long long bytes = ~0ULL;
    const unsigned long long available_kb = read_number("/proc/meminfo", "MemAvailable:");
    const unsigned long long swap_kb = read_number("/proc/meminfo", "SwapFree:");
    if (available_kb != ~0ULL && swap_kb != ~0ULL) bytes = (available_kb + swap_kb) * 1024;
    bytes = std::min(bytes, cgroup_room("/sys/fs/cgroup", "0::", "memory.max", "memory.current"));
    bytes = std::min(bytes, cgroup_room("/sys/fs/cgroup/memory", "memory:", "memory.limit_in_bytes", "memory.usage_in_bytes"));
    return bytes;
}

// Refuses a table of `bytes` bytes (`what` names it) that the machine cannot give.
void check_table(unsigned long long bytes, const char* what) {
    const unsigned long long available = available_bytes();
    if (bytes > available) fail("out of memory: %s needs %llu bytes, %llu are available", what, bytes, available);
}
// ---- block table: end ----
// ---- block token: begin (the same in every solver that reads several tokens through std::cin; tests/blocks_test.py keeps the copies identical) ----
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
bool runs_on() {
    const int next = std::cin.peek();
    return next != std::char_traits<char>::eof() && !std::isspace(next);
}
// ---- block token: end ----

// A test build sets another modulus, so that the branches only n >= a prime of it takes run at
// small n.
#ifndef TRINOMIAL_MODULUS
#define TRINOMIAL_MODULUS 1000000007
#endif
constexpr unsigned long long kModulus = TRINOMIAL_MODULUS;
// Table values and inverses are below m, and every factor of a product is below m or a number
// i <= n < 2^32: all fit 32 bits, and a product of two fits 64 bits.
static_assert(kModulus < (1ULL << 32));

unsigned long long m;
std::vector<unsigned long long> primes;

// Entry i of the factorial table: the value part of i! and its inverse modulo m. The exponent of
// a prime p in i! is not stored: it is floor(i/p) + floor(i/p^2) + ..., computed where it is
// needed (exponent below).
struct Entry {
    std::uint32_t value, inverse;
};
static_assert(sizeof(Entry) == 8);
Entry* facts;

unsigned long long reciprocal;  // floor((2^64 - 1) / m), set with m

// a b mod m for a b < 2^64 (every factor is below 2^32, see kModulus), without a division.
// Why one subtraction is enough: let x = a b and R = reciprocal, and write 2^64 - 1 = R m + s with
// 0 <= s < m. Then
//   x R / 2^64 = x (2^64 - 1 - s) / (m 2^64) = x / m - x (s + 1) / (m 2^64),
// where 0 <= x (s + 1) / (m 2^64) < 1, since x < 2^64 and s + 1 <= m. So x / m - 1 < x R / 2^64
// <= x / m, and q = floor(x R / 2^64) is floor(x / m) or floor(x / m) - 1. Hence r = x - q m is
// x mod m or x mod m + m: from 0 to 2m - 1 < 2^64 (no wrap), and one subtraction of m leaves
// x mod m.
unsigned long long mul(unsigned long long a, unsigned long long b) {
    __extension__ using u128 = unsigned __int128;
    const unsigned long long x = a * b;
    const unsigned long long q = static_cast<unsigned long long>((static_cast<u128>(x) * reciprocal) >> 64);
    const unsigned long long r = x - q * m;
    return r >= m ? r - m : r;
}

std::pair<long long, long long> gcd_ext(long long a, long long b) {
    if (a == 0) return {0, 1};
    const long long q = b / a;
    const long long r = b - q * a;
    const auto [x, y] = gcd_ext(r, a);
    return {y - q * x, x};
}

unsigned long long inv(unsigned long long a) {
    static const long long mm = static_cast<long long>(m);
    if (a == 0) return 0;
    const long long x = gcd_ext(static_cast<long long>(a), static_cast<long long>(m)).first;
    const long long t = x % mm;
    return static_cast<unsigned long long>((t + mm) % mm);
}

unsigned long long pow(unsigned long long x, unsigned long long e) {
    if (e == 0) return 1;
    if (e % 2 == 1) return pow(x, e - 1) * x % m;
    const unsigned long long t = pow(x, e / 2);
    return t * t % m;
}

// The exponent of the prime p in i!: how often p divides the numbers 1 .. i.
unsigned long long exponent(unsigned long long i, unsigned long long p) {
    unsigned long long e = 0;
    for (i /= p; i != 0; i /= p) e += i;
    return e;
}

// The inverses of the value parts of b! and (a - b)! are read from the table, where they were
// made by prefix products; they equal what inv returns for those values. A prime above a has
// exponent 0 in a!, b! and (a - b)!, and pow(x, 0) = 1 with v < m, so skipping it is exact.
unsigned long long c(unsigned a, unsigned b) {
    if (b > a) return 0;
    unsigned long long v = mul(mul(facts[a].value, facts[b].inverse), facts[a - b].inverse);
    for (const unsigned long long p : primes) {
        if (a < p) continue;
        const unsigned long long e = exponent(a, p) - exponent(b, p) - exponent(a - b, p);
        if (e != 0) v = v * pow(p, e) % m;
    }
    return v;
}

// i with every prime of m divided out.
unsigned long long strip(unsigned long long i) {
    for (const unsigned long long p : primes) {
        while (i % p == 0) i /= p;
    }
    return i;
}

// The first multiple of a prime of m in lo .. hi (hi + 1 when there is none) and the last (lo - 1
// when there is none).
unsigned long long first_multiple(unsigned long long lo, unsigned long long hi) {
    unsigned long long first = hi + 1;
    for (const unsigned long long p : primes) first = std::min(first, (lo + p - 1) / p * p);
    return std::min(first, hi + 1);
}

unsigned long long last_multiple(unsigned long long lo, unsigned long long hi) {
    unsigned long long last = lo - 1;
    for (const unsigned long long p : primes) {
        if (hi >= p) last = std::max(last, hi / p * p);
    }
    return std::max(last, lo - 1);
}

// ---- block hugepages: begin (the same in stickmax_table and trinomial; tests/blocks_test.py keeps the copies identical) ----
constexpr std::size_t kHugePage = std::size_t{1} << 21;

// Fresh pages for a table sized by the input, which lives as long as the mapping. Where the
// system offers huge pages the table asks for them: filling it then takes a few hundred page
// faults instead of one per 4 KiB. Only whole huge pages inside the table are asked for, so it
// takes no more memory than in ordinary pages; where the request is refused nothing changes.
// mapping and mapped are what to unmap.
void* map_table(std::size_t bytes, void*& mapping, std::size_t& mapped) {
    mapped = bytes + kHugePage;  // room to start the table on a huge-page boundary
    mapping = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) fail("out of memory: %zu bytes asked for", mapped);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(mapping);
    char* start = static_cast<char*>(mapping) + ((kHugePage - at % kHugePage) % kHugePage);
#ifdef MADV_HUGEPAGE
    if (bytes >= kHugePage) ::madvise(start, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
    return start;
}
// ---- block hugepages: end ----

// The table takes 8 (n + 1) bytes and lives to the end of the process.
void allocate(unsigned long long n) {
    const unsigned long long bytes = (n + 1) * sizeof(Entry);
    check_table(bytes, "the factorial table");
    void* mapping;
    std::size_t mapped;
    facts = static_cast<Entry*>(map_table(static_cast<std::size_t>(bytes), mapping, mapped));
}

// Fills entries 0 .. n. A prefix product is one chain of dependent multiplications, so the range
// 1 .. kChains len is cut into kChains blocks of len numbers whose chains run side by side.
// Upwards, each block's local prefix products W (from the block's start) go into the values. The
// last n mod kChains numbers follow the blocks in a single chain from F, the value part of
// (kChains len)!; the inverse of entry n's value is the one inv call, and the inverses run down
// from it, through the tail and then, block by block, from the inverse at each block's end (which
// the blocks' totals give). On the way down each block's values are fixed up by its factor F (the
// value part of the factorial before the block). Numbers that are multiples of a prime of m are
// stripped one at a time; the runs between them are plain products.
constexpr unsigned kChains = 4;

void build(unsigned long long n) {
    const unsigned long long len = n / kChains;
    const unsigned long long tail = kChains * len;  // the blocks cover 1 .. tail
    facts[0] = {1, 1};

    unsigned long long w[kChains];
    for (unsigned b = 0; b < kChains; ++b) w[b] = 1;
    for (unsigned long long t = 1; t <= len;) {
        unsigned long long stop = len + 1;  // the next t at which some block meets a multiple
        for (unsigned b = 0; b < kChains; ++b) stop = std::min(stop, first_multiple(b * len + t, b * len + len) - b * len);
        for (; t < stop; ++t) {
#pragma GCC unroll 4
            for (unsigned b = 0; b < kChains; ++b) {
                const unsigned long long i = b * len + t;
                w[b] = mul(w[b], i);
                facts[i].value = static_cast<std::uint32_t>(w[b]);
            }
        }
        if (t > len) break;
        for (unsigned b = 0; b < kChains; ++b) {
            const unsigned long long i = b * len + t;
            w[b] = mul(w[b], strip(i));
            facts[i].value = static_cast<std::uint32_t>(w[b]);
        }
        ++t;
    }
    unsigned long long F[kChains + 1];  // F[b]: the value part of (b len)!
    F[0] = 1;
    for (unsigned b = 0; b < kChains; ++b) F[b + 1] = mul(F[b], w[b]);

    unsigned long long v = F[kChains];
    for (unsigned long long i = tail + 1; i <= n; ++i) {
        v = mul(v, strip(i));
        facts[i].value = static_cast<std::uint32_t>(v);
    }
    unsigned long long u = inv(v);  // the inverse of the value part of n!
    for (unsigned long long i = n; i > tail; --i) {
        facts[i].inverse = static_cast<std::uint32_t>(u);
        u = mul(u, strip(i));
    }

    unsigned long long I[kChains];  // running down: the inverse of the value part of i!
    for (unsigned b = kChains; b-- > 0;) {
        I[b] = u;  // at the end of block b: the inverse of F[b + 1]
        u = mul(u, w[b]);
    }
    for (unsigned long long t = len; t >= 1;) {
        unsigned long long stop = 0;  // the next t (downwards) at which some block meets a multiple
        for (unsigned b = 0; b < kChains; ++b) {
            const unsigned long long last = last_multiple(b * len + 1, b * len + t);
            stop = std::max(stop, last - b * len);
        }
        for (; t > stop; --t) {
#pragma GCC unroll 4
            for (unsigned b = 0; b < kChains; ++b) {
                const unsigned long long i = b * len + t;
                facts[i].value = static_cast<std::uint32_t>(mul(F[b], facts[i].value));
                facts[i].inverse = static_cast<std::uint32_t>(I[b]);
                I[b] = mul(I[b], i);
            }
        }
        if (t == 0) break;
        for (unsigned b = 0; b < kChains; ++b) {
            const unsigned long long i = b * len + t;
            facts[i].value = static_cast<std::uint32_t>(mul(F[b], facts[i].value));
            facts[i].inverse = static_cast<std::uint32_t>(I[b]);
            I[b] = mul(I[b], strip(i));
        }
        --t;
    }
}
// ---- block io: begin (the same in every solver; tests/blocks_test.py keeps the copies identical) ----
// Standard input and output may be non-blocking (a parent, or another process sharing the open
// file, can set O_NONBLOCK): a read or write that would block waits in poll(2) until the
// descriptor is ready, and one that a signal interrupts is made again. Any other error is a failure.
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
    use_own_buffers();
    unsigned n, k;
    constexpr const char* kN = "n: expected an integer from 0 to 4294967295 (a leading minus wraps modulo 2^32)";
    if (!read_token(n)) fail("%s", kN);
    const bool n_runs_on = runs_on();
    constexpr const char* kK = "k: expected an integer from 0 to 4294967295 (a leading minus wraps modulo 2^32)";
    if (!read_token(k)) fail("%s", n_runs_on ? kN : kK);
    m = kModulus;
    reciprocal = ~0ULL / m;
    unsigned long long x = m;
    for (unsigned long long i = 2; i * i <= m && x > 1; ++i) {
        if (x % i == 0) {
            primes.push_back(i);
            while (x % i == 0) x /= i;
        }
    }
    if (x > 1) primes.push_back(x);

    // Terms with j > n have C(n, j) = 0, and terms with j < k - n have k - 2j > n - j, so
    // C(n - j, k - 2j) = 0: only j in lo .. hi can add anything (none when k > 2n).
    const unsigned long long lo = k > n ? static_cast<unsigned long long>(k) - n : 0;
    const unsigned long long hi = std::min<unsigned long long>(k / 2, n);
    unsigned long long sum = 0;
    if (lo <= hi) {
        allocate(n);
        build(n);
        for (unsigned long long j = lo; j <= hi; ++j) {
            const unsigned long long t1 = c(n, static_cast<unsigned>(j));
            const unsigned long long t2 = c(static_cast<unsigned>(n - j), static_cast<unsigned>(k - 2 * j));
            sum += mul(t1, t2);
            if (sum >= m) sum -= m;
        }
    }
    std::cout << sum << "\n";
    finish_output();
    return 0;
}
