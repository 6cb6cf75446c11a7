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
// Tests: tests/trinomial_test.cpp (a direct expansion of the polynomial, and builds with small
// moduli); and those of every program, from its rows in trinomial/problem.toml:
// tests/io_test.cpp, glued_bytes_test.cpp, malformed_test.cpp, limits_test.cpp,
// messages_test.cpp and memory_test.cpp.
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
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "trinomial";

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

// ---- block table: begin (a copy of blocks/table.inc, written by tools/blocks) ----
// Needs: <algorithm> <cerrno> <cstdio> <cstring> <fcntl.h> <sys/stat.h> <unistd.h>; blocks: common
// A table sized by the input is refused before it is touched when the machine cannot give it and
// what the process needs beside it (its page tables, 1/512 of it, and kProcessBytes for the rest).
// What the machine can give is the least of: the memory /proc/meminfo reports available plus free
// swap, and what each cgroup memory limit from the process's own cgroup up to the root of the
// mounted hierarchy leaves, its limit less the usage the kernel cannot reclaim (the usage less the
// inactive file cache). Otherwise overcommit would grant the table and the memory killer end the
// run while it is filled. A limit or MemAvailable that cannot be read, or does not read as one
// number, limits nothing; such a usage, cache or free swap figure counts as 0. Sums saturate. Only
// regular files are read, without waiting and only up to kReadBytes, so that no file can hold the
// check up, and one at a time, so that one free descriptor is enough. The figures are tested in
// tests/memory_test.cpp.
constexpr unsigned long long kNoLimit = ~0ULL;
constexpr unsigned long long kProcessBytes = 4ULL << 20;
// A larger usage or cache figure is not believed
constexpr unsigned long long kMostBytes = 1ULL << 62;
// A longer line is passed over
constexpr std::size_t kLineBytes = 4096;
// The most read of one file; the rest is not read
constexpr std::size_t kReadBytes = 1 << 20;

unsigned long long add_sat(unsigned long long a, unsigned long long b) {
    return a > kNoLimit - b ? kNoLimit : a + b;
}
unsigned long long sub_sat(unsigned long long a, unsigned long long b) { return a > b ? a - b : 0; }

// Calls line(text) for each line of the regular file at `path`, its line feed cut off; false when
// the file cannot be read.
template <typename F>
bool each_line(const char* path, F line) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char text[kLineBytes + 1];
    std::size_t held = 0, total = 0;
    bool too_long = false;  // the line being read did not fit
    while (ok && total < kReadBytes) {
        const ssize_t got =
            ::read(fd, text + held, std::min(kLineBytes - held, kReadBytes - total));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            if (ok && held > 0 && !too_long) {
                text[held] = '\0';
                line(text);
            }
            break;
        }
        total += static_cast<std::size_t>(got);
        std::size_t start = 0;
        for (std::size_t i = held; i < held + static_cast<std::size_t>(got); ++i) {
            if (text[i] != '\n') continue;
            text[i] = '\0';
            if (!too_long) line(text + start);
            too_long = false;
            start = i + 1;
        }
        held = held + static_cast<std::size_t>(got) - start;
        std::memmove(text, text + start, held);
        if (held == kLineBytes) {
            too_long = true;
            held = 0;
        }
    }
    ::close(fd);
    return ok;
}

// The decimal number at the start of s (after blanks) into v; the rest of s, or nullptr when there
// is no number or it does not fit 64 bits.
const char* number(const char* s, unsigned long long& v) {
    while (*s == ' ' || *s == '\t') ++s;
    if (*s < '0' || *s > '9') return nullptr;
    v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) {
        const unsigned digit = static_cast<unsigned>(*s - '0');
        if (v > (kNoLimit - digit) / 10) return nullptr;
        v = v * 10 + digit;
    }
    return s;
}

bool blank(const char* s) { return s[std::strspn(s, " \t")] == '\0'; }

// The one number a file holds (or "max", read as kNoLimit, where `max_allowed`); false when it
// holds anything else.
bool read_value(const char* path, bool max_allowed, unsigned long long& v) {
    int lines = 0;
    bool ok = false;
    const bool read = each_line(path, [&](const char* text) {
        if (++lines > 1) return;
        if (max_allowed && std::strcmp(text, "max") == 0) {
            v = kNoLimit;
            ok = true;
        } else {
            const char* rest = number(text, v);
            ok = rest != nullptr && blank(rest);
        }
    });
    return read && lines == 1 && ok;
}

// The figure after `key` in a file of "key value" lines (with "kB" after it, in KiB, where
// `in_kb`); false when the key is not there once or its value is not a number.
bool read_keyed(const char* path, const char* key, bool in_kb, unsigned long long& v) {
    const std::size_t key_length = std::strlen(key);
    int found = 0;
    bool ok = false;
    const bool read = each_line(path, [&](const char* text) {
        if (std::strncmp(text, key, key_length) != 0 ||
            (text[key_length] != ' ' && text[key_length] != '\t'))
            return;
        const char* rest = number(text + key_length, v);
        ++found;
        ok = rest != nullptr && (in_kb ? std::strcmp(rest, " kB") == 0 : blank(rest));
        if (ok && in_kb) v = v > kNoLimit / 1024 ? kNoLimit : v * 1024;
    });
    return read && found == 1 && ok;
}

// What the limit of the cgroup at `dir` leaves, its files named as in cgroup v2 (`v2`) or v1.
unsigned long long level_room(const char* dir, bool v2) {
    char path[kLineBytes + 64];
    const auto at = [&](const char* file) {
        std::snprintf(path, sizeof path, "%s/%s", dir, file);
        return path;
    };
    unsigned long long limit = kNoLimit, usage = 0, cache = 0, v;
    if (read_value(at(v2 ? "memory.max" : "memory.limit_in_bytes"), v2, v)) limit = v;
    if (!v2 && read_keyed(at("memory.stat"), "hierarchical_memory_limit", false, v))
        limit = std::min(limit, v);
    if (limit == kNoLimit) return kNoLimit;
    if (!read_value(at(v2 ? "memory.current" : "memory.usage_in_bytes"), false, usage) ||
        usage > kMostBytes)
        usage = 0;
    if (!read_keyed(at("memory.stat"), v2 ? "inactive_file" : "total_inactive_file", false,
                    cache) ||
        cache > kMostBytes)
        cache = 0;
    return sub_sat(limit, sub_sat(usage, cache));
}

// The least room the limits leave from the cgroup at `dir` up to the mount point, its first
// `top` characters.
unsigned long long path_room(char* dir, std::size_t top, bool v2) {
    unsigned long long room = kNoLimit;
    for (;;) {
        room = std::min(room, level_room(dir, v2));
        char* up = std::strrchr(dir + top, '/');
        if (up == nullptr) break;
        *up = '\0';
    }
    return room;
}

// Whether `item` is one of the comma-separated words of `list`.
bool listed(const char* list, const char* item) {
    const std::size_t length = std::strlen(item);
    for (const char* s = list;; ++s) {
        if (std::strncmp(s, item, length) == 0 && (s[length] == ',' || s[length] == '\0'))
            return true;
        s = std::strchr(s, ',');
        if (s == nullptr) return false;
    }
}

// Mountinfo writes a space, tab, line feed and backslash in a path as \ and three octal digits.
void unescape(char* s) {
    char* to = s;
    for (const char* from = s; *from != '\0'; ++to) {
        if (from[0] == '\\' && from[1] >= '0' && from[1] <= '3' && from[2] >= '0' &&
            from[2] <= '7' && from[3] >= '0' && from[3] <= '7') {
            *to = static_cast<char>((from[1] - '0') * 64 + (from[2] - '0') * 8 + (from[3] - '0'));
            from += 4;
        } else {
            *to = *from++;
        }
    }
    *to = '\0';
}

// The least room left by the limits of one hierarchy, cgroup v2 (`v2`) or v1's memory controller,
// for the process in the cgroup at `own`: the mount is found in /proc/self/mountinfo, or where
// that cannot be read, at the usual places. Mountinfo is read whole and closed before the first
// cgroup file is opened, so that the check needs only one free descriptor.
unsigned long long hierarchy_room(const char* own, bool v2) {
    // The hierarchy root and mount point of each of its mounts, as "root\0point\0": each pair is
    // shorter than its line, so all of them fit in what one file may give.
    static char mounts[kReadBytes];
    std::size_t used = 0;
    char dir[kLineBytes + 1];
    unsigned long long room = kNoLimit;
    // The directory of the cgroup `own` under a mount of hierarchy root `root` at `point`.
    const auto take = [&](const char* root, const char* point) {
        const std::size_t root_length = std::strcmp(root, "/") == 0 ? 0 : std::strlen(root);
        if (std::strncmp(own, root, root_length) != 0 ||
            (own[root_length] != '/' && own[root_length] != '\0'))
            return;
        const int length = std::snprintf(dir, sizeof dir, "%s%s", point, own + root_length);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof dir) return;
        std::size_t end = static_cast<std::size_t>(length);
        while (end > std::strlen(point) && dir[end - 1] == '/') dir[--end] = '\0';
        room = std::min(room, path_room(dir, std::strlen(point), v2));
    };
    const bool read = each_line("/proc/self/mountinfo", [&](const char* line) {
        // id parent major:minor root mount-point options [optional fields] - type source options
        char text[kLineBytes + 1];
        std::snprintf(text, sizeof text, "%s", line);
        char* field[16];
        int count = 0, dash = -1;
        for (char* s = std::strtok(text, " "); s != nullptr && count < 16;
             s = std::strtok(nullptr, " ")) {
            if (dash < 0 && count >= 6 && std::strcmp(s, "-") == 0) dash = count;
            field[count++] = s;
        }
        if (dash < 0 || count < dash + 4) return;
        const char* type = field[dash + 1];
        if (v2 ? std::strcmp(type, "cgroup2") != 0
               : std::strcmp(type, "cgroup") != 0 || !listed(field[dash + 3], "memory"))
            return;
        unescape(field[3]);
        unescape(field[4]);
        const std::size_t root = std::strlen(field[3]) + 1, point = std::strlen(field[4]) + 1;
        if (root + point > sizeof mounts - used) return;
        std::memcpy(mounts + used, field[3], root);
        std::memcpy(mounts + used + root, field[4], point);
        used += root + point;
    });
    for (std::size_t at = 0; at < used;) {
        const char* root = mounts + at;
        const char* point = root + std::strlen(root) + 1;
        take(root, point);
        at = static_cast<std::size_t>(point - mounts) + std::strlen(point) + 1;
    }
    if (!read) {
        if (v2) {
            take("/", "/sys/fs/cgroup");
            take("/", "/sys/fs/cgroup/unified");
        } else {
            take("/", "/sys/fs/cgroup/memory");
        }
    }
    return room;
}

unsigned long long available_bytes() {
    unsigned long long bytes = kNoLimit, available, swap;
    if (read_keyed("/proc/meminfo", "MemAvailable:", true, available)) {
        bytes = available;
        if (read_keyed("/proc/meminfo", "SwapFree:", true, swap)) bytes = add_sat(bytes, swap);
    }
    // The process's cgroup in each hierarchy: "0::<path>" for v2, "<id>:<controllers>:<path>"
    // with memory among the controllers for v1.
    char v2_path[kLineBytes + 1] = "", v1_path[kLineBytes + 1] = "";
    each_line("/proc/self/cgroup", [&](const char* line) {
        const char* controllers = std::strchr(line, ':');
        const char* path = controllers == nullptr ? nullptr : std::strchr(controllers + 1, ':');
        if (path == nullptr || path[1] != '/') return;
        if (std::strncmp(line, "0::", 3) == 0) {
            std::snprintf(v2_path, sizeof v2_path, "%s", path + 1);
        } else {
            char list[kLineBytes + 1];
            std::snprintf(list, sizeof list, "%.*s", static_cast<int>(path - controllers - 1),
                          controllers + 1);
            if (listed(list, "memory")) std::snprintf(v1_path, sizeof v1_path, "%s", path + 1);
        }
    });
    if (v2_path[0] != '\0') bytes = std::min(bytes, hierarchy_room(v2_path, true));
    if (v1_path[0] != '\0') bytes = std::min(bytes, hierarchy_room(v1_path, false));
    return bytes;
}

// Refuses a table of `bytes` bytes (`what` names it) that the machine cannot give; the figure
// said to be available is what is left for the table once the process has its own share.
void check_table(unsigned long long bytes, const char* what) {
    const unsigned long long machine = available_bytes();
    if (machine == kNoLimit) return;
    const unsigned long long available = sub_sat(machine, add_sat(bytes / 512, kProcessBytes));
    if (bytes > available)
        fail("out of memory: %s needs %llu bytes, %llu are available", what, bytes, available);
}
// ---- block table: end ----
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
    const unsigned long long q =
        static_cast<unsigned long long>((static_cast<u128>(x) * reciprocal) >> 64);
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

// ---- block hugepages: begin (a copy of blocks/hugepages.inc, written by tools/blocks) ----
// Needs: <cstdint> <sys/mman.h>; blocks: common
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
        for (unsigned b = 0; b < kChains; ++b)
            stop = std::min(stop, first_multiple(b * len + t, b * len + len) - b * len);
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
    unsigned n, k;
    constexpr const char* kN =
        "n: expected an integer from 0 to 4294967295 (a leading minus wraps modulo 2^32)";
    if (!read_token(n)) fail("%s", kN);
    const bool n_runs_on = runs_on();
    constexpr const char* kK =
        "k: expected an integer from 0 to 4294967295 (a leading minus wraps modulo 2^32)";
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
            const unsigned long long t2 =
                c(static_cast<unsigned>(n - j), static_cast<unsigned>(k - 2 * j));
            sum += mul(t1, t2);
            if (sum >= m) sum -= m;
        }
    }
    std::cout << sum << "\n";
    finish_output();
    return 0;
}
