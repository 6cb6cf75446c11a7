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
#include <cstddef>
#include <cstring>
#include <functional>
#include <iostream>
#include <new>
#include <vector>

constexpr int p = 998244353;

// a := a + b brought back into 0 .. p - 1, for a and b in -(p - 1) .. p - 1.
void add(int& a, int b) {
    a += b;
    if (a < 0) {
        a += p;
    } else if (a > p - 1) {
        a -= p;
    }
}

// The product's remainder keeps its sign: the result lies in -(p - 1) .. p - 1.
int mul(int a, int b) { return static_cast<int>(static_cast<long long>(a) * b % p); }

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

int inv(int a) { return pw(a, p - 2); }

// Input goes through a buffer of our own; read accepts and rejects exactly what std::cin >> int
// does: leading C-locale white space, an optional sign, decimal digits up to the first non-digit,
// and a value within the 32-bit range. A 0 byte after the filled part stops every scan, so only
// reaching it asks whether the buffer must be refilled. Digits are taken eight bytes at a time.
static_assert(std::endian::native == std::endian::little, "digit groups are read little-endian");
constexpr std::size_t chunk = 1 << 16;
char buffer[chunk + 1 + 8];  // filled part, the 0 byte, and room for a group read from it
std::size_t filled = 0, at = 0;

// Refills the buffer once it is used up, to be read from 0; false at the end of the input.
bool more() {
    filled = static_cast<std::size_t>(std::cin.rdbuf()->sgetn(buffer, chunk));
    buffer[filled] = '\0';
    return filled > 0;
}

constexpr unsigned long long ten_to[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

bool read(int& out) {
    std::size_t i = at;
    for (;;) {
        const char ch = buffer[i];
        if (ch == ' ' || (ch >= '\t' && ch <= '\r')) {
            ++i;
        } else if (i == filled) {
            i = 0;
            if (!more()) {
                at = 0;
                return false;
            }
        } else {
            break;
        }
    }
    const bool negative = buffer[i] == '-';
    i += negative || buffer[i] == '+';  // without a branch: random signs would mislead it
    if (i == filled) {
        i = 0;
        more();
    }
    at = i;
    if (static_cast<unsigned char>(buffer[i] - '0') > 9) return false;
    // Each group of eight bytes, less '0' each, has its leading digits counted and folded into
    // one number by the pairwise multiply-and-add steps. Bytes after the first non-digit may
    // borrow or carry, but only into higher bytes, which are discarded. magnitude grows at most
    // 10^8-fold a group, so it passes 2^32 (and marks big) before it could wrap.
    unsigned long long magnitude = 0, big = 0;
    for (;;) {
        unsigned long long x;
        std::memcpy(&x, buffer + i, 8);
        x -= 0x3030303030303030ULL;
        const unsigned long long stops = (x | (x + 0x7676767676767676ULL)) & 0x8080808080808080ULL;
        const int count = stops == 0 ? 8 : std::countr_zero(stops) / 8;
        if (count > 0) {
            x <<= 8 * (8 - count);
            x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFULL;
            x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFULL;
            x = (x * 10000 + (x >> 32)) & 0x00000000FFFFFFFFULL;
            magnitude = magnitude * ten_to[count] + x;
            big |= magnitude >> 32;
            i += static_cast<std::size_t>(count);
        }
        if (count == 8) continue;
        if (i != filled) break;
        i = 0;
        if (!more()) break;
    }
    at = i;
    // Sign handling without branches, for the same reason.
    if (big != 0 || magnitude > (1ULL << 31) - 1 + negative) return false;
    out = static_cast<int>(static_cast<long long>(magnitude) * (negative ? -1 : 1));
    return true;
}

// The sum for the N >= 1 values read, N <= 2p - 2.
int solve(std::vector<int>& values) {
    const std::size_t N = values.size();
    const std::size_t h = (N + 1) / 2;
    const std::size_t ranked = N / 2 + 1;  // ranks 0 .. N - h have j = N - 1 - r >= h - 1
    int* const v = values.data();
    std::nth_element(v, v + ranked - 1, v + N, std::greater<int>());
    std::sort(v, v + ranked, std::greater<int>());

    const std::size_t top = std::min<std::size_t>(N - 1, p - 1);  // the largest j that can weigh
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

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    int N;
    if (!read(N) || N < 0) {
        std::cerr << "rankweight: expected a count N of values, from 0 to 2147483647\n";
        return 2;
    }
    const bool weighted = N <= 2 * p - 2;
    try {
        // Storage grows with the values that arrive (doubling, up to N), so a count the input
        // cannot back costs no more than the values it brings.
        const std::size_t count = static_cast<std::size_t>(N);
        std::vector<int> values;
        if (weighted) values.reserve(std::min<std::size_t>(count, 1 << 24));
        for (std::size_t i = 0; i < count; ++i) {
            int v;
            if (!read(v)) {
                std::cerr << "rankweight: value " << i + 1 << " of " << N
                          << " is missing or not a 32-bit integer\n";
                return 2;
            }
            if (!weighted) continue;
            if (values.size() == values.capacity()) values.reserve(std::min(count, 2 * values.capacity()));
            values.push_back(v);
        }
        const int sum = N >= 1 && weighted ? solve(values) : 0;
        std::cout << sum << std::endl;
    } catch (const std::bad_alloc&) {
        std::cerr << "rankweight: not enough memory for " << N << " values\n";
        return 2;
    }
    return 0;
}
