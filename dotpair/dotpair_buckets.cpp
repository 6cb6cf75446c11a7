// dotpair_buckets: reads n, K and n records (a, b) of components from 0 to 2^31 - 1 and prints two
// 1-based record numbers i j with a_i a_j + b_i b_j = K exactly, as "i j" and a line feed, or
// nothing when no pair exists. Records are filed in buckets by their residues modulo 449; for a
// record with residues (p, q), q != 0, row (p, q) of the residue table gt names for every
// first-component residue k the second-component residue a partner needs, so only the buckets
// (k, gt) for k = p .. 448 are tested exactly (for q = 0, the buckets of k with p k = K mod 449).
// Time O(449 n + exact tests), O(n^2) when residues collide; memory O(n) plus 2 MB of tables.
#include <cstdint>
#include <iostream>
#include <new>
#include <vector>

constexpr int mod = 449;

int iv[500];

// The buckets, each listing its records in input order: prs[r][s] holds the records with
// a = r, b = s (mod 449) and qs[r] those with a = r (mod 449). They are stored packed, bucket after
// bucket: bucket [r][s] is prs[prs_at[r * 449 + s]] .. prs[prs_at[r * 449 + s + 1] - 1], and
// beside every record index lie the record's components, so that a bucket is tested
// from contiguous memory. prs_a and prs_b end with two spare entries: the first two places of any
// bucket can be read.
std::vector<int> prs, qs;
std::vector<std::uint32_t> prs_a, prs_b, qs_a, qs_b;
int prs_at[mod * mod + 1], qs_at[mod + 1];

// The records are searched in chunks of this many. gt holds the rows of the residue table that the
// records of the current chunk read, by k and then by slot: gt[k][s] = ((K - p k) q^-1) mod 449
// for the record in slot s, with residues (p, q) and q != 0. So a run computes only what its
// records need, 449 steps a record, and reading by k keeps the search in cache (see search).
constexpr int chunk = 1024;
std::int16_t gt[mod][chunk];

// The records of the chunk: those with q != 0 in slots ordered by p (upto[k] of them have p <= k),
// with their record index and components; those with q = 0 apart, in input order.
int sid[chunk], upto[mod], zid[chunk], zp[chunk];
std::uint32_t sa[chunk], sb[chunk];

// Per slot: the running residue of its row and its step, the k where the row's running value
// wraps and what the wrap adds (see build_rows); whether its bucket needs an exact look; the slots
// that do.
int rm[chunk], rstep[chunk], rwrap_at[chunk], rwrap[chunk];
std::int16_t need[chunk];
int looks[chunk];

int mul(int a, int b, int m) {
    return static_cast<int>(static_cast<long long>(a) * b % m);
}

int pw(int a, int e, int m) {
    int r = 1;
    while (e != 0) {
        if (e % 2 == 1) {
            r = mul(r, a, m);
            --e;
        } else {
            a = mul(a, a, m);
            e /= 2;
        }
    }
    return r;
}

int inv(int a, int p) { return pw(a, p - 2, p); }

// Whether (a, b) completes ai a + bi b = K. Components lie below 2^31, so the exact sum is below
// 2^63 and this unsigned test equals the signed one (a negative K matches nothing either way).
inline bool completes(std::uint32_t a, std::uint32_t b, std::uint32_t ai, std::uint32_t bi, std::uint64_t k) {
    return static_cast<std::uint64_t>(ai) * a + static_cast<std::uint64_t>(bi) * b == k;
}

// The first position in [from, to) whose record completes the pair, or to. Blocks of 32 have no
// early exit, so the compiler vectorizes them; the clones pick AVX2 at run time where the
// processor has it. A block with a hit is searched again one by one, for the first.
__attribute__((target_clones("avx2", "default")))
int first_hit(const std::uint32_t* ca, const std::uint32_t* cb, int from, int to, std::uint32_t ai, std::uint32_t bi,
              std::uint64_t k) {
    constexpr int block = 32;
    int j = from;
    for (; j + block <= to; j += block) {
        std::uint64_t hit = 0;
        for (int b = 0; b < block; ++b) hit |= completes(ca[j + b], cb[j + b], ai, bi, k) ? ~0ull : 0ull;
        if (hit) break;
    }
    while (j < to && !completes(ca[j], cb[j], ai, bi, k)) ++j;
    return j;
}

// The same, testing short buckets, the common kind, in place.
int scan(const std::uint32_t* ca, const std::uint32_t* cb, int from, int to, std::uint32_t ai, std::uint32_t bi,
         std::uint64_t k) {
    if (to - from >= 16) return first_hit(ca, cb, from, to, ai, bi, k);
    int j = from;
    while (j < to && !completes(ca[j], cb[j], ai, bi, k)) ++j;
    return j;
}

// Files every record in its buckets: counts per bucket, then the records in input order.
void file_buckets(const std::vector<int>& a, const std::vector<int>& b) {
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        ++prs_at[a[i] % mod * mod + b[i] % mod + 1];
        ++qs_at[a[i] % mod + 1];
    }
    for (int r = 0; r < mod * mod; ++r) prs_at[r + 1] += prs_at[r];
    for (int r = 0; r < mod; ++r) qs_at[r + 1] += qs_at[r];
    prs.resize(n);
    prs_a.resize(n + 2);
    prs_b.resize(n + 2);
    qs.resize(n);
    qs_a.resize(n);
    qs_b.resize(n);
    std::vector<int> pfill(prs_at, prs_at + mod * mod), qfill(qs_at, qs_at + mod);
    for (std::size_t i = 0; i < n; ++i) {
        const auto ai = static_cast<std::uint32_t>(a[i]), bi = static_cast<std::uint32_t>(b[i]);
        const auto at = static_cast<std::size_t>(pfill[static_cast<std::size_t>(a[i] % mod * mod + b[i] % mod)]++);
        prs[at] = static_cast<int>(i);
        prs_a[at] = ai;
        prs_b[at] = bi;
        const auto qat = static_cast<std::size_t>(qfill[static_cast<std::size_t>(a[i] % mod)]++);
        qs[qat] = static_cast<int>(i);
        qs_a[qat] = ai;
        qs_b[qat] = bi;
    }
}

// Fills gt for slots 0 .. slots - 1. Entry k of row (p, q) comes from the running value
// v = K - p k, wrapped to signed 64 bits, as ((v rem 449) iv[q]) rem 449 made non-negative: that is
// (v mod 449) iv[q] mod 449, so a row starts at (K mod 449) iv[q] and steps by subtracting p iv[q]
// modulo 449. v wraps past -2^63 (only for K within 448 * 448 of it, where no pair exists) at the
// first k with p k > K + 2^63, and from there on it is larger by 2^64, so the row gains
// (2^64 mod 449) iv[q] once. The rows are filled k by k, side by side.
__attribute__((target_clones("avx2", "default")))
void build_rows(long long K, int slots) {
    const int kres = static_cast<int>((K % mod + mod) % mod);
    const int wrap = static_cast<int>((~0ull % mod + 1) % mod);  // 2^64 mod 449
    const unsigned long long room = static_cast<unsigned long long>(K) + (1ull << 63);  // K + 2^63
    for (int s = 0; s < slots; ++s) {
        const int p = static_cast<int>(sa[s] % mod), q = static_cast<int>(sb[s] % mod);
        rm[s] = mul(kres, iv[q], mod);
        rstep[s] = mul(p, iv[q], mod);
        const unsigned long long last = static_cast<unsigned long long>(p) * (mod - 1);
        rwrap_at[s] = room >= last ? mod : static_cast<int>(room / static_cast<unsigned>(p)) + 1;
        rwrap[s] = mul(wrap, iv[q], mod);
    }
    for (int k = 0; k < mod; ++k) {
        // Whole groups of 16 slots, so that the compiler vectorizes them; the slots past the last
        // record compute values that nobody reads.
        for (int s0 = 0; s0 < slots; s0 += 16) {
            for (int s = s0; s < s0 + 16; ++s) {
                int m = rm[s] + (k == rwrap_at[s] ? rwrap[s] : 0);
                if (m >= mod) m -= mod;
                gt[k][s] = static_cast<std::int16_t>(m);
                m -= rstep[s];
                rm[s] = m < 0 ? m + mod : m;
            }
        }
    }
}

// need[s] for the slots 0 .. slots - 1 at step k: whether the bucket (k, gt[k][s]) may complete the
// pair of slot s, that is a hit in its first two places or more than two records (most hold at
// most two). No branch, so the compiler vectorizes it; the slots past the last one in their group
// of 16 read valid places too.
__attribute__((target_clones("avx512f", "avx2", "default")))
void mark(int k, int slots, std::uint64_t kk) {
    const int* at = prs_at + k * mod;
    const std::uint32_t *pa = prs_a.data(), *pb = prs_b.data();
    for (int s0 = 0; s0 < slots; s0 += 16) {
        for (int s = s0; s < s0 + 16; ++s) {
            const int lo = at[gt[k][s]], hi = at[gt[k][s] + 1];
            const std::uint32_t ai = sa[s], bi = sb[s];
            const bool h0 = completes(pa[lo], pb[lo], ai, bi, kk) & (lo < hi);
            const bool h1 = completes(pa[lo + 1], pb[lo + 1], ai, bi, kk) & (lo + 1 < hi);
            need[s] = static_cast<std::int16_t>(h0 | h1 | (hi - lo > 2));
        }
    }
}

// Searches records c0 .. c1 - 1 and prints the pair of the first one with a hit, if any. Record i
// meets its buckets in increasing k, and its first hit is the first partner in the first bucket
// that holds one. Here k is the outer loop: one step of k reads the buckets of first-component
// residue k, a short stretch, for all records of the chunk at once. Each record still meets its
// buckets in increasing k, so the first time it hits is its first hit; best is the first record
// with a hit so far, and only a hit of an earlier record replaces it.
bool search(const std::vector<int>& a, const std::vector<int>& b, long long K, int c0, int c1) {
    const auto kk = static_cast<std::uint64_t>(K);
    const int kres = static_cast<int>((K % mod + mod) % mod);
    int count[mod + 1] = {}, zn = 0;
    for (int i = c0; i < c1; ++i) {
        if (b[static_cast<std::size_t>(i)] % mod != 0) ++count[a[static_cast<std::size_t>(i)] % mod + 1];
    }
    for (int p = 0; p < mod; ++p) count[p + 1] += count[p];
    for (int p = 0; p < mod; ++p) upto[p] = count[p + 1];
    for (int i = c0; i < c1; ++i) {
        const int ai = a[static_cast<std::size_t>(i)], bi = b[static_cast<std::size_t>(i)];
        if (bi % mod == 0) {
            zid[zn] = i;
            zp[zn++] = ai % mod;
            continue;
        }
        const int s = count[ai % mod]++;
        sid[s] = i;
        sa[s] = static_cast<std::uint32_t>(ai);
        sb[s] = static_cast<std::uint32_t>(bi);
    }
    build_rows(K, upto[mod - 1]);

    int best = c1, partner = 0;
    for (int k = 0; k < mod; ++k) {
        mark(k, upto[k], kk);
        int nl = 0;
        for (int s = 0; s < upto[k]; ++s) {
            looks[nl] = s;
            nl += need[s];
        }
        const int* at = prs_at + k * mod;
        for (int l = 0; l < nl; ++l) {
            const int s = looks[l];
            if (sid[s] >= best) continue;
            const int lo = at[gt[k][s]], hi = at[gt[k][s] + 1];
            const int j = scan(prs_a.data(), prs_b.data(), lo, hi, sa[s], sb[s], kk);
            if (j < hi) {
                best = sid[s];
                partner = prs[static_cast<std::size_t>(j)];
            }
        }
        for (int z = 0; z < zn; ++z) {
            // With b = 0 (mod 449) the sum is p k (mod 449) whatever the partner's b.
            if (zp[z] > k || zp[z] * k % mod != kres || zid[z] >= best) continue;
            const auto i = static_cast<std::size_t>(zid[z]);
            const int j = scan(qs_a.data(), qs_b.data(), qs_at[k], qs_at[k + 1], static_cast<std::uint32_t>(a[i]),
                               static_cast<std::uint32_t>(b[i]), kk);
            if (j < qs_at[k + 1]) {
                best = zid[z];
                partner = qs[static_cast<std::size_t>(j)];
            }
        }
    }
    if (best == c1) return false;
    std::cout << best + 1 << ' ' << partner + 1 << '\n';
    return true;
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);

    constexpr int maxn = 1073741823;
    int n;
    long long K;
    if (!(std::cin >> n) || n < 0 || n > maxn) {
        std::cerr << "dotpair_buckets: expected the record count n from 0 to " << maxn << '\n';
        return 2;
    }
    if (!(std::cin >> K)) {
        std::cerr << "dotpair_buckets: expected the target K, a signed 64-bit integer\n";
        return 2;
    }
    std::vector<int> a, b;
    try {
        // Storage grows with the records read, so a count the input does not back costs nothing.
        a.reserve(static_cast<std::size_t>(n < (1 << 16) ? n : 1 << 16));
        b.reserve(a.capacity());
        for (int i = 0; i < n; ++i) {
            int ai, bi;
            if (!(std::cin >> ai >> bi)) {
                std::cerr << "dotpair_buckets: record " << i + 1 << " of " << n
                          << " is missing or not two signed 32-bit integers\n";
                return 2;
            }
            if (ai < 0 || bi < 0) {
                std::cerr << "dotpair_buckets: record " << i + 1 << " has a negative component\n";
                return 2;
            }
            a.push_back(ai);
            b.push_back(bi);
        }
        file_buckets(a, b);
    } catch (const std::bad_alloc&) {
        std::cerr << "dotpair_buckets: not enough memory for " << n << " records\n";
        return 2;
    }

    for (int x = 0; x < mod; ++x) iv[x] = inv(x, mod);
    for (int c0 = 0; c0 < n; c0 += chunk) {
        if (search(a, b, K, c0, n - c0 < chunk ? n : c0 + chunk)) return 0;
    }
    return 0;
}
