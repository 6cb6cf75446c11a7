// stickmax_table: reads N, M and M allowed digits, and prints the largest number whose digits are
// all allowed and whose stick costs add up to exactly N (no leading zero; the number 0 only for
// N = 6), then a line feed and a flush. When there is none it prints -1 and a line feed.
// Method: a length table len[s], the greatest count of allowed digits costing exactly s (negative
// when none), then a greedy choice from the most significant digit.
// Time O(N) for the table plus O(answer length) for the choice; memory 4(N + 1) bytes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::cerr << "stickmax_table: " << what << '\n';
    std::exit(2);
}

constexpr int kUnreached = -1000001000;

// Entries 7 .. N of the length table for the set of costs Mask (bit c for cost c, 2 .. 7), from
// entries 0 .. 6. With the set fixed, the last seven entries stay in registers.
template <unsigned Mask>
void table_step(int* e, int N) {
    int w1 = e[6], w2 = e[5], w3 = e[4], w4 = e[3], w5 = e[2], w6 = e[1], w7 = e[0];  // wi = e[s - i]
#pragma GCC unroll 7
    for (int s = 7; s <= N; ++s) {
        // w2 was written two entries ago; taking it last keeps the chain from entry to entry short.
        int m = kUnreached - 1;
        if constexpr ((Mask & 1u << 7) != 0) m = std::max(m, w7);
        if constexpr ((Mask & 1u << 6) != 0) m = std::max(m, w6);
        if constexpr ((Mask & 1u << 5) != 0) m = std::max(m, w5);
        if constexpr ((Mask & 1u << 4) != 0) m = std::max(m, w4);
        if constexpr ((Mask & 1u << 3) != 0) m = std::max(m, w3);
        if constexpr ((Mask & 1u << 2) != 0) m = std::max(m, w2);
        // Every entry is kUnreached or more, so with a cost present m + 1 exceeds kUnreached.
        const int v = Mask == 0 ? kUnreached : m + 1;
        e[s] = v;
        w7 = w6, w6 = w5, w5 = w4, w4 = w3, w3 = w2, w2 = w1, w1 = v;
    }
}

template <std::size_t... I>
constexpr std::array<void (*)(int*, int), sizeof...(I)> make_table_steps(std::index_sequence<I...>) {
    return {&table_step<static_cast<unsigned>(I) << 2>...};
}

// Indexed by the set of costs shifted down by two: one table step for each of the 64 sets.
constexpr auto table_steps = make_table_steps(std::make_index_sequence<64>{});

void solve() {
    const int cost[10] = {6, 2, 5, 5, 4, 5, 6, 3, 7, 6};
    constexpr long long kMaxEntries = 1073741823;  // 2^30 - 1 entries of 4 bytes

    int N, M;
    if (!(std::cin >> N)) fail("expected N, the number of sticks, a 32-bit integer");
    if (!(std::cin >> M)) fail("expected M, the number of digits, a 32-bit integer after N");
    int allowed[10] = {};
    for (int i = 0; i < M; ++i) {
        int d;
        if (!(std::cin >> d)) fail("digit " + std::to_string(i + 1) + " of " + std::to_string(M) + " is missing or not an integer");
        if (d < 0 || d > 9) fail("digit " + std::to_string(i + 1) + " is " + std::to_string(d) + ", not 0 to 9");
        allowed[d] = 1;
    }
    if (N < 0) {  // no number spends a negative count of sticks
        std::cout << -1 << std::endl;
        return;
    }
    if (static_cast<long long>(N) + 1 > kMaxEntries) fail("N is above 1073741822, the largest length table");
    const std::size_t entries = static_cast<std::size_t>(N) + 1;
    // Every entry is written by the table step before it is read, so it is not filled first.
    std::unique_ptr<int[]> len(new (std::nothrow) int[entries]);
    if (!len) fail("no memory for a length table of N + 1 = " + std::to_string(entries) + " entries");

    // Table step: len[s] = max(kUnreached, max over allowed digits of len[s - cost] + 1). Repeated
    // costs give repeated terms of the max, so only the set of costs matters.
    unsigned mask = 0;
    for (int j = 0; j < 10; ++j) {
        if (allowed[j]) mask |= 1u << cost[j];
    }
    int* e = len.get();
    e[0] = 0;
    for (int s = 1; s <= N && s < 7; ++s) {
        int v = kUnreached;
        for (int c = 2; c <= s; ++c) {
            if (mask >> c & 1) v = std::max(v, e[s - c] + 1);
        }
        e[s] = v;
    }
    if (N >= 7) table_steps[mask >> 2](e, N);

    // First digit: the most digits after it, ties to the larger digit; 0 only when N is 6.
    int best = -1;
    for (int j = N == 6 ? 0 : 1; j <= 9; ++j) {
        if (allowed[j] && cost[j] <= N && e[N - cost[j]] >= 0) {
            if (best < 0 || e[N - cost[j]] >= e[N - cost[best]]) best = j;
        }
    }
    std::cout << best;
    if (best < 0) {
        std::cout << std::endl;
        return;
    }

    // The rest: the largest digit whose remainder still has one digit fewer. These choices spell
    // the largest string of that length and cost, whose digits never increase; and no later digit
    // exceeds the first, or that digit would have been an equally long, larger first choice. So
    // each scan starts at the digit chosen last, skipping only digits that cannot pass. Digits go
    // out in blocks: the bytes are those of writing each digit alone; the one flush is at the end.
    int down[10], down_cost[10], ndown = 0;
    for (int j = best; j >= 0; --j) {
        if (allowed[j]) {
            down[ndown] = j;
            down_cost[ndown++] = cost[j];
        }
    }
    char block[1 << 16];
    std::size_t used = 0;
    int r = N - cost[best];
    int from = 0;
    while (r != 0) {
        const int shorter = e[r] - 1;
        for (int i = from; i < ndown; ++i) {
            const int c = down_cost[i];
            if (c <= r && e[r - c] == shorter) {
                block[used++] = static_cast<char>('0' + down[i]);
                r -= c;
                from = i;
                break;
            }
        }
        if (used == sizeof block) {
            std::cout.write(block, static_cast<std::streamsize>(used));
            used = 0;
        }
    }
    std::cout.write(block, static_cast<std::streamsize>(used));
    std::cout << std::endl;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout << std::fixed << std::setprecision(15);
    solve();
    return 0;
}
