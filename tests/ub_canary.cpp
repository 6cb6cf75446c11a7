// Deliberate signed overflow on a value the compiler cannot see: the sanitizer build must stop
// here.
#include <climits>
#include <iostream>

int main() {
    int step = 0;
    std::cin >> step;
    volatile int big = INT_MAX;
    const int sum = big + step;
    std::cout << sum << '\n';
    return 0;
}
