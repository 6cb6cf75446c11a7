// stickmax_table: reads N, M and M allowed digits; prints the largest number whose digits are all
// allowed and whose stick costs add up to exactly N (no leading zero; 0 itself for N = 6), or -1
// when there is none, then a line feed and a flush.
// Method: a length table len[s], the greatest count of allowed digits costing exactly s (negative
// when none), then a greedy choice from the most significant digit.
// Time O(N) for the table plus O(answer length) for the choice; memory 4(N + 1) bytes (400 MB for
// N = 10^8).
// Widths: entries are 32-bit; a digit count is at most N / 2 < 2^29, and an unreachable entry
// starts at -1000001000 and rises by at most one per digit, so it stays negative (asserted below).
// Tests: tests/stickdigits_test.cpp (against the layered solver and brute-force models), and
// tests/large_test.cpp at the top of the range; and those of every program, from its rows in
// stickdigits/problem.toml: tests/io_test.cpp, glued_bytes_test.cpp, malformed_test.cpp,
// limits_test.cpp, messages_test.cpp and memory_test.cpp.
// Source: dynamic programming over the stick budget (an unbounded knapsack that
// maximises the digit count), then the greedy reconstruction of the largest number.
// Status: verified by models (Tests), planted faults (tests/mutants/stickmax_table/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o stickmax_table stickmax_table.cpp (C++20, this file alone).
//
// The table step keeps the last seven entries in registers. The table lives in huge pages where
// the system offers them, so that filling it costs few page faults. Once the remainder is the
// cheapest cost times its digit count, the rest of the answer is one digit repeated, written in
// blocks without reading the table again.
#include <algorithm>
#include <cctype>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <new>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "stickmax_table";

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
constexpr int kUnreached = -1000001000;
// 2^30 - 1 entries of 4 bytes
constexpr int kMaxEntries = 1073741823;
// An unreachable entry rises by at most one per digit of a chain, and a chain within N sticks has
// at most N / 2 digits: it stays negative.
static_assert(kUnreached + kMaxEntries / 2 < 0);

// Entry s of the length table from the ring r, where r[t % 7] holds entry t for the seven entries
// before s and s % 7 == Phase. The costs are taken from the greatest down: the term of the least
// cost is the entry written most recently, and taking it last keeps the chain from entry to entry
// short.
template <unsigned Mask, int Phase>
[[gnu::always_inline]] inline int next_entry(const int (&r)[7]) {
    static_assert(Mask < 1u << 8, "costs are 2 .. 7: each term lies within the seven entries");
    if constexpr (Mask == 0) {
        return kUnreached;
    } else {
        constexpr int kMost = 31 - std::countl_zero(Mask);
        int m = r[(Phase - kMost + 14) % 7];
        [&]<int... C>(std::integer_sequence<int, C...>) {
            ((C < kMost && (Mask >> C & 1) != 0 ? (void)(m = std::max(m, r[(Phase - C + 14) % 7]))
                                                : (void)0),
             ...);
        }
        (std::integer_sequence<int, 6, 5, 4, 3, 2>{});
        // Every entry is kUnreached or more, so with a cost present m + 1 exceeds kUnreached.
        return m + 1;
    }
}

// Entries 7 .. N of the length table for the set of costs Mask (bit c for cost c, 2 .. 7), from
// entries 0 .. 6. With the set fixed and seven entries written per pass, the last seven entries
// stay in registers and no value moves between them.
template <unsigned Mask>
void table_step(int* len, int N) {
    int r[7];
    std::copy(len, len + 7, r);
    int s = 7;
    for (; s <= N - 6; s += 7) {
        [&]<int... Phase>(std::integer_sequence<int, Phase...>) {
            ((len[s + Phase] = r[Phase] = next_entry<Mask, Phase>(r)), ...);
        }
        (std::make_integer_sequence<int, 7>{});
    }
    for (; s <= N; ++s) {
        int m = kUnreached - 1;
        for (int c = 2; c <= 7; ++c) {
            if ((Mask >> c & 1) != 0) m = std::max(m, len[s - c]);
        }
        len[s] = m + 1;
    }
}

template <std::size_t... I>
constexpr std::array<void (*)(int*, int), sizeof...(I)> make_table_steps(
    std::index_sequence<I...>) {
    return {&table_step<static_cast<unsigned>(I) << 2>...};
}

// Indexed by the set of costs shifted down by two: one table step for each of the 64 sets.
constexpr auto kTableSteps = make_table_steps(std::make_index_sequence<64>{});

// The length table's pages are fresh: the table step writes it in full before any entry is read.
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

char out_buffer[1 << 16];  // the answer's digits on their way out

void write_block(std::size_t used) {
    std::cout.write(out_buffer, static_cast<std::streamsize>(used));
    if (!std::cout) fail("cannot write the answer: %s", std::strerror(errno));
}

void solve() {
    const int cost[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};

    int N, M;
    const auto fail_N = [] {
        fail(
            "N: expected an integer from -2147483648 to %d (the length table holds at most 2^30 - "
            "1 entries)",
            kMaxEntries - 1);
    };
    constexpr const char* kM = "M: expected an integer from -2147483648 to 2147483647";
    if (!read_token(N) || N > kMaxEntries - 1) fail_N();
    if (bool N_runs_on = runs_on(); !read_token(M)) {
        if (N_runs_on) fail_N();
        fail("%s", kM);
    }
    bool runs_on_before = M > 0 && runs_on();  // whether the token before the next digit did
    int allowed[10] = {};
    for (int i = 0; i < M; ++i) {
        int d;
        const bool read = read_token(d);
        if (!read && runs_on_before && i == 0) fail("%s", kM);
        if (!read && runs_on_before) fail("digit %d of %d: expected a digit from 0 to 9", i, M);
        if (!read || d < 0 || d > 9) fail("digit %d of %d: expected a digit from 0 to 9", i + 1, M);
        runs_on_before = i + 1 < M && runs_on();
        allowed[d] = 1;
    }
    if (N < 0) {  // no number spends a negative count of sticks
        std::cout << -1 << std::endl;
        return;
    }
    const std::size_t entries = static_cast<std::size_t>(N) + 1;
    check_table(4ULL * entries, "the length table");
    void* mapping;
    std::size_t mapped;
    int* const len = static_cast<int*>(map_table(4 * entries, mapping, mapped));

    // Table step: len[s] = max(kUnreached, max over allowed digits of len[s - cost] + 1). Repeated
    // costs give repeated terms of the max, so only the set of costs matters.
    unsigned mask = 0;
    int cheapest = 0;  // the least cost of an allowed digit
    for (int j = 9; j >= 0; --j) {
        if (allowed[j]) {
            mask |= 1u << cost[j];
            if (cheapest == 0 || cost[j] < cheapest) cheapest = cost[j];
        }
    }
    len[0] = 0;
    for (int s = 1; s <= N && s < 7; ++s) {
        int v = kUnreached;
        for (int c = 2; c <= s; ++c) {
            if (mask >> c & 1) v = std::max(v, len[s - c] + 1);
        }
        len[s] = v;
    }
    if (N >= 7) kTableSteps[mask >> 2](len, N);

    // First digit: the most digits after it, ties to the larger digit; 0 only when N is 6.
    int best = -1;
    for (int j = N == 6 ? 0 : 1; j <= 9; ++j) {
        if (allowed[j] && cost[j] <= N && len[N - cost[j]] >= 0) {
            if (best < 0 || len[N - cost[j]] >= len[N - cost[best]]) best = j;
        }
    }
    std::cout << best;
    if (best >= 0) {
        // The rest: the largest digit whose remainder still has one digit fewer. These choices
        // spell the largest string of that length and cost, whose digits never increase; and no
        // later digit exceeds the first, or that digit would have been an equally long, larger
        // first choice. So each scan starts at the digit chosen last, skipping only digits that
        // cannot pass. Digits go out in blocks: the bytes are those of writing each digit alone.
        int down[10], down_cost[10], ndown = 0;
        for (int j = best; j >= 0; --j) {
            if (allowed[j]) {
                down[ndown] = j;
                down_cost[ndown++] = cost[j];
            }
        }
        std::size_t used = 0;
        int r = N - cost[best];
        int from = 0;
        // Each pass writes one digit and the remainder then has one digit fewer, so the count of
        // passes is fixed up front: a choice that went wrong ends in a short answer, not a hang.
        for (int left = len[r]; left > 0; --left) {
            // Settled: r is len[r] times the cheapest cost. A digit of a greater cost leaves less
            // than len[r] - 1 digits of the cheapest cost need, so it cannot pass; the digit chosen
            // last (down[0] stands for the first digit) has the cheapest cost and passes, so
            // every further scan takes it again. The rest is that digit, len[r] times.
            if (down_cost[from] == cheapest && static_cast<long long>(len[r]) * cheapest == r) {
                for (std::size_t rest = static_cast<std::size_t>(len[r]); rest > 0;) {
                    const std::size_t n = std::min(rest, sizeof out_buffer - used);
                    std::memset(out_buffer + used, '0' + down[from], n);
                    used += n;
                    rest -= n;
                    if (used == sizeof out_buffer) {
                        write_block(used);
                        used = 0;
                    }
                }
                break;
            }
            const int shorter = len[r] - 1;
            for (int i = from; i < ndown; ++i) {
                const int c = down_cost[i];
                if (c <= r && len[r - c] == shorter) {
                    out_buffer[used++] = static_cast<char>('0' + down[i]);
                    r -= c;
                    from = i;
                    break;
                }
            }
            if (used == sizeof out_buffer) {
                write_block(used);
                used = 0;
            }
        }
        write_block(used);
    }
    std::cout << std::endl;
    ::munmap(mapping, mapped);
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
    // Also fixed by the contract, and inert: only integers are written, and these ignore it.
    std::cout << std::fixed << std::setprecision(15);
    solve();
    finish_output();
    return 0;
}
