// trinomial: reads n and k (unsigned 32-bit) and prints the coefficient of x^k in (1 + x + x^2)^n
// modulo 1000000007 and a newline: the sum over j of C(n, j) C(n - j, k - 2j). The binomials are
// taken modulo a factored modulus m from a table of i! for i = 0 .. n, each split into its value
// part (the product of 1 .. i with every prime of m divided out, coprime to m) and the exponent of
// each prime of m.
// Only the terms that can be nonzero are summed, and the table is built only when there is one.
// Time O(n + min(k/2, n)) after a fixed trial-division factorisation of m; memory
// 4 (2 + number of primes) bytes per table entry, 12 for the prime 1000000007.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <new>
#include <utility>
#include <vector>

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

int main() {
    unsigned n, k;
    if (!(std::cin >> n)) {
        std::cerr << "trinomial: expected n, an integer from 0 to 4294967295\n";
        return 2;
    }
    if (!(std::cin >> k)) {
        std::cerr << "trinomial: expected k, an integer from 0 to 4294967295, after n\n";
        return 2;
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
        facts.reset(new (std::nothrow) std::uint32_t[cells]);
        if (!facts) {
            std::cerr << "trinomial: not enough memory for the factorial table of n = " << n << " ("
                      << cells * sizeof(std::uint32_t) << " bytes)\n";
            return 2;
        }
        build(n);
        for (unsigned long long j = lo; j <= hi; ++j) {
            const unsigned long long t1 = c(n, static_cast<unsigned>(j));
            const unsigned long long t2 = c(static_cast<unsigned>(n - j), static_cast<unsigned>(k - 2 * j));
            sum = (sum + t1 * t2 % m) % m;
        }
    }
    std::cout << sum << "\n";
    return 0;
}
