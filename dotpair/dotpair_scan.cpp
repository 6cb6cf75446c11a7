// dotpair_scan: reads n, K and n records (a, b) as unsigned 32-bit values and prints the first pair
// i <= j in index order with a_i a_j + b_i b_j = K modulo 2^32 (against the low 32 bits of K), as
// "i j" and a line feed with 1-based numbers, or nothing when no pair hits. At most 200000 records.
// Time O(n^2) pair tests, stopping at the first hit; memory two static arrays of 200000 values.
#include <cstdint>
#include <iostream>

constexpr int maxn = 200000;

std::uint32_t x[maxn], y[maxn];

// Records are scanned in groups of this many first numbers, so that each x[j], y[j] loaded serves
// several tests: the scan is bound by multiplications, not by memory traffic.
constexpr int rows = 4;

// Whether any record i0 .. i0 + rows - 1 pairs with itself or a later record, all products and
// sums wrapping modulo 2^32. The blocks of 64 partners have no early exit, so the compiler
// vectorizes them; the clones pick AVX2 at run time where the processor has it.
__attribute__((target_clones("avx2", "default")))
bool any_hit(int i0, int n, std::uint32_t t) {
    constexpr int block = 64;
    std::uint32_t xr[rows], yr[rows];
    for (int r = 0; r < rows; ++r) {
        xr[r] = x[i0 + r];
        yr[r] = y[i0 + r];
    }
    for (int r = 0; r < rows; ++r) {
        for (int j = i0 + r; j < i0 + rows; ++j) {
            if (xr[r] * x[j] + yr[r] * y[j] == t) return true;
        }
    }
    int j = i0 + rows;
    for (; j + block <= n; j += block) {
        std::uint32_t hit = 0;
        for (int b = 0; b < block; ++b) {
            const std::uint32_t xj = x[j + b], yj = y[j + b];
#pragma GCC unroll 4
            for (int r = 0; r < rows; ++r) hit |= xr[r] * xj + yr[r] * yj == t ? ~0u : 0u;
        }
        if (hit) return true;
    }
    for (; j < n; ++j) {
        for (int r = 0; r < rows; ++r) {
            if (xr[r] * x[j] + yr[r] * y[j] == t) return true;
        }
    }
    return false;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    int n;
    long long K;
    if (!(std::cin >> n)) {
        std::cerr << "dotpair_scan: expected the record count n, a signed 32-bit integer\n";
        return 2;
    }
    if (!(std::cin >> K)) {
        std::cerr << "dotpair_scan: expected the target K, a signed 64-bit integer\n";
        return 2;
    }
    if (n <= 0) return 0;
    if (n > maxn) {
        std::cerr << "dotpair_scan: " << n << " records do not fit, at most " << maxn << '\n';
        return 2;
    }
    for (int i = 0; i < n; ++i) {
        if (!(std::cin >> x[i] >> y[i])) {
            std::cerr << "dotpair_scan: record " << i + 1 << " of " << n
                      << " is missing or not two unsigned 32-bit integers\n";
            return 2;
        }
    }
    const auto t = static_cast<std::uint32_t>(static_cast<unsigned long long>(K));
    for (int i0 = 0; i0 < n; i0 += rows) {
        // A group without a hit is passed over whole; otherwise its records are scanned one by one
        // in the plain order, which finds the first hit.
        if (i0 + rows <= n && !any_hit(i0, n, t)) continue;
        for (int i = i0; i < n && i < i0 + rows; ++i) {
            for (int j = i; j < n; ++j) {  // j = i first: the record paired with itself
                if (x[i] * x[j] + y[i] * y[j] == t) {
                    std::cout << i + 1 << ' ' << j + 1 << '\n';
                    return 0;
                }
            }
        }
    }
    return 0;
}
