// stickmax_layered: reads N, M and M digits, and prints the longest digit string (at most K + 1
// digits, leading zeros allowed) whose stick costs add up to exactly N, taking at each position
// the first digit in reverse list order that keeps the rest spendable; then a line feed.
// Method: layer t is the bit set of totals 0 .. 100006 that exactly t listed digits cost; K + 1
// layers are built, K = (N - least nonzero cost) / least cost, and the digits are chosen by
// testing the layers from K down to 0. N is limited to 100008: every tested total is at most N - 2.
// Time O(K * 1563) word operations; memory (K + 1) * 12504 bytes, about 625 MB for N = 100008
// with digit 1 listed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <new>
#include <string>

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::cerr << "stickmax_layered: " << what << '\n';
    std::exit(2);
}

void solve() {
    const int cost[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    constexpr int kNone = 1000001000;
    constexpr int kTop = 100006;              // the highest total a set holds
    constexpr int kWords = kTop / 64 + 1;     // 1563 words, the 12504 bytes of one set
    constexpr std::uint64_t kLastMask = (std::uint64_t{1} << (kTop % 64 + 1)) - 1;

    int N, M;
    if (!(std::cin >> N)) fail("expected N, the number of sticks, a 32-bit integer");
    if (N > kTop + 2) fail("N is " + std::to_string(N) + ", above 100008, the largest total the sets can spend");
    if (!(std::cin >> M)) fail("expected M, the number of digits, a 32-bit integer after N");
    // The digits in the order they are tried: the reversed list, each digit at its first place
    // there (a repeat further on is tried only after the same digit has failed the same test).
    int order[10], norder = 0;
    int least = kNone, least_nonzero = kNone;
    for (int i = 0; i < M; ++i) {
        int d;
        if (!(std::cin >> d)) fail("digit " + std::to_string(i + 1) + " of " + std::to_string(M) + " is missing or not an integer");
        if (d < 0 || d > 9) fail("digit " + std::to_string(i + 1) + " is " + std::to_string(d) + ", not 0 to 9");
        least = std::min(least, cost[d]);
        if (d != 0) least_nonzero = std::min(least_nonzero, cost[d]);
        int* at = std::find(order, order + norder, d);
        if (at == order + norder) ++norder;
        std::copy_backward(order, at, at + 1);
        order[0] = d;
    }
    if (N < 0) {  // no digits spend a negative total
        std::cout << '\n';
        return;
    }

    // 0 <= N <= 100008 here, so N - least_nonzero cannot overflow, and K <= 50003 layers stay far
    // below the 343487 whose block size a 32-bit count could express.
    const int K = N - least_nonzero > 0 ? (N - least_nonzero) / least : 0;
    const std::size_t words = static_cast<std::size_t>(K + 1) * kWords;
    std::unique_ptr<std::uint64_t[]> layers(new (std::nothrow) std::uint64_t[words]());
    if (!layers) fail("no memory for " + std::to_string(K + 1) + " layers of 12504 bytes");
    layers[0] = 1;

    // Layer step. A union of shifted copies does not depend on how often or in which order a cost
    // comes, so each distinct cost is shifted once. Layer t holds totals from t * least to
    // t * most only, and the words outside that range stay clear.
    int costs[6], ncosts = 0;
    for (int c = 2; c <= 7; ++c) {
        for (int j = 0; j < norder; ++j) {
            if (cost[order[j]] == c) {
                costs[ncosts++] = c;
                break;
            }
        }
    }
    const int most = ncosts > 0 ? costs[ncosts - 1] : 0;
    for (int t = 0; t < K; ++t) {
        const std::uint64_t* src = layers.get() + static_cast<std::size_t>(t) * kWords;
        std::uint64_t* dst = layers.get() + static_cast<std::size_t>(t + 1) * kWords;
        const int lo = (t + 1) * least / 64;
        const int hi = std::min((t + 1) * most, kTop) / 64;
        for (int i = 0; i < ncosts; ++i) {
            const int c = costs[i];  // 2 .. 7: a shift never crosses more than one word boundary
            if (lo == 0) dst[0] |= src[0] << c;
            for (int w = std::max(lo, 1); w <= hi; ++w) dst[w] |= (src[w] << c) | (src[w - 1] >> (64 - c));
        }
        if (hi == kWords - 1) dst[hi] &= kLastMask;
    }

    // Digit choice, layer K first. Every tested total r - cost is at most N - 2 <= 100006.
    std::string answer;
    int r = N;
    for (int i = 0; i <= K; ++i) {
        const std::uint64_t* layer = layers.get() + static_cast<std::size_t>(K - i) * kWords;
        for (int j = 0; j < norder; ++j) {
            const int p = r - cost[order[j]];
            if (p >= 0 && (layer[p / 64] >> (p % 64) & 1) != 0) {
                answer += static_cast<char>('0' + order[j]);
                r = p;
                break;
            }
        }
    }
    answer += '\n';
    std::cout << answer;  // reaches the stream at exit: no explicit flush
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout << std::fixed << std::setprecision(15);
    solve();
    return 0;
}
