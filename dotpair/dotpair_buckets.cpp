// dotpair_buckets: reads n, K and n records (a, b) of components from 0 to 2^31 - 1 and prints two
// 1-based record numbers "i j" and a line feed with a_i a_j + b_i b_j = K exactly, or nothing.
// Method: records filed in buckets by their residues modulo 449; each record, in input order,
// tests exactly only the buckets whose residues complete K modulo 449, from its own residue up.
// Time O(449 n + exact tests), O(n^2) when residues collide; memory 8 to 16 bytes a record while
// reading and 24 more for the buckets (6 to 8 MB for 2*10^5 records) plus 1.8 MB of static tables.
// Widths: components below 2^31, so a_i a_j + b_i b_j < 2^63 and the exact test cannot wrap; a
// negative K has no pair and is answered at once, so the row values K - p k cannot wrap either.
// Tests: tests/dotpair_test.cpp (against the scan and brute-force models of both selection
// rules); and those of every program, from its rows in dotpair/problem.toml: tests/io_test.cpp,
// glued_bytes_test.cpp, malformed_test.cpp, limits_test.cpp, messages_test.cpp and
// memory_test.cpp.
// Source: hashing by residues modulo a prime (bucketing), inverses by Fermat's little
// theorem, and an exact test of each candidate.
// Status: verified by models (Tests), planted faults (tests/mutants/dotpair_buckets/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o dotpair_buckets dotpair_buckets.cpp (C++20, this file alone).
//
// For a record with residues (p, q), q != 0, the row (p, q) of the residue table names for every
// first-component residue k the second-component residue a partner needs, so only the buckets
// (k, row[k]) for k = p .. 448 can hold a partner; for q = 0, the buckets of k with p k = K
// (mod 449). The records are searched in chunks of 1024 with the residue k as the outer loop, so
// that only the chunk's rows are computed and each step reads one short stretch of the buckets;
// the loops over the chunk and over long buckets are vectorized, with AVX2 chosen at run time.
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
#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr const char* kProgram = "dotpair_buckets";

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

constexpr int kPrime = 449;
constexpr int kMaxRecords = 1073741823;
static_assert(2 * (0x7fffffffull * 0x7fffffffull) < 1ull << 63, "the exact test cannot wrap");

// iv[x] = x^-1 mod 449 for x = 1 .. 448. The table has 500 entries like the bucket rows of the
// data model; those from 449 on stay 0.
int iv[500];

// The buckets, each listing its records in input order: prs[r][s] holds the records with
// a = r, b = s (mod 449) and qs[r] those with a = r (mod 449). They are stored packed, bucket after
// bucket: bucket [r][s] is prs[prs_at[r * 449 + s]] .. prs[prs_at[r * 449 + s + 1] - 1], and
// beside every record index lie the record's components, so that a bucket is tested
// from contiguous memory. prs_a and prs_b end with two spare entries: the first two places of any
// bucket can be read.
std::vector<int> prs, qs;
std::vector<std::uint32_t> prs_a, prs_b, qs_a, qs_b;
int prs_at[kPrime * kPrime + 1], qs_at[kPrime + 1];

// The records are searched in chunks of this many. gt holds the rows of the residue table that the
// records of the current chunk read, by k and then by slot: gt[k][s] = ((K - p k) q^-1) mod 449
// for the record in slot s, with residues (p, q) and q != 0. So a run computes only what its
// records need, 449 steps a record, and reading by k keeps the search in cache (see search).
constexpr int kSearchChunk = 1024;
std::int16_t gt[kPrime][kSearchChunk];
static_assert(kPrime <= INT16_MAX, "residues fit the table's entries");

// Loops over the slots of a chunk run in whole groups of this many, so that the compiler
// vectorizes them.
constexpr int kSlotGroup = 16;
static_assert(kSearchChunk % kSlotGroup == 0, "the last group of slots lies inside the chunk");

// The records of the chunk: those with q != 0 in slots ordered by p (slots_upto[k] of them have
// p <= k), with their record index and components; those with q = 0 apart, in input order.
int slot_record[kSearchChunk], slots_upto[kPrime], zero_record[kSearchChunk], zero_p[kSearchChunk];
std::uint32_t slot_a[kSearchChunk], slot_b[kSearchChunk];

// Per slot: the running residue of its row and its step (see build_rows); whether its bucket needs
// an exact look; the slots that do.
int row_at[kSearchChunk], row_step[kSearchChunk];
std::int16_t needs_look[kSearchChunk];
int look_slots[kSearchChunk];

int mul(int a, int b, int m) { return static_cast<int>(static_cast<long long>(a) * b % m); }

int pw(int a, int e, int m) {
    int r = 1;
    while (e != 0) {
        if (e % 2 == 1) {
            r = mul(r, a, m);
            --e;
        } else {
            a = mul(a, a, m);
            e /= 2;
        }
    }
    return r;
}

int inv(int a, int p) { return pw(a, p - 2, p); }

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

// Whether (a, b) completes ai a + bi b = K. Components lie below 2^31, so the exact sum is below
// 2^63 and this unsigned test equals the signed one (K is not negative here).
inline bool completes(std::uint32_t a, std::uint32_t b, std::uint32_t ai, std::uint32_t bi,
                      std::uint64_t k) {
    return static_cast<std::uint64_t>(ai) * a + static_cast<std::uint64_t>(bi) * b == k;
}

// The first position in [from, to) whose record completes the pair, or to. Blocks of partners
// have no early exit, so the compiler vectorizes them; the clones pick AVX2 at run time where the
// processor has it. A block with a hit is searched again one by one, for the first.
__attribute__((target_clones("avx2", "default"))) int first_hit(const std::uint32_t* ca,
                                                                const std::uint32_t* cb, int from,
                                                                int to, std::uint32_t ai,
                                                                std::uint32_t bi, std::uint64_t k) {
    constexpr int kPartnerBlock = 32;
    int j = from;
    for (; j + kPartnerBlock <= to; j += kPartnerBlock) {
        std::uint64_t hit = 0;
        for (int b = 0; b < kPartnerBlock; ++b)
            hit |= completes(ca[j + b], cb[j + b], ai, bi, k) ? ~0ull : 0ull;
        if (hit) break;
    }
    while (j < to && !completes(ca[j], cb[j], ai, bi, k)) ++j;
    return j;
}

// The same, testing short buckets, the common kind, in place.
int scan(const std::uint32_t* ca, const std::uint32_t* cb, int from, int to, std::uint32_t ai,
         std::uint32_t bi, std::uint64_t k) {
    constexpr int kLongBucket = 16;
    if (to - from >= kLongBucket) return first_hit(ca, cb, from, to, ai, bi, k);
    int j = from;
    while (j < to && !completes(ca[j], cb[j], ai, bi, k)) ++j;
    return j;
}

// Files every record in its buckets: counts per bucket, then the records in input order.
void file_buckets(const std::vector<int>& a, const std::vector<int>& b) {
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        ++prs_at[a[i] % kPrime * kPrime + b[i] % kPrime + 1];
        ++qs_at[a[i] % kPrime + 1];
    }
    for (int r = 0; r < kPrime * kPrime; ++r) prs_at[r + 1] += prs_at[r];
    for (int r = 0; r < kPrime; ++r) qs_at[r + 1] += qs_at[r];
    prs.resize(n);
    prs_a.resize(n + 2);
    prs_b.resize(n + 2);
    qs.resize(n);
    qs_a.resize(n);
    qs_b.resize(n);
    std::vector<int> pfill(prs_at, prs_at + kPrime * kPrime), qfill(qs_at, qs_at + kPrime);
    for (std::size_t i = 0; i < n; ++i) {
        const auto ai = static_cast<std::uint32_t>(a[i]), bi = static_cast<std::uint32_t>(b[i]);
        const auto at = static_cast<std::size_t>(
            pfill[static_cast<std::size_t>(a[i] % kPrime * kPrime + b[i] % kPrime)]++);
        prs[at] = static_cast<int>(i);
        prs_a[at] = ai;
        prs_b[at] = bi;
        const auto qat = static_cast<std::size_t>(qfill[static_cast<std::size_t>(a[i] % kPrime)]++);
        qs[qat] = static_cast<int>(i);
        qs_a[qat] = ai;
        qs_b[qat] = bi;
    }
}

// Fills gt for slots 0 .. slots - 1. Entry k of row (p, q) comes from v = K - p k, which cannot
// wrap (0 <= K, so v >= -448 * 448), as ((v rem 449) iv[q]) rem 449 made non-negative: that is
// (v mod 449) iv[q] mod 449, so a row starts at (K mod 449) iv[q] and steps by subtracting p iv[q]
// modulo 449. The rows are filled k by k, side by side.
__attribute__((target_clones("avx2", "default"))) void build_rows(long long K, int slots) {
    const int kres = static_cast<int>(K % kPrime);
    for (int s = 0; s < slots; ++s) {
        const int p = static_cast<int>(slot_a[s] % kPrime),
                  q = static_cast<int>(slot_b[s] % kPrime);
        row_at[s] = mul(kres, iv[q], kPrime);
        row_step[s] = mul(p, iv[q], kPrime);
    }
    for (int k = 0; k < kPrime; ++k) {
        // The slots past the last record compute values that nobody reads.
        for (int s0 = 0; s0 < slots; s0 += kSlotGroup) {
            for (int s = s0; s < s0 + kSlotGroup; ++s) {
                int m = row_at[s];
                gt[k][s] = static_cast<std::int16_t>(m);
                m -= row_step[s];
                row_at[s] = m < 0 ? m + kPrime : m;
            }
        }
    }
}

// needs_look[s] for the slots 0 .. slots - 1 at step k: whether the bucket (k, gt[k][s]) may
// complete the pair of slot s, that is a hit in its first two places or more than two records
// (most hold at most two). No branch, so the compiler vectorizes it; the slots past the last one
// in their group read valid places too.
__attribute__((target_clones("avx512f", "avx2", "default"))) void mark(int k, int slots,
                                                                       std::uint64_t kk) {
    const int* at = prs_at + k * kPrime;
    const std::uint32_t *pa = prs_a.data(), *pb = prs_b.data();
    for (int s0 = 0; s0 < slots; s0 += kSlotGroup) {
        for (int s = s0; s < s0 + kSlotGroup; ++s) {
            const int lo = at[gt[k][s]], hi = at[gt[k][s] + 1];
            const std::uint32_t ai = slot_a[s], bi = slot_b[s];
            const bool h0 = completes(pa[lo], pb[lo], ai, bi, kk) & (lo < hi);
            const bool h1 = completes(pa[lo + 1], pb[lo + 1], ai, bi, kk) & (lo + 1 < hi);
            needs_look[s] = static_cast<std::int16_t>(h0 | h1 | (hi - lo > 2));
        }
    }
}

// Searches records c0 .. c1 - 1 and prints the pair of the first one with a hit, if any. Record i
// meets its buckets in increasing k, and its first hit is the first partner in the first bucket
// that holds one. Here k is the outer loop: one step of k reads the buckets of first-component
// residue k, a short stretch, for all records of the chunk at once. Each record still meets its
// buckets in increasing k, so the first time it hits is its first hit; best is the first record
// with a hit so far, and only a hit of an earlier record replaces it.
bool search(const std::vector<int>& a, const std::vector<int>& b, long long K, int c0, int c1) {
    const auto kk = static_cast<std::uint64_t>(K);
    const int kres = static_cast<int>(K % kPrime);
    int count[kPrime + 1] = {}, zn = 0;
    for (int i = c0; i < c1; ++i) {
        if (b[static_cast<std::size_t>(i)] % kPrime != 0)
            ++count[a[static_cast<std::size_t>(i)] % kPrime + 1];
    }
    for (int p = 0; p < kPrime; ++p) count[p + 1] += count[p];
    for (int p = 0; p < kPrime; ++p) slots_upto[p] = count[p + 1];
    for (int i = c0; i < c1; ++i) {
        const int ai = a[static_cast<std::size_t>(i)], bi = b[static_cast<std::size_t>(i)];
        if (bi % kPrime == 0) {
            zero_record[zn] = i;
            zero_p[zn++] = ai % kPrime;
            continue;
        }
        const int s = count[ai % kPrime]++;
        slot_record[s] = i;
        slot_a[s] = static_cast<std::uint32_t>(ai);
        slot_b[s] = static_cast<std::uint32_t>(bi);
    }
    build_rows(K, slots_upto[kPrime - 1]);

    int best = c1, partner = 0;
    for (int k = 0; k < kPrime; ++k) {
        mark(k, slots_upto[k], kk);
        int nl = 0;
        for (int s = 0; s < slots_upto[k]; ++s) {
            look_slots[nl] = s;
            nl += needs_look[s];
        }
        const int* at = prs_at + k * kPrime;
        for (int l = 0; l < nl; ++l) {
            const int s = look_slots[l];
            if (slot_record[s] >= best) continue;
            const int lo = at[gt[k][s]], hi = at[gt[k][s] + 1];
            const int j = scan(prs_a.data(), prs_b.data(), lo, hi, slot_a[s], slot_b[s], kk);
            if (j < hi) {
                best = slot_record[s];
                partner = prs[static_cast<std::size_t>(j)];
            }
        }
        for (int z = 0; z < zn; ++z) {
            // With b = 0 (mod 449) the sum is p k (mod 449) whatever the partner's b.
            if (zero_p[z] > k || zero_p[z] * k % kPrime != kres || zero_record[z] >= best) continue;
            const auto i = static_cast<std::size_t>(zero_record[z]);
            const int j =
                scan(qs_a.data(), qs_b.data(), qs_at[k], qs_at[k + 1],
                     static_cast<std::uint32_t>(a[i]), static_cast<std::uint32_t>(b[i]), kk);
            if (j < qs_at[k + 1]) {
                best = zero_record[z];
                partner = qs[static_cast<std::size_t>(j)];
            }
        }
    }
    if (best == c1) return false;
    std::cout << best + 1 << ' ' << partner + 1 << '\n';
    return true;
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
    // Stream set-up that the programs' contract fixes and no output shows: apart from C stdio,
    std::ios::sync_with_stdio(false);
    // and input untied, so no read flushes output first (every token is read before any output).
    std::cin.tie(nullptr);
    use_own_buffers();

    int n;
    long long K;
    const auto fail_n = [] {
        fail(
            "n: expected an integer from 0 to %d (the component arrays hold at most 2^30 - 1 "
            "records)",
            kMaxRecords);
    };
    constexpr const char* kK =
        "K: expected an integer from -9223372036854775808 to 9223372036854775807";
    if (!read_token(n) || n < 0 || n > kMaxRecords) fail_n();
    if (bool n_runs_on = runs_on(); !read_token(K)) {
        if (n_runs_on) fail_n();
        fail("%s", kK);
    }
    bool runs_on_before = n > 0 && runs_on();  // whether the token before the next record did
    // Storage grows with the records read, so a count the input does not back costs nothing.
    std::vector<int> a, b;
    a.reserve(static_cast<std::size_t>(std::min(n, 1 << 16)));
    b.reserve(a.capacity());
    for (int i = 0; i < n; ++i) {
        int ai, bi;
        const bool read = read_token(ai);
        if (!read && runs_on_before && i == 0) fail("%s", kK);
        if (!read && runs_on_before)
            fail("record %d of %d: expected two integers from 0 to 2147483647", i, n);
        if (!read || !read_token(bi) || ai < 0 || bi < 0) {
            fail("record %d of %d: expected two integers from 0 to 2147483647", i + 1, n);
        }
        runs_on_before = i + 1 < n && runs_on();
        a.push_back(ai);
        b.push_back(bi);
    }
    // No sum of products of non-negative components is negative.
    if (K < 0) return 0;

    check_table((6ull * static_cast<unsigned>(n) + 4) * sizeof(std::uint32_t), "the bucket table");
    file_buckets(a, b);
    for (int x = 0; x < kPrime; ++x) iv[x] = inv(x, kPrime);
    for (int c0 = 0; c0 < n; c0 += kSearchChunk) {
        if (search(a, b, K, c0, std::min(n, c0 + kSearchChunk))) break;
    }
    finish_output();
    return 0;
}
