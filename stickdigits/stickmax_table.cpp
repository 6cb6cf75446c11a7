// stickmax_table: reads N, M and M allowed digits, and prints the largest number whose digits are
// all allowed and whose stick costs add up to exactly N (no leading zero; the number 0 only for
// N = 6), then a line feed and a flush. When there is none it prints -1 and a line feed.
// Method: a length table len[s], the greatest count of allowed digits costing exactly s (negative
// when none), then a greedy choice from the most significant digit.
// Time O(N) for the table plus O(answer length) for the choice; memory 4(N + 1) bytes.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <new>
#include <utility>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "stickmax_table";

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
constexpr int kUnreached = -1000001000;
constexpr int kMaxEntries = 1073741823;  // 2^30 - 1 entries of 4 bytes
// An unreachable entry rises by at most one per digit of a chain, and a chain within N sticks has
// at most N / 2 digits: it stays negative.
static_assert(kUnreached + kMaxEntries / 2 < 0);

// Entries 7 .. N of the length table for the set of costs Mask (bit c for cost c, 2 .. 7), from
// entries 0 .. 6. With the set fixed, the last seven entries stay in registers.
template <unsigned Mask>
void table_step(int* e, int N) {
    int w1 = e[6], w2 = e[5], w3 = e[4], w4 = e[3], w5 = e[2], w6 = e[1], w7 = e[0];  // wi = e[s - i]
#pragma GCC unroll 7
    for (int s = 7; s <= N; ++s) {
        // w2 was written two entries ago; taking it last keeps the chain from entry to entry short.
        int m = kUnreached - 1;
        if constexpr ((Mask & 1u << 7) != 0) m = std::max(m, w7);
        if constexpr ((Mask & 1u << 6) != 0) m = std::max(m, w6);
        if constexpr ((Mask & 1u << 5) != 0) m = std::max(m, w5);
        if constexpr ((Mask & 1u << 4) != 0) m = std::max(m, w4);
        if constexpr ((Mask & 1u << 3) != 0) m = std::max(m, w3);
        if constexpr ((Mask & 1u << 2) != 0) m = std::max(m, w2);
        // Every entry is kUnreached or more, so with a cost present m + 1 exceeds kUnreached.
        const int v = Mask == 0 ? kUnreached : m + 1;
        e[s] = v;
        w7 = w6, w6 = w5, w5 = w4, w4 = w3, w3 = w2, w2 = w1, w1 = v;
    }
}

template <std::size_t... I>
constexpr std::array<void (*)(int*, int), sizeof...(I)> make_table_steps(std::index_sequence<I...>) {
    return {&table_step<static_cast<unsigned>(I) << 2>...};
}

// Indexed by the set of costs shifted down by two: one table step for each of the 64 sets.
constexpr auto kTableSteps = make_table_steps(std::make_index_sequence<64>{});

char block[1 << 16];  // the answer's digits on their way out

void write_block(std::size_t used) {
    std::cout.write(block, static_cast<std::streamsize>(used));
    if (!std::cout) fail("cannot write the answer: %s", std::strerror(errno));
}

void solve() {
    const int cost[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};

    int N, M;
    if (!(std::cin >> N) || N > kMaxEntries - 1) {
        check_read_error();
        fail("N: expected an integer from -2147483648 to %d (the largest length table)", kMaxEntries - 1);
    }
    if (!(std::cin >> M)) {
        check_read_error();
        fail("M: expected an integer from -2147483648 to 2147483647");
    }
    int allowed[10] = {};
    for (int i = 0; i < M; ++i) {
        int d;
        if (!(std::cin >> d) || d < 0 || d > 9) {
            check_read_error();
            fail("digit %d of %d: expected a digit from 0 to 9", i + 1, M);
        }
        allowed[d] = 1;
    }
    if (N < 0) {  // no number spends a negative count of sticks
        std::cout << -1 << std::endl;
        return;
    }
    const std::size_t entries = static_cast<std::size_t>(N) + 1;
    check_table(4ULL * entries, "the length table");
    // Every entry is written by the table step before it is read, so it is not filled first.
    int* const e = static_cast<int*>(std::malloc(4 * entries));
    if (e == nullptr) fail("out of memory: %zu bytes asked for", 4 * entries);

    // Table step: len[s] = max(kUnreached, max over allowed digits of len[s - cost] + 1). Repeated
    // costs give repeated terms of the max, so only the set of costs matters.
    unsigned mask = 0;
    for (int j = 0; j < 10; ++j) {
        if (allowed[j]) mask |= 1u << cost[j];
    }
    e[0] = 0;
    for (int s = 1; s <= N && s < 7; ++s) {
        int v = kUnreached;
        for (int c = 2; c <= s; ++c) {
            if (mask >> c & 1) v = std::max(v, e[s - c] + 1);
        }
        e[s] = v;
    }
    if (N >= 7) kTableSteps[mask >> 2](e, N);

    // First digit: the most digits after it, ties to the larger digit; 0 only when N is 6.
    int best = -1;
    for (int j = N == 6 ? 0 : 1; j <= 9; ++j) {
        if (allowed[j] && cost[j] <= N && e[N - cost[j]] >= 0) {
            if (best < 0 || e[N - cost[j]] >= e[N - cost[best]]) best = j;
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
        while (r != 0) {
            const int shorter = e[r] - 1;
            for (int i = from; i < ndown; ++i) {
                const int c = down_cost[i];
                if (c <= r && e[r - c] == shorter) {
                    block[used++] = static_cast<char>('0' + down[i]);
                    r -= c;
                    from = i;
                    break;
                }
            }
            if (used == sizeof block) {
                write_block(used);
                used = 0;
            }
        }
        write_block(used);
    }
    std::cout << std::endl;
    std::free(e);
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
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout << std::fixed << std::setprecision(15);
    solve();
    finish_output();
    return 0;
}
