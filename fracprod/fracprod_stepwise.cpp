// fracprod_stepwise: reads n (signed 64-bit) and multiplies the factors (k^2 - 1) / k^2,
// k = 2 .. n+1, one at a time into p/q, reducing by gcd after every factor: "p q", no line end.
// Time O(n) Euclid runs, memory O(1).
// Products wrap modulo 2^64 (done in unsigned arithmetic and read as signed again); division
// truncates and -2^63 / -1 gives -2^63, both spelled out so that no input reaches undefined
// behaviour. Once Q wraps to 0 the pair is 1 0 for good (and P = Q = 0 is settled the same way),
// so the loop ends there.
#include <iostream>

long long mul(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) * static_cast<unsigned long long>(b));
}

long long rem(long long a, long long b) { return b == -1 ? 0 : a % b; }

long long quot(long long a, long long b) {
    return b == -1 ? static_cast<long long>(0 - static_cast<unsigned long long>(a)) : a / b;
}

// Euclid's algorithm with the truncating remainder; the last non-zero value keeps its sign.
long long gcd(long long a, long long b) {
    while (b != 0) {
        const long long t = rem(a, b);
        a = b;
        b = t;
    }
    return a;
}

int main() {
    long long n;
    if (!(std::cin >> n)) {
        std::cerr << "fracprod_stepwise: expected one integer n from -9223372036854775808 to 9223372036854775807\n";
        return 2;
    }
    if (n <= 0) {
        std::cout << 1 << ' ' << 1;
        return 0;
    }
    long long p = 1, q = 1;
    // k runs to n+1; n <= 2^63 - 1, so the last k is counted with the unsigned bound.
    const unsigned long long last = static_cast<unsigned long long>(n) + 1;
    for (unsigned long long uk = 2;; ++uk) {
        const long long k = static_cast<long long>(uk);
        const long long kk = mul(k, k);
        const long long P = mul(p, static_cast<long long>(static_cast<unsigned long long>(kk) - 1));
        const long long Q = mul(q, kk);
        if (Q == 0) {
            p = 1;
            q = 0;
            break;
        }
        const long long g = gcd(P, Q);
        p = quot(P, g);
        q = quot(Q, g);
        if (uk == last) break;
    }
    std::cout << p << ' ' << q;
    return 0;
}
