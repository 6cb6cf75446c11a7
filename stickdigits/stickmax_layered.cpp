// stickmax_layered: reads N, M and M digits; prints the longest digit string (at most K + 1
// digits, leading zeros allowed) whose stick costs add up to exactly N, taking at each position
// the first digit in reverse list order that keeps the rest spendable; then a line feed.
// Method: layer t is the bit set of totals 0 .. 100006 that exactly t listed digits cost; K + 1
// layers are built, K = (N - least nonzero cost) / least cost, and the digits are chosen by
// testing the layers from K down to 0.
// Time O(K * 1563) word operations; memory (K + 1) * 12504 bytes of address space (625 MB for
// N = 100008 with digit 1 listed), of which only each layer's band of totals is touched (about
// 410 MB with the costs 2 to 7).
// Widths: N is at most 100008, since every tested total is at most N - 2 and a set holds totals
// up to 100006; so K <= 50003, and every total and layer index fits an int (asserted below).
// Tests: tests/stickdigits_test.cpp (against the table solver and brute-force models); and those
// of every program, from its rows in stickdigits/problem.toml: tests/io_test.cpp,
// glued_bytes_test.cpp, malformed_test.cpp, limits_test.cpp, messages_test.cpp and
// memory_test.cpp.
// Source: the same knapsack as bit-set dynamic programming, one reachability set
// per digit count, then the greedy reconstruction from the top layer down.
// Status: verified by models (Tests), planted faults (tests/mutants/stickmax_layered/) and fuzzing.
// Build: g++ -std=c++20 -O2 -o stickmax_layered stickmax_layered.cpp (C++20, this file alone).
//
// Each layer is built from the one below by one pass over its band that ORs all the shifted
// copies, in vectors where the processor has them.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <new>
#include <string>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "stickmax_layered";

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
// The least cost of an empty list
constexpr int kNoCost = 1000001000;
// The highest total a set holds
constexpr int kTop = 100006;
// 1563 words, the 12504 bytes of one set
constexpr int kWords = kTop / 64 + 1;
constexpr std::uint64_t kLastMask = (std::uint64_t{1} << (kTop % 64 + 1)) - 1;
// The costs of digit 1 and digit 8
constexpr int kLeastCost = 2, kMostCost = 7;
constexpr int kMaxLayers = (kTop + 2 - kLeastCost) / kLeastCost + 1;
// A shift by a cost moves bits across one word boundary at most; the layer count stays below the
// 343487 sets whose size a 32-bit count can express, and the totals of a band fit an int.
static_assert(kLeastCost > 0 && kMostCost < 64);
static_assert(kMaxLayers <= 343487 && static_cast<long long>(kMaxLayers) * kMostCost < 1LL << 31);

// Word w of the union of the set (src) shifted up by every cost c with present[c] all ones:
// bits shifted out of word w - 1 come in at the bottom. prev is word w - 1, 0 for word 0.
inline std::uint64_t shifted(std::uint64_t word, std::uint64_t prev,
                             const std::uint64_t (&present)[kMostCost + 1]) {
    std::uint64_t u = 0;
#pragma GCC unroll 8
    for (int c = kLeastCost; c <= kMostCost; ++c)
        u |= ((word << c) | (prev >> (64 - c))) & present[c];
    return u;
}

// Words lo .. hi of the next layer (dst, all clear) from the layer below (src): one pass over the
// band for all costs at once. Groups of a fixed count of words let the compiler use vectors; the
// clones pick AVX2 at run time where the processor has it, and every clone gives the same words.
__attribute__((target_clones("avx2", "default"))) void next_layer(
    const std::uint64_t* __restrict src, std::uint64_t* __restrict dst, int lo, int hi,
    const std::uint64_t (&present)[kMostCost + 1]) {
    constexpr int kGroup = 16;
    int w = lo;
    if (w == 0) {
        dst[0] = shifted(src[0], 0, present);
        w = 1;
    }
    for (; w + kGroup - 1 <= hi; w += kGroup) {
        for (int i = 0; i < kGroup; ++i) dst[w + i] = shifted(src[w + i], src[w + i - 1], present);
    }
    for (; w <= hi; ++w) dst[w] = shifted(src[w], src[w - 1], present);
}

void solve() {
    const int cost[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};

    int N, M;
    const auto fail_N = [] {
        fail("N: expected an integer from -2147483648 to %d (the layers hold totals up to %d)",
             kTop + 2, kTop);
    };
    constexpr const char* kM = "M: expected an integer from -2147483648 to 2147483647";
    if (!read_token(N) || N > kTop + 2) fail_N();
    if (bool N_runs_on = runs_on(); !read_token(M)) {
        if (N_runs_on) fail_N();
        fail("%s", kM);
    }
    bool runs_on_before = M > 0 && runs_on();  // whether the token before the next digit did
    // The digits in the order they are tried: the reversed list, each digit at its first place
    // there (a repeat further on is tried only after the same digit has failed the same test).
    int order[10], norder = 0;
    int least = kNoCost, least_nonzero = kNoCost;
    for (int i = 0; i < M; ++i) {
        int d;
        const bool read = read_token(d);
        if (!read && runs_on_before && i == 0) fail("%s", kM);
        if (!read && runs_on_before) fail("digit %d of %d: expected a digit from 0 to 9", i, M);
        if (!read || d < 0 || d > 9) fail("digit %d of %d: expected a digit from 0 to 9", i + 1, M);
        runs_on_before = i + 1 < M && runs_on();
        least = std::min(least, cost[d]);
        if (d != 0) least_nonzero = std::min(least_nonzero, cost[d]);
        int* at = std::find(order, order + norder, d);
        if (at == order + norder) ++norder;
        std::copy_backward(order, at, at + 1);
        order[0] = d;
    }
    if (N < 0) {  // no digits spend a negative total
        std::cout << '\n';
        return;
    }

    // 0 <= N <= 100008 here, so N - least_nonzero cannot overflow, and K + 1 <= kMaxLayers.
    const int K = N - least_nonzero > 0 ? (N - least_nonzero) / least : 0;
    const std::size_t bytes = static_cast<std::size_t>(K + 1) * kWords * sizeof(std::uint64_t);
    check_table(bytes, "the block of layers");
    // Fresh pages come zeroed, so the block starts clear; a page holds memory only once a layer's
    // band reaches it.
    void* const mapping =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) fail("out of memory: %zu bytes asked for", bytes);
    std::uint64_t* const layers = static_cast<std::uint64_t*>(mapping);
    layers[0] = 1;

    // Layer step. A union of shifted copies does not depend on how often or in which order a cost
    // comes, so each distinct cost is shifted once. Layer t holds totals from t * least to
    // t * most only, and the words outside that range stay clear and are never written.
    std::uint64_t present[kMostCost + 1] = {};
    int most = 0;
    for (int j = 0; j < norder; ++j) {
        present[cost[order[j]]] = ~std::uint64_t{0};
        most = std::max(most, cost[order[j]]);
    }
    for (int t = 0; t < K; ++t) {
        const std::uint64_t* src = layers + static_cast<std::size_t>(t) * kWords;
        std::uint64_t* dst = layers + static_cast<std::size_t>(t + 1) * kWords;
        const int lo = (t + 1) * least / 64;
        const int hi = std::min((t + 1) * most, kTop) / 64;
        next_layer(src, dst, lo, hi, present);
        if (hi == kWords - 1) dst[hi] &= kLastMask;
    }

    // Digit choice, layer K first. Every tested total r - cost is at most N - 2 <= 100006.
    std::string answer;
    int r = N;
    for (int i = 0; i <= K; ++i) {
        const std::uint64_t* layer = layers + static_cast<std::size_t>(K - i) * kWords;
        for (int j = 0; j < norder; ++j) {
            const int p = r - cost[order[j]];
            if (p >= 0 && (layer[p / 64] >> (p % 64) & 1) != 0) {
                answer += static_cast<char>('0' + order[j]);
                r = p;
                break;
            }
        }
    }
    answer += '\n';
    std::cout << answer;  // reaches the stream at exit: no explicit flush
    ::munmap(mapping, bytes);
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
