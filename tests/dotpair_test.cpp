// The two dot-product pair solvers: one table of inputs with the answer of each (which pair each
// prints, the exact 64-bit test of the buckets, the 32-bit wrap of the scan, bad input), the
// message forms, and fixed-seed comparisons of each with a brute-force model of its own selection
// rule, of the scan's vector blocks with a hit planted in every place, and of the two solvers with
// each other where they agree. Every answer is checked on every build of each solver.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "case_table.h"

namespace {

const std::string kBuckets = DOTPAIR_BUCKETS_BIN;
const std::string kScan = DOTPAIR_SCAN_BIN;
// Each solver also built without its run-time clones: the portable path, where the builds above
// take the vector path this processor has; the scan also without the vectoriser. All must give the
// same bytes.
const std::string kBucketBuilds[] = {kBuckets, DOTPAIR_BUCKETS_PORTABLE_BIN};
const std::string kScanBuilds[] = {kScan, DOTPAIR_SCAN_PORTABLE_BIN, DOTPAIR_SCAN_SCALAR_BIN};

void expect_builds(std::span<const std::string> builds, const std::string& in,
                   const std::string& out) {
    for (const std::string& bin : builds) {
        SCOPED_TRACE(bin);
        expect_answer(run_program(bin, in), out, 0);
    }
}

// One input, the answer of each solver: the bytes it prints, or kBad for bad input.
constexpr const char* kBad = nullptr;

// 77 records of even components but record 5, the first row of the scan's second group (a odd,
// b = 0), and record 19, its only partner, in the group's first block of 64 partners.
std::string zero_b_first_row() {
    std::string in = "77 15\n";
    for (int i = 1; i <= 77; ++i) in += i == 5 ? "3 0\n" : i == 19 ? "5 2\n" : "2 2\n";
    return in;
}

struct BothCase {
    const char* name;
    std::string in;
    const char* buckets;
    const char* scan;
};

const BothCase kCases[] = {
    // The same pair from both.
    {"record paired with itself", "1 25\n3 4\n", "1 1\n", "1 1\n"},
    {"two records", "2 4\n1 1\n2 2\n", "1 2\n", "1 2\n"},
    {"no pair", "2 7\n1 1\n2 2\n", "", ""},
    {"b = 0 record searches whole first-residue buckets", "2 449\n449 0\n1 5\n", "1 2\n", "1 2\n"},
    {"own bucket is the first looked into", "3 13\n2 3\n3 2\n0 1\n", "1 1\n", "1 1\n"},
    {"partners of equal residues by index", "3 1000\n1 1\n451 549\n2 998\n", "1 2\n", "1 2\n"},
    {"b = 0 record, partners by index", "3 5\n1 0\n5 9\n5 7\n", "1 2\n", "1 2\n"},
    {"b = 0 on a group's first row, its partner in a block", zero_b_first_row(), "5 19\n",
     "5 19\n"},
    {"a record with itself before a later one", "2 2\n1 1\n1 1\n", "1 1\n", "1 1\n"},
    {"the pairs before it give 2, 3, 4, 5 and 7", "3 10\n1 1\n2 1\n3 1\n", "3 3\n", "3 3\n"},
    {"largest exact sum", "1 9223372028264841218\n2147483647 2147483647\n", "1 1\n", "1 1\n"},
    {"n = 0", "0 5\n", "", ""},
    {"negative K", "2 -4\n0 0\n1 1\n", "", ""},
    {"least K", "2 -9223372036854775808\n448 448\n7 3\n", "", ""},
    {"negative K reads nothing after the last record", "1 -1 0 0 junk", "", ""},
    {"signs, tabs, CR LF, leading zeros", "\t+2\r\n0004\r\n+1 1\t2 +2\r\n", "1 2\n", "1 2\n"},
    {"signs, tabs, CR LF, minus zero", "\t+2\r\n+4\r\n+1 +1\t2 -0\r\n", "2 2\n", "2 2\n"},
    {"minus zero component", "1 0 -0 0", "1 1\n", "1 1\n"},
    {"nothing after the last record is read", "1 25 3 4 junk", "1 1\n", "1 1\n"},
    // Order: the buckets find a pair from the record with the smaller first residue and take its
    // partners by residue; the scan takes the first pair i <= j in index order.
    {"found from the side of the smaller residue", "2 5\n5 0\n1 7\n", "2 1\n", "1 2\n"},
    {"partner with a smaller residue is not searched", "4 12\n6 0\n0 3\n2 4\n1 2\n", "2 3\n",
     "1 3\n"},
    {"among partners the smallest residue first", "3 5\n1 1\n3 2\n2 3\n", "1 3\n", "1 2\n"},
    {"zero record and K = 0", "2 0\n5 6\n0 0\n", "2 2\n", "1 2\n"},
    // Width: exact in 64 bits against modulo 2^32 and the low 32 bits of K.
    {"sum 2^32 + 25", "1 4294967321\n3 4\n", "", "1 1\n"},
    {"65536 squared wraps to 0", "1 0\n65536 0\n", "", "1 1\n"},
    {"negative K below -2^32", "1 -4294967271\n3 4\n", "", "1 1\n"},
    // Range: components are signed 32-bit and not negative there, unsigned 32-bit here (a minus
    // sign reads modulo 2^32); a negative n is bad input there and no record here.
    {"minus sign reads modulo 2^32", "2 -1\n-1 0\n1 0\n", kBad, "1 2\n"},
    {"negative component", "2 5 1 2 -1 2", kBad, "1 1\n"},
    {"negative K still checks every record", "3 -1 0 0 1 1 2 -2", kBad, ""},
    {"component one past 2^31 - 1", "1 5 2147483648 0", kBad, ""},
    {"least component", "1 5 0 -2147483648", kBad, ""},
    {"largest component", "1 1\n4294967295 0\n", kBad, "1 1\n"},
    {"negative n reads no record", "-3 5 x", kBad, ""},
    {"least n", "-2147483648 5", kBad, ""},
    // Bad input for both.
    {"empty input", "", kBad, kBad},
    {"n not a number", "x 1", kBad, kBad},
    {"n a sign alone", "+ 5", kBad, kBad},
    {"n beyond 32 bits", "2147483648 5", kBad, kBad},
    {"n one past the capacity of the scan", "200001 5", kBad, kBad},
    {"n one past the largest of the buckets", "1073741824 5", kBad, kBad},
    {"count the input does not back", "1073741823 5 1 2 3", kBad, kBad},
    {"K missing", "1", kBad, kBad},
    {"K missing after a negative n", "-1", kBad, kBad},
    {"K one past the largest", "1 9223372036854775808 1 1", kBad, kBad},
    {"K one past the least", "1 -9223372036854775809 1 1", kBad, kBad},
    {"record missing", "2 5 1 2", kBad, kBad},
    {"negative K with a record missing", "2 -1 0 0 1", kBad, kBad},
    {"second component missing", "1 5 1", kBad, kBad},
    {"component not a number", "1 5 1 x", kBad, kBad},
    {"component a sign alone", "1 5 - 1", kBad, kBad},
    {"component one past 2^32 - 1", "1 5 4294967296 0", kBad, kBad},
    {"minus a value past 2^32 - 1", "1 5 0 -4294967296", kBad, kBad},
};

void expect_column(std::span<const std::string> builds, const BothCase& row, const char* expected) {
    const Case c{row.name, row.in, expected == kBad ? "" : expected, expected == kBad ? 2 : 0};
    for (const std::string& bin : builds) expect_case(bin, c, RunOptions{.timeout_seconds = 20});
}

void PrintTo(const BothCase& row, std::ostream* os) { *os << row.name; }

class Dotpair : public testing::TestWithParam<BothCase> {};

TEST_P(Dotpair, Cases) {
    const BothCase& row = GetParam();
    expect_column(kBucketBuilds, row, row.buckets);
    expect_column(kScanBuilds, row, row.scan);
}

INSTANTIATE_TEST_SUITE_P(, Dotpair, testing::ValuesIn(kCases), row_name<BothCase>);

TEST(DotpairScan, HoldsItsFullCapacity) {
    std::string in = "200000 25\n3 4\n";
    for (int i = 1; i < 200000; ++i) in += "1 1\n";
    expect_answer(run_program(kScan, in), "1 1\n", 0);
}

// The record bounds, kMaxRecords in each source.
TEST(DotpairScan, RecordBound) {
    expect_witness(
        kScan,
        {"200000 0 x",
         "record 1 of 200000: expected two integers from 0 to 4294967295 (a leading minus wraps "
         "modulo 2^32)"},
        {"200001 0",
         "n: expected an integer from -2147483648 to 200000 (the record arrays hold at most 200000 "
         "records)"});
}

TEST(DotpairBuckets, RecordBound) {
    expect_witness(
        kBuckets,
        {"1073741823 0 x", "record 1 of 1073741823: expected two integers from 0 to 2147483647"},
        {"1073741824 0",
         "n: expected an integer from 0 to 1073741823 (the component arrays hold at most 2^30 - 1 "
         "records)"});
}

// ---- Brute-force models of the two selection rules ----

struct Rec {
    long long a, b;  // as written in the input; the scan reads them modulo 2^32
};

using Pair = std::optional<std::pair<int, int>>;

std::string format(const Pair& p) {
    return p ? std::to_string(p->first) + " " + std::to_string(p->second) + "\n" : "";
}

// The first record i with a partner j whose first component has an equal or larger residue
// modulo 449 and a_i a_j + b_i b_j = K exactly; of its partners the smallest residue, then index.
Pair buckets_model(const std::vector<Rec>& r, long long K) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        std::size_t best = r.size();
        for (std::size_t j = 0; j < r.size(); ++j) {
            if (r[j].a % 449 < r[i].a % 449) continue;
            if (i128(r[i].a) * r[j].a + i128(r[i].b) * r[j].b != K) continue;
            if (best == r.size() || r[j].a % 449 < r[best].a % 449) best = j;
        }
        if (best < r.size())
            return std::make_pair(static_cast<int>(i) + 1, static_cast<int>(best) + 1);
    }
    return std::nullopt;
}

// The first pair i <= j in index order whose sum is K modulo 2^32.
Pair scan_model(const std::vector<Rec>& r, long long K) {
    const auto low = [](long long v) { return static_cast<std::uint64_t>(v) & 0xffffffffu; };
    for (std::size_t i = 0; i < r.size(); ++i) {
        for (std::size_t j = i; j < r.size(); ++j) {
            const std::uint64_t s =
                low(r[i].a) * low(r[j].a) + low(r[i].b) * low(r[j].b);  // wraps mod 2^64
            if ((s & 0xffffffffu) == low(K))
                return std::make_pair(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
        }
    }
    return std::nullopt;
}

std::string instance(const std::vector<Rec>& r, long long K) {
    std::string in = std::to_string(r.size()) + " " + std::to_string(K) + "\n";
    for (const Rec& x : r) in += std::to_string(x.a) + " " + std::to_string(x.b) + "\n";
    return in;
}

long long dot(const Rec& x, const Rec& y) { return x.a * y.a + x.b * y.b; }

// Components built as 449 u + r with residues from a small set, so that buckets fill up, records
// share residues, b = 0 (mod 449) and multiples of 449 occur, and several pairs often hit at once.
struct ResidueGen {
    std::mt19937_64 rng;
    std::vector<long long> ra, rb;
    long long umax;

    long long pick(const std::vector<long long>& res) {
        const long long r = res[rng() % res.size()];
        long long u = static_cast<long long>(rng() % static_cast<std::uint64_t>(umax + 1));
        if (449 * u + r > 2147483647) u = 0;
        return 449 * u + r;
    }

    void shuffle_residues() {
        const long long pool[] = {0, 1, 2, 3, 5, 7, 100, 224, 225, 447, 448};
        ra.assign(1 + rng() % 4, 0);
        rb.assign(1 + rng() % 4, 0);
        for (long long& v : ra) v = pool[rng() % std::size(pool)];
        for (long long& v : rb) v = pool[rng() % std::size(pool)];
        const long long spans[] = {0, 1, 3, 20, 4782968};
        umax = spans[rng() % std::size(spans)];
    }
};

TEST(DotpairBuckets, MatchesItsSelectionRule) {
    ResidueGen g{std::mt19937_64(4491), {}, {}, 0};
    for (int iter = 0; iter < 400; ++iter) {
        g.shuffle_residues();
        const int n = 1 + static_cast<int>(g.rng() % (iter % 10 == 0 ? 300 : 40));
        std::vector<Rec> r(static_cast<std::size_t>(n));
        for (Rec& x : r) x = {g.pick(g.ra), g.pick(g.rb)};
        const Rec& u = r[g.rng() % r.size()];
        const Rec& v = r[g.rng() % r.size()];
        long long K = dot(u, v);
        if (iter % 7 == 3) K += 1;
        if (iter % 29 == 5) K = -K - 1;
        const std::string in = instance(r, K);
        SCOPED_TRACE(in.substr(0, 300));
        expect_builds(kBucketBuilds, in, format(buckets_model(r, K)));
    }
}

// Records with components of 2^20 and more up to a random start, and K below 2^20: only a zero
// record could complete them, so the first hit mostly lies in a later chunk of the search or at
// its border.
TEST(DotpairBuckets, FirstHitAfterManyRecordsWithout) {
    ResidueGen g{std::mt19937_64(1024), {}, {}, 0};
    for (int iter = 0; iter < 24; ++iter) {
        g.shuffle_residues();
        g.umax = 3;
        const int n = 900 + static_cast<int>(g.rng() % 2400);
        const int start =
            iter < 4 ? 1020 + iter * 2 : static_cast<int>(g.rng() % static_cast<unsigned>(n));
        std::vector<Rec> r(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            if (i < start || g.rng() % 3 == 0) {
                r[static_cast<std::size_t>(i)] = {
                    (1 << 20) + static_cast<long long>(g.rng() % 1000000),
                    (1 << 20) + static_cast<long long>(g.rng() % 1000000)};
            } else {
                r[static_cast<std::size_t>(i)] = {g.pick(g.ra), g.pick(g.rb)};
            }
        }
        long long K = 1;
        for (int tries = 0; tries < 50; ++tries) {
            const long long d = dot(r[g.rng() % r.size()], r[g.rng() % r.size()]);
            if (d < (1 << 20)) {
                K = d;
                break;
            }
        }
        const std::string in = instance(r, K);
        SCOPED_TRACE("n = " + std::to_string(n) + ", start = " + std::to_string(start) +
                     ", K = " + std::to_string(K));
        expect_builds(kBucketBuilds, in, format(buckets_model(r, K)));
    }
}

// One residue pair for every record, so that all pairs fall in one long bucket, with the one hit
// planted at a random place in it.
TEST(DotpairBuckets, HitInsideALongBucket) {
    std::mt19937_64 rng(77);
    for (int iter = 0; iter < 30; ++iter) {
        const int n = 40 + static_cast<int>(rng() % 200);
        const long long p = static_cast<long long>(rng() % 449),
                        q = 1 + static_cast<long long>(rng() % 448);
        std::vector<Rec> r(static_cast<std::size_t>(n));
        for (Rec& x : r) {
            x = {449 * static_cast<long long>(rng() % 4000000) + p,
                 449 * static_cast<long long>(rng() % 4000000) + q};
        }
        const long long K = dot(r[rng() % r.size()], r[rng() % r.size()]);
        const std::string in = instance(r, K);
        SCOPED_TRACE(in.substr(0, 300));
        expect_builds(kBucketBuilds, in, format(buckets_model(r, K)));
    }
}

std::string scan_token(std::mt19937_64& rng, std::uint32_t v) {
    switch (rng() % 8) {
        case 0:
            return "-" + std::to_string(static_cast<std::uint32_t>(0u - v));  // reads back as v
        case 1:
            return "+" + std::to_string(v);
        default:
            return std::to_string(v);
    }
}

// Random 32-bit records with a few planted pairs (the second record's b solves the congruence, the
// first's b being odd), at random places relative to the groups and blocks of the scan.
TEST(DotpairScan, MatchesItsSelectionRule) {
    std::mt19937_64 rng(2032);
    for (int iter = 0; iter < 300; ++iter) {
        const std::size_t sizes[] = {1, 2, 3, 5, 8, 40, 70, 150, 333, 700};
        const std::size_t n = sizes[iter % 10] + rng() % 8;
        const bool small = iter % 3 == 0;
        std::vector<std::uint32_t> x(n), y(n);
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = static_cast<std::uint32_t>(small ? rng() % 6 : rng());
            y[i] = static_cast<std::uint32_t>(small ? rng() % 6 : rng());
        }
        const auto t = static_cast<std::uint32_t>(rng());
        for (int plant = static_cast<int>(rng() % 3); plant > 0 && !small; --plant) {
            const std::size_t i = rng() % n, j = rng() % n;
            if (i == j) continue;
            y[i] |= 1;
            std::uint32_t inv = y[i];  // Newton's iteration for the inverse modulo 2^32
            for (int s = 0; s < 5; ++s) inv *= 2 - y[i] * inv;
            y[j] = (t - x[i] * x[j]) * inv;
        }
        // K is the target plus a multiple of 2^32, negative or positive.
        const auto wraps = [&](std::uint64_t span) {
            return (static_cast<long long>(rng() % (2 * span + 1)) - static_cast<long long>(span)) *
                   4294967296LL;
        };
        const std::uint32_t first_last = x.front() * x.back() + y.front() * y.back();
        const long long K = small ? first_last + wraps(2) : t + wraps(1000);
        std::vector<Rec> r(n);
        std::string in = std::to_string(n) + " " + std::to_string(K) + "\n";
        for (std::size_t i = 0; i < n; ++i) {
            r[i] = {x[i], y[i]};
            in += scan_token(rng, x[i]) + " " + scan_token(rng, y[i]) + "\n";
        }
        SCOPED_TRACE(in.substr(0, 300));
        expect_builds(kScanBuilds, in, format(scan_model(r, K)));
    }
}

std::uint32_t inverse(std::uint32_t odd) {  // modulo 2^32, by Newton's iteration
    std::uint32_t w = odd;
    for (int s = 0; s < 5; ++s) w *= 2 - odd * w;
    return w;
}

// The scan's vector blocks, with one hit planted at every place where the scan can meet it: the
// second group of four records meets every partner after it, in the group, in two blocks of 64
// and in the 45 past them, each from one of its rows, and every row in each lane of the vectors.
// Every other component is even and K odd, so that no other pair can hit but a planted record
// with itself. The planted first record's b runs through every count of trailing zero bits, and
// 0, which decide how its group is tested; and sometimes another record of its group has b = 0.
TEST(DotpairScan, VectorBlocksFindAHitInEveryPlace) {
    std::mt19937_64 rng(512);
    constexpr std::size_t kN = 8 + 2 * 64 + 45, kGroup = 4;
    const auto word = [&] { return static_cast<std::uint32_t>(rng()); };
    for (std::size_t j = kGroup + 1; j < kN; ++j) {
        const std::size_t row = (j + j / 16) % 4, i = kGroup + row < j ? kGroup + row : kGroup;
        std::vector<std::uint32_t> x(kN), y(kN);
        for (std::size_t k = 0; k < kN; ++k) {
            x[k] = word() & ~1u;
            y[k] = word() & ~1u;
        }
        const std::size_t zeros = j % 34;
        const std::uint32_t t = word() | 1;
        x[i] = word() | 1;
        y[i] = zeros < 32 ? (word() | 1) << zeros : zeros == 32 ? 0 : word() | 1;
        if (zeros == 33) y[kGroup + (i - kGroup + 1) % 4] = 0;
        x[j] = (t - y[i] * y[j]) * inverse(x[i]);
        const long long K = t + (static_cast<long long>(rng() % 5) - 2) * 4294967296LL;
        std::vector<Rec> r(kN);
        for (std::size_t k = 0; k < kN; ++k) r[k] = {x[k], y[k]};
        const Pair expected = scan_model(r, K);
        ASSERT_TRUE(expected.has_value());
        SCOPED_TRACE("planted " + std::to_string(i + 1) + " " + std::to_string(j + 1));
        expect_builds(kScanBuilds, instance(r, K), format(expected));
    }
}

// Where the two agree (components below 2^31, K from 0 to 2^32 - 1, no sum reaching 2^32): the
// same answer on whether a pair exists, each printing the pair of its own rule.
TEST_F(Dotpair, SolversAgreeWhereTheirArithmeticDoes) {
    ResidueGen g{std::mt19937_64(2022), {}, {}, 0};
    int found = 0;
    for (int iter = 0; iter < 250; ++iter) {
        g.shuffle_residues();
        g.umax = iter % 2 == 0 ? 3 : 100;  // components below 46341, sums below 2^32
        const int n = 1 + static_cast<int>(g.rng() % 60);
        std::vector<Rec> r(static_cast<std::size_t>(n));
        for (Rec& x : r) x = {g.pick(g.ra), g.pick(g.rb)};
        const long long K = iter % 4 == 0 ? static_cast<long long>(g.rng() % 4294967296ULL)
                                          : dot(r[g.rng() % r.size()], r[g.rng() % r.size()]);
        const std::string in = instance(r, K);
        SCOPED_TRACE(in.substr(0, 300));
        const Outcome b = run_program(kBuckets, in), s = run_program(kScan, in);
        expect_answer(b, format(buckets_model(r, K)), 0);
        expect_answer(s, format(scan_model(r, K)), 0);
        EXPECT_EQ(b.out.empty(), s.out.empty());
        found += !b.out.empty();
    }
    EXPECT_GT(found, 150);  // the comparison is mostly about pairs that exist
}

// The search runs in chunks of 1024 records: the only hit is a record with itself, or with a later
// record, where the record is the last of a chunk, the first of the next, or the last of all, on
// the rows of the residue table (b not a multiple of 449) or beside them (b a multiple). The other
// records have even components and the hits odd sums, so nothing else hits.
TEST(DotpairBuckets, OnlyHitAtAChunkEdge) {
    std::mt19937_64 rng(1025);
    for (const int n : {1024, 1025, 2048, 2049, 2500, 3072, 3073}) {
        for (int at : {1024, 1025, 2048, 2049, 3072, 3073, n - 1, n}) {
            if (at > n) continue;
            for (int kind = 0; kind < 4; ++kind) {
                std::vector<Rec> r(static_cast<std::size_t>(n));
                for (Rec& x : r) {
                    const long long b = 2 * static_cast<long long>(rng() % 4000000);
                    x = {2 * static_cast<long long>(rng() % 4000000),
                         rng() % 5 == 0 ? b / 898 * 898 : b};
                }
                // kind 0, 1: the record with itself; 2, 3: with a later record (an earlier one for
                // the last) of a larger first residue, so that the record is still the first of the
                // pair.
                const Rec hit = kind % 2 == 0 ? Rec{449 * 7 + 3, 1000} : Rec{449 * 9 + 5, 449 * 4};
                r[static_cast<std::size_t>(at - 1)] = hit;
                long long K = dot(hit, hit);
                int second = at;
                if (kind >= 2) {
                    const Rec other{hit.a + 2, hit.b + 2 * 449};
                    second = at < n
                                 ? at + 1 + static_cast<int>(rng() % static_cast<unsigned>(n - at))
                                 : 1;
                    r[static_cast<std::size_t>(second - 1)] = other;
                    K = dot(hit, other);
                }
                const Pair want = std::make_pair(at, second);
                SCOPED_TRACE("n = " + std::to_string(n) + ", hit at " + std::to_string(at) +
                             ", kind " + std::to_string(kind));
                if (n <= 1025) {
                    ASSERT_EQ(buckets_model(r, K), want) << "the hit is the only one";
                }
                expect_builds(kBucketBuilds, instance(r, K), format(want));
            }
        }
    }
}

// A negative K has no pair, over records on the rows of the residue table and beside them, in
// several chunks; small components keep the scan's 32-bit sums away from K's low bits too.
TEST_F(Dotpair, NegativeKOverEveryKindOfRecord) {
    std::mt19937_64 rng(449);
    for (const long long K : {-1LL, -2LL, -449LL, -450LL, -1000000LL, -9223372036854775807LL - 1}) {
        for (const int n : {1, 5, 1100}) {
            std::vector<Rec> r(static_cast<std::size_t>(n));
            for (Rec& x : r)
                x = {static_cast<long long>(rng() % 30000),
                     rng() % 4 == 0 ? 449 * static_cast<long long>(rng() % 60)
                                    : static_cast<long long>(rng() % 30000)};
            SCOPED_TRACE("K = " + std::to_string(K) + ", n = " + std::to_string(n));
            expect_builds(kBucketBuilds, instance(r, K), "");
            expect_builds(kScanBuilds, instance(r, K), "");
        }
    }
}

}  // namespace
