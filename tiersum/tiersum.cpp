// tiersum: reads n and m (unsigned 64-bit) and prints
//   S + 16(n+1) + 32T + T(10 - 2q)                                    when r = 0,
//   S + 16(n+1) + 32T + T(8 - 2q) + 2(r+1)(n-r) + (n-r)(n-r-1)        otherwise,
// with S = sum of 25i(n+1-i) over i = 1 .. n, T = n(n+1)/2 (product wrapped, then halved),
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
    unsigned long long S = 0;
    for (std::uint32_t i = 1; static_cast<unsigned long long>(i) <= n; ++i) {
        S += (25 * static_cast<unsigned long long>(i)) * (n + 1 - i);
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
