// fracprod_deferred: reads n (unsigned 64-bit) and multiplies all numerators k^2 - 1 and all
// denominators k^2, k = 2 .. n+1, modulo 2^64 with no reduction, then reduces the pair once by
// its gcd: "p q" in unsigned decimal, no line end. Time O(min(n, 34)), memory O(1).
// Both products are 0 from n = 34 on and 0 stays 0 under multiplication, so the loop stops as soon
// as both are 0; this also ends the loop for n = 2^64 - 1, where k <= n never fails.
#include <iostream>

unsigned long long gcd(unsigned long long a, unsigned long long b) {
    while (b != 0) {
        const unsigned long long t = a % b;
        a = b;
        b = t;
    }
    return a;
}

int main() {
    unsigned long long n;
    if (!(std::cin >> n)) {
        std::cerr << "fracprod_deferred: expected one integer n from 0 to 18446744073709551615\n";
        return 2;
    }
    if (n == 0) {
        std::cout << 1 << ' ' << 1;
        return 0;
    }
    unsigned long long p = 1, q = 1, k = 1;
    do {
        ++k;
        p *= k * k - 1;
        q *= k * k;
    } while (k <= n && (p != 0 || q != 0));
    if (p == 0 || q == 0) {
        std::cout << p << ' ' << q;
        return 0;
    }
    const unsigned long long g = gcd(p, q);
    std::cout << p / g << ' ' << q / g;
    return 0;
}
