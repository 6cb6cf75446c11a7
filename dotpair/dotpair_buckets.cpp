// dotpair_buckets: reads n, K and n records (a, b) of components from 0 to 2^31 - 1 and prints two
// 1-based record numbers "i j" and a line feed with a_i a_j + b_i b_j = K exactly, or nothing.
// Method: records filed in buckets by their residues modulo 449; each record, in input order,
// tests exactly only the buckets whose residues complete K modulo 449, from its own residue up.
// Time O(449 n + exact tests), O(n^2) when residues collide; memory 8 to 16 bytes a record while
// reading and 24 more for the buckets (6 to 8 MB for 2*10^5 records) plus 1.8 MB of static tables.
// Widths: components below 2^31, so a_i a_j + b_i b_j < 2^63 and the exact test cannot wrap; a
// negative K has no pair and is answered at once, so the row values K - p k cannot wrap either.
// Tests: tests/dotpair_test.cpp, and tests/malformed_test.cpp for malformed input.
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
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr const char* kProgram = "dotpair_buckets";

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

int mul(int a, int b, int m) {
    return static_cast<int>(static_cast<long long>(a) * b % m);
}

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

// Whether (a, b) completes ai a + bi b = K. Components lie below 2^31, so the exact sum is below
// 2^63 and this unsigned test equals the signed one (K is not negative here).
inline bool completes(std::uint32_t a, std::uint32_t b, std::uint32_t ai, std::uint32_t bi, std::uint64_t k) {
    return static_cast<std::uint64_t>(ai) * a + static_cast<std::uint64_t>(bi) * b == k;
}

// The first position in [from, to) whose record completes the pair, or to. Blocks of partners
// have no early exit, so the compiler vectorizes them; the clones pick AVX2 at run time where the
// processor has it. A block with a hit is searched again one by one, for the first.
__attribute__((target_clones("avx2", "default")))
int first_hit(const std::uint32_t* ca, const std::uint32_t* cb, int from, int to, std::uint32_t ai, std::uint32_t bi,
              std::uint64_t k) {
    constexpr int kPartnerBlock = 32;
    int j = from;
    for (; j + kPartnerBlock <= to; j += kPartnerBlock) {
        std::uint64_t hit = 0;
        for (int b = 0; b < kPartnerBlock; ++b) hit |= completes(ca[j + b], cb[j + b], ai, bi, k) ? ~0ull : 0ull;
        if (hit) break;
    }
    while (j < to && !completes(ca[j], cb[j], ai, bi, k)) ++j;
    return j;
}

// The same, testing short buckets, the common kind, in place.
int scan(const std::uint32_t* ca, const std::uint32_t* cb, int from, int to, std::uint32_t ai, std::uint32_t bi,
         std::uint64_t k) {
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
        const auto at = static_cast<std::size_t>(pfill[static_cast<std::size_t>(a[i] % kPrime * kPrime + b[i] % kPrime)]++);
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
__attribute__((target_clones("avx2", "default")))
void build_rows(long long K, int slots) {
    const int kres = static_cast<int>(K % kPrime);
    for (int s = 0; s < slots; ++s) {
        const int p = static_cast<int>(slot_a[s] % kPrime), q = static_cast<int>(slot_b[s] % kPrime);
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
__attribute__((target_clones("avx512f", "avx2", "default")))
void mark(int k, int slots, std::uint64_t kk) {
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
        if (b[static_cast<std::size_t>(i)] % kPrime != 0) ++count[a[static_cast<std::size_t>(i)] % kPrime + 1];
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
            const int j = scan(qs_a.data(), qs_b.data(), qs_at[k], qs_at[k + 1], static_cast<std::uint32_t>(a[i]),
                               static_cast<std::uint32_t>(b[i]), kk);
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

    int n;
    long long K;
    const auto fail_n = [] {
        fail("n: expected an integer from 0 to %d (the component arrays hold at most 2^30 - 1 records)", kMaxRecords);
    };
    constexpr const char* kK = "K: expected an integer from -9223372036854775808 to 9223372036854775807";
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
        if (!read && runs_on_before) fail("record %d of %d: expected two integers from 0 to 2147483647", i, n);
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
