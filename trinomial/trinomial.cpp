// trinomial: reads n and k (unsigned 32-bit) and prints the coefficient of x^k in (1 + x + x^2)^n
// modulo 1000000007 and a newline: the sum over j of C(n, j) C(n - j, k - 2j). The binomials are
// taken modulo a factored modulus m from a table of i! for i = 0 .. n, each split into its value
// part (the product of 1 .. i with every prime of m divided out, coprime to m) and the exponent of
// each prime of m.
// Only the terms that can be nonzero are summed, and the table is built only when there is one.
// Time O(n + min(k/2, n)) after a fixed trial-division factorisation of m; memory
// 4 (2 + number of primes) bytes per table entry, 12 for the prime 1000000007.
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <utility>
#include <vector>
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

unsigned long long m;
std::vector<unsigned long long> primes;
// Entry i of the factorial table is facts[i * stride ...]: the value part of i!, its inverse modulo
// m, then the exponent counter of each element of primes. Values are below m < 2^32 and the exponent
// of a prime in i! is below i < 2^32, so every field fits in 32 bits.
std::size_t stride;
std::unique_ptr<std::uint32_t[]> facts;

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

const std::uint32_t* entry(unsigned i) { return facts.get() + static_cast<std::size_t>(i) * stride; }

// The inverses of the value parts of b! and (a - b)! are read from the table, where they were
// made by prefix products; they equal what inv returns for those values.
unsigned long long c(unsigned a, unsigned b) {
    if (b > a) return 0;
    const std::uint32_t* ea = entry(a);
    const std::uint32_t* eb = entry(b);
    const std::uint32_t* ed = entry(a - b);
    unsigned long long v = ea[0];
    v = v * eb[1] % m;
    v = v * ed[1] % m;
    for (std::size_t j = 0; j < primes.size(); ++j) {
        const unsigned long long e = static_cast<unsigned long long>(ea[2 + j]) - eb[2 + j] - ed[2 + j];
        if (e != 0) v = v * pow(primes[j], e) % m;  // pow(x, 0) = 1 and v < m: skipping is exact
    }
    return v;
}

// Fills entries 0 .. n: value parts and exponents upwards, then the inverse of entry n's value part
// by inv and the others downwards, since inverse(i - 1) = inverse(i) times the value part of i.
// Each prime's next multiple is tracked, so the divisibility tests cost no division.
void build(unsigned long long n) {
    const std::size_t P = primes.size();
    std::uint32_t* t = facts.get();
    t[0] = 1;
    for (std::size_t j = 0; j < P; ++j) t[2 + j] = 0;
    std::vector<unsigned long long> next(primes);
    for (unsigned long long i = 1; i <= n; ++i) {
        const std::uint32_t* last = t + (i - 1) * stride;
        std::uint32_t* now = t + i * stride;
        unsigned long long x = i;
        for (std::size_t j = 0; j < P; ++j) {
            now[2 + j] = last[2 + j];
            if (i == next[j]) {
                next[j] += primes[j];
                do {
                    ++now[2 + j];
                    x /= primes[j];
                } while (x % primes[j] == 0);
            }
        }
        now[0] = static_cast<std::uint32_t>(last[0] * x % m);
    }
    std::vector<unsigned long long> below(P);  // each prime's largest multiple <= i
    for (std::size_t j = 0; j < P; ++j) below[j] = n / primes[j] * primes[j];
    t[n * stride + 1] = static_cast<std::uint32_t>(inv(t[n * stride]));
    for (unsigned long long i = n; i >= 1; --i) {
        unsigned long long x = i;
        for (std::size_t j = 0; j < P; ++j) {
            if (i == below[j]) {
                below[j] -= primes[j];
                do x /= primes[j];
                while (x % primes[j] == 0);
            }
        }
        t[(i - 1) * stride + 1] = static_cast<std::uint32_t>(t[i * stride + 1] * x % m);
    }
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
    unsigned n, k;
    if (!(std::cin >> n)) {
        check_read_error();
        fail("n: expected an integer from 0 to 4294967295");
    }
    if (!(std::cin >> k)) {
        check_read_error();
        fail("k: expected an integer from 0 to 4294967295");
    }
    m = 1000000007;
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
        stride = 2 + primes.size();
        const std::size_t cells = (static_cast<std::size_t>(n) + 1) * stride;
        check_table(cells * sizeof(std::uint32_t), "the factorial table");
        facts.reset(new std::uint32_t[cells]);
        build(n);
        for (unsigned long long j = lo; j <= hi; ++j) {
            const unsigned long long t1 = c(n, static_cast<unsigned>(j));
            const unsigned long long t2 = c(static_cast<unsigned>(n - j), static_cast<unsigned>(k - 2 * j));
            sum = (sum + t1 * t2 % m) % m;
        }
    }
    std::cout << sum << "\n";
    finish_output();
    return 0;
}
