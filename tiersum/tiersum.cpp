// tiersum: reads n and m (unsigned 64-bit) and prints
//   S + 16(n+1) + 32T + T(10 - 2q)                                    when r = 0,
//   S + 16(n+1) + 32T + T(8 - 2q) + 2(r+1)(n-r) + (n-r)(n-r-1)        otherwise,
// with S = sum of 25i(n+1-i) over i = 1 .. n (one pass per i), T = n(n+1)/2 (product wrapped, then halved),
// q = m div n, r = m mod n, all modulo 2^64, and a line feed. Time O(n), memory O(1).
// The loop counter is 32 bits wide, so n is limited to 1 .. 2^32 - 2.
#include <cstdint>
#include <iostream>

int main() {
    unsigned long long n, m;
    if (!(std::cin >> n) || n == 0 || n > 4294967294ULL) {
        std::cerr << "tiersum: expected n from 1 to 4294967294\n";
        return 2;
    }
    if (!(std::cin >> m)) {
        std::cerr << "tiersum: expected m from 0 to 18446744073709551615 after n\n";
        return 2;
    }
    const unsigned long long q = m / n;
    const unsigned long long r = m % n;
    // The term 25i(n+1-i) is kept incrementally: from i to i+1 it grows by 25(n-2i), which itself
    // drops by 50 a pass. These are identities of the ring of integers modulo 2^64, so every pass
    // adds exactly the wrapped product, with additions only.
    unsigned long long S = 0;
    unsigned long long term = 25 * n;       // i = 1
    unsigned long long step = 25 * (n - 2); // term(i+1) - term(i) at i = 1
#pragma GCC unroll 4
    for (std::uint32_t i = 1; static_cast<unsigned long long>(i) <= n; ++i) {
        S += term;
        term += step;
        step -= 50;
    }
    const unsigned long long T = (n * (n + 1)) >> 1;
    const unsigned long long U = S + 16 * (n + 1) + 32 * T;
    unsigned long long R;
    if (r == 0) {
        R = U + T * (10 - 2 * q);
    } else {
        R = U + T * (8 - 2 * q) + 2 * (r + 1) * (n - r) + (n - r) * (n - r - 1);
    }
    std::cout << R << '\n';
    return 0;
}
