// rankweight: reads N and N signed 32-bit values and prints, modulo the prime p = 998244353, the sum
// over the values in descending order of the value of rank r times C(N - 1 - r, h - 1) (h!)^2, with
// h = floor((N + 1) / 2), and an end of line. Factorials and inverse factorials come from one table
// pass and one Fermat inverse.
// Only the floor(N / 2) + 1 largest values have a weight, so only they are put in order: a
// selection over all N, then a sort of that part. Time O(N + K log K) with K = floor(N / 2) + 1;
// memory about 2.5 N ints (values, factorials, inverse factorials up to about N / 2).
//
// From N = p - 1 on, (N + 1)! is a multiple of p, so the tables stop below p. By Lucas' theorem
// C(j, h - 1) = C(j - p, h - 1) mod p for p <= j < 2p, and j - p < h - 1 whenever N <= 2p - 2, so
// every rank with j >= p weighs 0; the others are read from the tables below p. From N = 2p - 1 on,
// h >= p, p divides h!, and the sum is 0: the values are only checked then.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <new>
#include <unistd.h>
#include <vector>

namespace {
constexpr const char* kProgram = "rankweight";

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


// ---- block reader: begin (the same in rankweight, cutedge_cover and treebalance; tests/blocks_test.py keeps the copies identical) ----
// Standard input goes through a buffer of our own that takes what one read(2) returns, so an
// answer never waits on input past its last token. read_integer accepts and rejects exactly what
// formatted extraction into a long long does: leading C-locale white space, an optional sign,
// decimal digits up to the first other byte (left unread), and a value in the 64-bit range; a
// narrower range is the caller's to check. A 0 byte after the filled part stops every scan, so
// only reaching it asks whether the buffer must be refilled. Digits are taken eight bytes at a time.
static_assert(std::endian::native == std::endian::little, "digit groups are read little-endian");
constexpr std::size_t kInputBlock = 1 << 16;
char input[kInputBlock + 1 + 8];  // filled part, the 0 byte, and room for a group read from it
std::size_t input_filled = 0, input_at = 0;

// Refills the buffer once it is used up, to be read from 0; false at the end of the input.
bool refill_input() {
    ssize_t got;
    while ((got = ::read(0, input, kInputBlock)) < 0) {
        if (errno != EINTR) fail("cannot read the input: %s", std::strerror(errno));
    }
    input_filled = static_cast<std::size_t>(got);
    input[input_filled] = '\0';
    return input_filled > 0;
}

constexpr unsigned long long kTenTo[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

bool read_integer(long long& out) {
    std::size_t i = input_at;
    for (;;) {
        const char ch = input[i];
        if (ch == ' ' || (ch >= '\t' && ch <= '\r')) {
            ++i;
        } else if (i == input_filled) {
            i = 0;
            if (!refill_input()) {
                input_at = 0;
                return false;
            }
        } else {
            break;
        }
    }
    const bool negative = input[i] == '-';
    i += negative || input[i] == '+';  // without a branch: random signs would mislead it
    if (i == input_filled) {
        i = 0;
        refill_input();
    }
    input_at = i;
    if (static_cast<unsigned char>(input[i] - '0') > 9) return false;
    // Each group of eight bytes, less '0' each, has its leading digits counted and folded into
    // one number by the pairwise multiply-and-add steps. Bytes after the first non-digit may
    // borrow or carry, but only into higher bytes, which are discarded. A magnitude past 2^64
    // marks the token as out of every range.
    unsigned long long magnitude = 0;
    bool over = false;
    for (;;) {
        unsigned long long x;
        std::memcpy(&x, input + i, 8);
        x -= 0x3030303030303030ULL;
        const unsigned long long stops = (x | (x + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
        const int count = stops == 0 ? 8 : std::countr_zero(stops) / 8;
        if (count > 0) {
            x <<= 8 * (8 - count);
            x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFULL;
            x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFULL;
            x = (x * 10000 + (x >> 32)) & 0x00000000FFFFFFFFULL;
            over |= __builtin_mul_overflow(magnitude, kTenTo[count], &magnitude);
            over |= __builtin_add_overflow(magnitude, x, &magnitude);
            i += static_cast<std::size_t>(count);
        }
        if (count == 8) continue;
        if (i != input_filled) break;
        i = 0;
        if (!refill_input()) break;
    }
    input_at = i;
    // Sign handling without branches, for the same reason.
    if (over || magnitude > (1ULL << 63) - 1 + negative) return false;
    out = static_cast<long long>(negative ? 0 - magnitude : magnitude);
    return true;
}
// ---- block reader: end ----

constexpr int kP = 998244353;  // p

// a := a + b brought back into 0 .. p - 1, for a and b in -(p - 1) .. p - 1.
void add(int& a, int b) {
    a += b;
    if (a < 0) {
        a += kP;
    } else if (a > kP - 1) {
        a -= kP;
    }
}

// The product's remainder keeps its sign: the result lies in -(p - 1) .. p - 1.
int mul(int a, int b) { return static_cast<int>(static_cast<long long>(a) * b % kP); }

int pw(int a, int e) {
    int result = 1;
    while (e != 0) {
        if (e % 2 == 1) {
            result = mul(result, a);
            e -= 1;
        } else {
            a = mul(a, a);
            e /= 2;
        }
    }
    return result;
}

int inv(int a) { return pw(a, kP - 2); }

// The sum for the N >= 1 values read, N <= 2p - 2.
int solve(std::vector<int>& values) {
    const std::size_t N = values.size();
    const std::size_t h = (N + 1) / 2;
    const std::size_t ranked = N / 2 + 1;  // ranks 0 .. N - h have j = N - 1 - r >= h - 1
    int* const v = values.data();
    std::nth_element(v, v + ranked - 1, v + N, std::greater<int>());
    std::sort(v, v + ranked, std::greater<int>());

    const std::size_t top = std::min<std::size_t>(N - 1, kP - 1);  // the largest j that can weigh
    const std::size_t last = std::max(top - h + 1, h - 1);        // the largest inverse read
    std::vector<int> factorials(std::max(top, h) + 1);
    std::vector<int> inverse_factorials(last + 1);
    factorials[0] = 1;
    for (std::size_t i = 1; i < factorials.size(); ++i) {
        factorials[i] = mul(factorials[i - 1], static_cast<int>(i));
    }
    inverse_factorials[last] = inv(factorials[last]);
    for (std::size_t i = last; i >= 1; --i) {
        inverse_factorials[i - 1] = mul(inverse_factorials[i], static_cast<int>(i));
    }
    const int square = mul(factorials[h], factorials[h]);
    int sum = 0;
    for (std::size_t r = N - 1 - top; r <= N - h; ++r) {
        const std::size_t j = N - 1 - r;
        const int binom = mul(mul(inverse_factorials[j - h + 1], inverse_factorials[h - 1]), factorials[j]);
        add(sum, mul(mul(binom, square), v[r]));
    }
    return sum;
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

    long long token;
    if (!read_integer(token) || token < 0 || token > INT32_MAX) fail("N: expected an integer from 0 to 2147483647");
    const int N = static_cast<int>(token);
    const bool weighted = N <= 2 * kP - 2;
    // Storage grows with the values that arrive (doubling, up to N), so a count the input cannot
    // back costs no more than the values it brings.
    const std::size_t count = static_cast<std::size_t>(N);
    std::vector<int> values;
    if (weighted) values.reserve(std::min<std::size_t>(count, 1 << 24));
    for (std::size_t i = 0; i < count; ++i) {
        if (!read_integer(token) || token < INT32_MIN || token > INT32_MAX) {
            fail("value %zu of %d: expected an integer from -2147483648 to 2147483647", i + 1, N);
        }
        if (!weighted) continue;
        if (values.size() == values.capacity()) values.reserve(std::min(count, 2 * values.capacity()));
        values.push_back(static_cast<int>(token));
    }
    const int sum = N >= 1 && weighted ? solve(values) : 0;
    std::cout << sum << std::endl;
    finish_output();
    return 0;
}
