// rankweight: exact cases and messages, random instances against brute-force weighted sums, and
// its reader (the one rankweight, cutedge_cover and treebalance share) against std::istream
// extraction on awkward tokens, cut into reads of every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_table.h"
#include "reader_tokens.h"

namespace {

const std::string kRankweight = RANKWEIGHT_BIN;
constexpr long long kP = 998244353;

const Case kCases[] = {
    {"no values", "0", "0\n", 0},
    {"nothing after N = 0 is read", "0 junk", "0\n", 0},
    {"one value", "1 5", "5\n", 0},
    {"one negative value", "1 -5", "998244348\n", 0},
    {"two values weigh 1 each", "2 3 9", "12\n", 0},
    {"N = 3: weights 8, 4, 0", "3 1 2 3", "32\n", 0},
    {"N = 4: weights 12, 8, 4, 0", "4 1 2 3 4", "80\n", 0},
    {"N = 5: weights 216, 108, 36, 0, 0", "5 1 2 3 4 5", "1620\n", 0},
    {"order of the input does not matter", "5 4 1 5 3 2", "1620\n", 0},
    {"the two smallest of five weigh nothing", "5 -2147483648 3 -7 5 4", "1620\n", 0},
    {"largest value", "1 2147483647", "150994941\n", 0},
    {"smallest value", "1 -2147483648", "847249411\n", 0},
    {"largest values summed", "2 2147483647 2147483647", "301989882\n", 0},
    {"terms cancel", "2 -2147483648 2147483647", "998244352\n", 0},
    {"tokens after the last value are not read", "2 3 9 x", "12\n", 0},
    {"empty input", "", "", 2},
    {"negative N", "-1 5", "", 2},
    {"N not a number", "x", "", 2},
    {"N past the 32-bit range", "2147483648 1", "", 2},
    {"a value missing", "3 1 2", "", 2},
    {"a value not a number", "3 1 x 2", "", 2},
    {"a value past the 32-bit range", "2 1 2147483648", "", 2},
    {"a value below the 32-bit range", "2 -2147483649 1", "", 2},
    {"a sign alone", "2 1 -", "", 2},
};

class Rankweight : public testing::TestWithParam<Case> {};

TEST_P(Rankweight, Cases) { expect_case(kRankweight, GetParam()); }

INSTANTIATE_TEST_SUITE_P(, Rankweight, testing::ValuesIn(kCases), row_name<Case>);

// Counts the input cannot back end at once, with or without a weighted sum to compute.
TEST_F(Rankweight, CountBeyondTheInput) {
    for (const char* in : {"2000000000 1 2 3", "1996488704 1 2 3", "2147483647 5", "998244352 1"}) {
        SCOPED_TRACE(in);
        const Outcome r = run_program(kRankweight, in);
        expect_bad_input(kRankweight, r);
        EXPECT_LT(r.seconds, 5.0);
    }
}

// C(j, k) mod p for all j < rows, by Pascal's rule: no factorial, no inverse.
std::vector<long long> pascal_column(std::size_t rows, std::size_t k) {
    std::vector<long long> row(k + 1, 0), column(rows, 0);
    row[0] = 1;
    for (std::size_t j = 0; j < rows; ++j) {
        if (j > 0) {
            for (std::size_t i = std::min(j, k); i >= 1; --i) row[i] = (row[i] + row[i - 1]) % kP;
        }
        column[j] = row[k];
    }
    return column;
}

// The weighted sum by its definition: a full descending sort, then every rank with its weight.
// Up to 20 values the sum is exact in 128 bits and reduced once; beyond, weights are taken mod p.
std::string model(std::vector<long long> values) {
    const std::size_t n = values.size();
    if (n == 0) return "0\n";
    std::sort(values.begin(), values.end(), std::greater<long long>());
    const std::size_t h = (n + 1) / 2;
    i128 total = 0;
    if (n <= 20) {
        i128 square = 1;
        for (std::size_t i = 2; i <= h; ++i) square *= static_cast<i128>(i) * static_cast<i128>(i);
        for (std::size_t r = 0; r < n; ++r) {
            const std::size_t j = n - 1 - r;
            if (j + 1 < h) continue;
            i128 binom = 1;  // C(j, h - 1) exactly
            for (std::size_t i = 1; i < h; ++i)
                binom = binom * static_cast<i128>(j - h + 1 + i) / static_cast<i128>(i);
            total += binom * square * values[r];
        }
    } else {
        long long square = 1;
        for (std::size_t i = 2; i <= h; ++i) square = square * static_cast<long long>(i) % kP;
        square = square * square % kP;
        const std::vector<long long> binom = pascal_column(n, h - 1);
        for (std::size_t r = 0; r < n; ++r) {
            const std::size_t j = n - 1 - r;
            total += static_cast<i128>(binom[j] * square % kP) * values[r];
        }
    }
    const long long residue = static_cast<long long>((total % kP + kP) % kP);
    return std::to_string(residue) + "\n";
}

std::string instance(const std::vector<long long>& values) {
    std::string in = std::to_string(values.size());
    for (long long v : values) in += " " + std::to_string(v);
    return in;
}

TEST_F(Rankweight, MatchesBruteForceSums) {
    std::mt19937_64 rng(998244353);
    auto value = [&](int kind) -> long long {
        switch (kind) {
            case 0:
                return static_cast<long long>(rng() % 7) - 3;  // many repeats
            case 1:
                return static_cast<std::int32_t>(static_cast<std::uint32_t>(rng()));
            default:
                return rng() % 2 == 0 ? INT32_MIN + static_cast<long long>(rng() % 3)
                                      : INT32_MAX - static_cast<long long>(rng() % 3);
        }
    };
    for (int iter = 0; iter < 240; ++iter) {
        const std::size_t n =
            iter < 200 ? static_cast<std::size_t>(iter % 25) + 1 : 100 + rng() % 3000;
        std::vector<long long> values(n);
        const int kind = iter % 3;
        for (long long& v : values) v = value(kind);
        const std::string in = instance(values);
        SCOPED_TRACE("N = " + std::to_string(n) + ", kind " + std::to_string(kind));
        expect_answer(run_program(kRankweight, in), model(values), 0);
    }
}

// The weighted sum of large instances: a full std::sort, then tables built one product after the
// other with plain 64-bit remainders, and every rank's term.
std::string sorted_model(std::vector<long long> values) {
    const std::size_t n = values.size();
    std::sort(values.begin(), values.end(), std::greater<long long>());
    const std::size_t h = (n + 1) / 2;
    auto power = [](long long a, long long e) {
        long long r = 1;
        for (; e > 0; e /= 2, a = a * a % kP) {
            if (e % 2 == 1) r = r * a % kP;
        }
        return r;
    };
    std::vector<long long> fact(n + 1, 1), inverse(n + 1, 1);
    for (std::size_t i = 1; i <= n; ++i) fact[i] = fact[i - 1] * static_cast<long long>(i) % kP;
    inverse[n] = power(fact[n], kP - 2);
    for (std::size_t i = n; i >= 1; --i)
        inverse[i - 1] = inverse[i] * static_cast<long long>(i) % kP;
    const long long square = fact[h] * fact[h] % kP;
    long long total = 0;
    for (std::size_t r = 0; r + h <= n; ++r) {
        const std::size_t j = n - 1 - r;
        const long long weight =
            fact[j] * inverse[h - 1] % kP * inverse[j - h + 1] % kP * square % kP;
        total = ((total + weight * (values[r] % kP)) % kP + kP) % kP;
    }
    return std::to_string(total) + "\n";
}

// The ordering goes by the bytes of a key: values in windows that straddle a byte of the key (at
// 0 and -1, at powers of 256 either side, at the ends of the range), runs of equal values where
// the weighted part ends, values already in order or in reverse, and sizes on both sides of where
// a part is sorted by comparisons (64) or split by its top byte first (32768).
TEST_F(Rankweight, OrdersAsASortAcrossKeyBytes) {
    std::mt19937_64 rng(256);
    const long long centres[] = {0,         256,       -256,         65536,     -65536,   16777216,
                                 -16777216, 1LL << 30, -(1LL << 30), INT32_MAX, INT32_MIN};
    const long long spans[] = {3, 300, 70000, 20000000};
    const std::size_t sizes[] = {1,    2,     3,     64,    65,    66,    129,
                                 1000, 65535, 65536, 65537, 65538, 70001, 150000};
    for (int iter = 0; iter < 60; ++iter) {
        const std::size_t n = sizes[static_cast<std::size_t>(iter) % std::size(sizes)];
        const long long centre = centres[rng() % std::size(centres)];
        const long long span = spans[rng() % std::size(spans)];
        const int kind = iter % 5;
        std::vector<long long> values(n);
        for (std::size_t i = 0; i < n; ++i) {
            long long x =
                centre +
                static_cast<long long>(rng() % static_cast<unsigned long long>(2 * span + 1)) -
                span;
            if (kind == 1)
                x = centre + static_cast<long long>(i % 3) - 1;  // three values, long runs of each
            if (kind == 2)
                x = centre - span +
                    static_cast<long long>(i * static_cast<std::size_t>(2 * span + 1) / n);
            if (kind == 3) x = static_cast<std::int32_t>(static_cast<std::uint32_t>(rng()));
            values[i] = std::clamp<long long>(x, INT32_MIN, INT32_MAX);
        }
        if (kind == 2 && rng() % 2 == 0) std::reverse(values.begin(), values.end());
        if (kind == 4 && n > 1) {  // in order but for one pair
            std::sort(values.begin(), values.end());
            std::swap(values[rng() % n], values[rng() % n]);
        }
        SCOPED_TRACE("N = " + std::to_string(n) + ", kind " + std::to_string(kind) + ", centre " +
                     std::to_string(centre) + ", span " + std::to_string(span));
        expect_answer(run_program(kRankweight, instance(values)), sorted_model(values), 0);
    }
    // A weighted part longer than 32768 whose values share their top three key bytes but for one
    // value, smaller than all the others and with the smallest low byte.
    for (const std::size_t n : {100001u, 100002u}) {
        std::vector<long long> values;
        for (std::size_t i = 0; i < n; ++i) {
            const long long noise = static_cast<long long>(rng() % 7) - 7;
            values.push_back(i < 2 * n / 5    ? (1LL << 28) + noise
                             : i == 2 * n / 5 ? 0x08FFFFFF
                                              : -(1LL << 28) + noise);
        }
        std::shuffle(values.begin(), values.end(), rng);
        expect_answer(run_program(kRankweight, instance(values)), sorted_model(values), 0);
    }
}

// What std::istream extraction makes of an input: the values, or nothing for bad input; `ended`
// tells whether it had to meet the end of the input to get there.
std::optional<std::vector<long long>> extract(const std::string& in, bool* ended = nullptr) {
    std::istringstream s(in);
    int n;
    std::optional<std::vector<long long>> values;
    if (s >> n && n >= 0) {
        values.emplace();
        for (int i = 0; i < n; ++i) {
            int v;
            if (!(s >> v)) {
                values.reset();
                break;
            }
            values->push_back(v);
        }
    }
    if (ended) *ended = s.eof();
    return values;
}

void expect_outcome(const std::string& in, const Outcome& r) {
    const auto values = extract(in);
    if (values) {
        expect_answer(r, model(*values), 0);
    } else {
        expect_bad_input(kRankweight, r);
    }
}

void expect_same_as_extraction(const std::string& in) {
    expect_outcome(in, run_program(kRankweight, in));
}

// Runs rankweight with standard input a pipe that gets the pieces one at a time, each only once
// the program has taken every byte before it, so that every piece ends where one of its reads
// ends. The pipe is closed after the last piece only when extraction had to meet the end of the
// input; otherwise it stays open until the program has ended, as a caller that waits for the
// answer would keep it, and the program must answer all the same. With `from_file`, standard
// input is a file holding all the pieces instead, which reads take in full blocks.
Outcome run_in_pieces(const std::vector<std::string>& pieces, bool from_file = false) {
    std::string in;
    std::vector<std::size_t> sizes;
    for (const std::string& piece : pieces) {
        in += piece;
        sizes.push_back(piece.size());
    }
    bool ended = false;
    extract(in, &ended);
    if (from_file) return run_program(kRankweight, in, {.input = Input::file});
    return run_program(kRankweight, in,
                       {.input = ended ? Input::pipe : Input::held_open, .paced = sizes});
}

// The tokens of the shared reader's tests, around 5.
const std::vector<std::string> kTokens = reader_tokens('5');

TEST_F(Rankweight, ReadsExactlyWhatExtractionReads) {
    for (const std::string& t : kTokens) {
        SCOPED_TRACE("token: " + t);
        expect_same_as_extraction("1 " + t);
        expect_same_as_extraction("3 " + t + " 2 1");
        expect_same_as_extraction(t + " 4 3 2 1 0 -1 -2 -3");
    }
    expect_same_as_extraction(std::string("2 \0 7 8", 7));
}

// Every token in reads of one byte each, and cut once at every place, with white space after it
// or the end of the input. A program that waits past its last token fails the first case: the
// loops stop there rather than wait out the rest.
TEST_F(Rankweight, ReadsTokensCutAnywhere) {
    for (const std::string& t : kTokens) {
        for (const std::string& in : {"3 " + t + " 2 1\n", "2 9 " + t}) {
            SCOPED_TRACE("input: " + in);
            std::vector<std::string> bytes;
            for (const char c : in) bytes.emplace_back(1, c);
            expect_outcome(in, run_in_pieces(bytes));
            for (std::size_t cut = 1; cut < in.size() && in[0] == '3' && !HasFailure(); ++cut) {
                expect_outcome(in, run_in_pieces({in.substr(0, cut), in.substr(cut)}));
            }
            if (HasFailure()) return;
        }
    }
}

// Tokens, signs and white space runs that straddle the end of a full block (from a file, whose
// reads fill the block), or that start a read, and many values in reads of random sizes.
TEST_F(Rankweight, ReadsAcrossBlockBoundaries) {
    for (const char* t : {"-2147483648", "+2147483647", "-2147483649", "+", "12345678901234567"}) {
        for (std::size_t pad = 65520; pad <= 65540; ++pad) {
            const std::string in =
                "2 " + std::string(pad - 2, pad % 2 == 0 ? ' ' : '\n') + t + " 9\n";
            SCOPED_TRACE(std::string(t) + " at offset " + std::to_string(pad));
            expect_outcome(in, run_in_pieces({in}, true));
            expect_outcome(in, run_in_pieces({in.substr(0, pad), in.substr(pad)}));
            if (HasFailure()) return;
        }
    }
    std::mt19937_64 rng(65536);
    std::string many = "7000";
    for (int i = 0; i < 7000; ++i)
        many += (i % 5 == 0 ? "\t" : " ") + std::to_string(static_cast<std::int32_t>(rng()));
    expect_same_as_extraction(many);
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < many.size();) {
        const std::size_t size = 1 + rng() % 40;
        pieces.push_back(many.substr(at, size));
        at += size;
    }
    expect_outcome(many, run_in_pieces(pieces));
}

// A build with the prime 1009 reaches at small N what the shipped one reaches only from
// N = 998244352 on: (N + 1)! a multiple of p (N >= p - 1), ranks whose C(j, h - 1) is taken by
// Lucas' theorem (j >= p, N from p + 1 to 2p - 2), h! a multiple of p (N >= 2p - 1, the sum 0).
// The weights here come from Pascal's rule modulo p, with no factorial or inverse.
TEST_F(Rankweight, SmallPrimeMatchesPascalWeights) {
    const std::string build = RANKWEIGHT_MOD1009_BIN;
    constexpr long long p = 1009;
    std::mt19937_64 rng(1009);
    for (const std::size_t n :
         {1007u, 1008u, 1009u, 1010u, 1011u, 1500u, 2015u, 2016u, 2017u, 2018u, 2019u, 3000u}) {
        std::vector<long long> values(n);
        for (std::size_t i = 0; i < n; ++i) {
            values[i] = i % 2 == 0 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(rng()))
                                   : static_cast<long long>(rng() % 2000) - 1000;
        }
        std::vector<long long> sorted = values;
        std::sort(sorted.begin(), sorted.end(), std::greater<long long>());
        const std::size_t h = (n + 1) / 2;
        std::vector<long long> row(h, 0);  // C(j, i) mod p for i < h, row j
        row[0] = 1;
        long long square = 1;
        for (std::size_t i = 2; i <= h; ++i) square = square * static_cast<long long>(i % p) % p;
        square = square * square % p;
        long long total = 0;
        for (std::size_t j = 0; j < n; ++j) {
            if (j > 0) {
                for (std::size_t i = std::min(j, h - 1); i >= 1; --i)
                    row[i] = (row[i] + row[i - 1]) % p;
            }
            const long long value = sorted[n - 1 - j] % p;
            total = ((total + row[h - 1] * square % p * value) % p + p) % p;
        }
        SCOPED_TRACE("N = " + std::to_string(n));
        expect_answer(run_program(build, instance(values)), std::to_string(total) + "\n", 0);
    }
}

// The shipped prime is 998244353: an exact sum, reduced here.
TEST_F(Rankweight, ShippedPrime) {
    const std::vector<long long> values = {2147483647, -2147483648, 1234567890, 7, -99,
                                           2000000000, 5,           3,          1};
    i128 total = 0;  // N = 9, h = 5: weights C(8 - r, 4) (5!)^2
    const i128 binom[] = {70, 35, 15, 5, 1};
    std::vector<long long> sorted = values;
    std::sort(sorted.begin(), sorted.end(), std::greater<long long>());
    for (std::size_t r = 0; r < 5; ++r) total += binom[r] * 14400 * sorted[r];
    const long long want = static_cast<long long>((total % 998244353 + 998244353) % 998244353);
    expect_answer(run_program(kRankweight, instance(values)), std::to_string(want) + "\n", 0);
}

}  // namespace
