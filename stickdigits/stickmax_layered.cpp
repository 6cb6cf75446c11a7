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
// Tests: tests/stickdigits_test.cpp; tests/malformed_test.cpp for the input convention.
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
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr const char* kProgram = "stickmax_layered";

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
constexpr int kNoCost = 1000001000;           // the least cost of an empty list
constexpr int kTop = 100006;                   // the highest total a set holds
constexpr int kWords = kTop / 64 + 1;          // 1563 words, the 12504 bytes of one set
constexpr std::uint64_t kLastMask = (std::uint64_t{1} << (kTop % 64 + 1)) - 1;
constexpr int kLeastCost = 2, kMostCost = 7;   // digit 1 and digit 8
constexpr int kMaxLayers = (kTop + 2 - kLeastCost) / kLeastCost + 1;
// A shift by a cost moves bits across one word boundary at most; the layer count stays below the
// 343487 sets whose size a 32-bit count can express, and the totals of a band fit an int.
static_assert(kLeastCost > 0 && kMostCost < 64);
static_assert(kMaxLayers <= 343487 && static_cast<long long>(kMaxLayers) * kMostCost < 1LL << 31);

// Word w of the union of the set (src) shifted up by every cost c with present[c] all ones:
// bits shifted out of word w - 1 come in at the bottom. prev is word w - 1, 0 for word 0.
inline std::uint64_t shifted(std::uint64_t word, std::uint64_t prev, const std::uint64_t (&present)[kMostCost + 1]) {
    std::uint64_t u = 0;
#pragma GCC unroll 8
    for (int c = kLeastCost; c <= kMostCost; ++c) u |= ((word << c) | (prev >> (64 - c))) & present[c];
    return u;
}

// Words lo .. hi of the next layer (dst, all clear) from the layer below (src): one pass over the
// band for all costs at once. Groups of a fixed count of words let the compiler use vectors; the
// clones pick AVX2 at run time where the processor has it, and every clone gives the same words.
__attribute__((target_clones("avx2", "default")))
void next_layer(const std::uint64_t* __restrict src, std::uint64_t* __restrict dst, int lo, int hi,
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
        fail("N: expected an integer from -2147483648 to %d (the layers hold totals up to %d)", kTop + 2, kTop);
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
    void* const mapping = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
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
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    use_own_buffers();
    std::cout << std::fixed << std::setprecision(15);
    solve();
    finish_output();
    return 0;
}
