// fracprod_closed: reads n (signed 64-bit) and prints the product of (1 - 1/k^2) over k = 2 .. n+1
// in lowest terms from its closed form (n+2) / (2(n+1)): "p q", no line end. Time and memory O(1).
// n+2, n+1 and the doubling wrap modulo 2^64 and are read as signed again; the wrap is done in
// unsigned arithmetic, so large n give the two's-complement results and never undefined behaviour.
#include <cstdint>
#include <iostream>

int main() {
    long long n;
    if (!(std::cin >> n)) {
        std::cerr << "fracprod_closed: expected one integer n from -9223372036854775808 to 9223372036854775807\n";
        return 2;
    }
    const unsigned long long un = static_cast<unsigned long long>(n);
    const long long s = static_cast<long long>(un + 2);
    const long long r = static_cast<long long>(un + 1);
    if (s & 1) {
        std::cout << s << ' ' << static_cast<long long>(2 * static_cast<unsigned long long>(r));
    } else {
        std::cout << s / 2 << ' ' << r;  // exact, keeps the sign: -2^63 halves to -2^62
    }
    return 0;
}
