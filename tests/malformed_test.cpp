// Malformed-input matrix. Each program's instances are cut short at every token boundary and
// inside every token, and each token is replaced by a non-number, by nothing, by a value one past
// its width on either side, and (counts) by negative values and by counts the input cannot back.
// A variant on which a token the program reads is missing or unreadable must be bad input exactly;
// any other variant may be answered cleanly or called bad input (values outside the contract).
// No variant may end by a signal or take more than a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "case_table.h"
#include "program_table.h"
#include "reader_tokens.h"

namespace {

// The token layouts come from the table of programs (tests/program_table.py): a token's extra
// values are more replacements for it, all of them quick.
using table::Group;
using table::Kind;
using table::Token;

struct Program {
    std::string name;
    std::string bin;
    std::vector<Group> layout;
    std::vector<std::string> instances;  // valid, single spaces between tokens
    int fail_status = 0;                 // a specified outcome other than 0 (cutedge_cover: 1)
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// The sanitizers slow start-up and every access.
#ifdef SANITIZED_BUILD
constexpr double kSeconds = 3;
#else
constexpr double kSeconds = 1;
#endif

struct Width {
    i128 min, max;
    bool is_unsigned;
};

Width width(Kind kind) {
    switch (kind) {
        case Kind::s32:
            return {INT32_MIN, INT32_MAX, false};
        case Kind::u32:
            return {0, UINT32_MAX, true};
        case Kind::s64:
            return {INT64_MIN, INT64_MAX, false};
        case Kind::u64:
            return {0, UINT64_MAX, true};
    }
    return {};
}

std::string text(i128 v) {
    if (v < 0) return "-" + text(-v);
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

// One formatted extraction: whitespace skipped, an optional sign, at least one digit; a value
// outside the width fails, and an unsigned kind negates a leading minus modulo 2^width.
bool extract(const std::string& in, std::size_t& pos, Kind kind, i128& value) {
    while (pos < in.size() &&
           std::string_view(" \t\n\v\f\r").find(in[pos]) != std::string_view::npos)
        ++pos;
    std::size_t i = pos;
    const bool minus = i < in.size() && in[i] == '-';
    if (i < in.size() && (in[i] == '-' || in[i] == '+')) ++i;
    const std::size_t digits = i;
    i128 magnitude = 0;
    const i128 cap = i128{1} << 70;  // beyond every width; keeps long digit runs from overflowing
    for (; i < in.size() && in[i] >= '0' && in[i] <= '9'; ++i) {
        magnitude = std::min(cap, magnitude * 10 + (in[i] - '0'));
    }
    if (i == digits) return false;
    pos = i;
    const Width w = width(kind);
    if (w.is_unsigned) {
        if (magnitude > w.max) return false;
        value = minus && magnitude != 0 ? w.max + 1 - magnitude : magnitude;
        return true;
    }
    value = minus ? -magnitude : magnitude;
    return value >= w.min && value <= w.max;
}

// Reads the input as the program does. False when a read fails; `order` gets the token read at
// each position.
bool reads_all(const Program& p, const std::string& in,
               std::vector<const Token*>* order = nullptr) {
    std::size_t pos = 0;
    std::vector<i128> values;
    for (const Group& g : p.layout) {
        const i128 times =
            g.count < 0 ? 1 : values.at(static_cast<std::size_t>(g.count)) + g.offset;
        for (i128 t = 0; t < times; ++t) {
            for (const Token& token : g.tokens) {
                i128 v;
                if (!extract(in, pos, token.kind, v)) return false;
                values.push_back(v);
                if (order) order->push_back(&token);
            }
        }
    }
    return true;
}

template <typename T>
bool stream_reads(const std::string& in, i128& value) {
    std::istringstream is(in);
    T v;
    if (!(is >> v)) return false;
    value = v;
    return true;
}

// The model above decides which variants are malformed, so it must read exactly as streams do.
TEST(Malformed, ExtractionModelReadsAsStreams) {
    // The reader's tokens, and the unsigned edges beside them.
    std::vector<std::string> tokens = reader_tokens('1');
    for (const char* more : {" \t\r\n+5", "4294967295", "-4294967295", "-18446744073709551615",
                             "-18446744073709551616", "123456789012345678901234567890"})
        tokens.push_back(more);
    for (const std::string& in : tokens) {
        for (const Kind kind : {Kind::s32, Kind::u32, Kind::s64, Kind::u64}) {
            SCOPED_TRACE("'" + in + "' as kind " + std::to_string(static_cast<int>(kind)));
            i128 expected = 0, got = 0;
            const bool ok = kind == Kind::s32   ? stream_reads<int>(in, expected)
                            : kind == Kind::u32 ? stream_reads<unsigned>(in, expected)
                            : kind == Kind::s64 ? stream_reads<long long>(in, expected)
                                                : stream_reads<unsigned long long>(in, expected);
            std::size_t pos = 0;
            ASSERT_EQ(extract(in, pos, kind, got), ok);
            if (ok) {
                EXPECT_EQ(text(got), text(expected));
            }
        }
    }
}

bool is_count(const Program& p, std::size_t position) {
    for (const Group& g : p.layout) {
        if (g.count == static_cast<int>(position)) return true;
    }
    return false;
}

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t end = std::min(s.find(' ', i), s.size());
        tokens.push_back(s.substr(i, end - i));
        i = end + 1;
    }
    return tokens;
}

std::string join(const std::vector<std::string>& tokens, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += (i == from ? "" : " ") + tokens[i];
    return s;
}

struct Variant {
    std::string what;
    std::string in;
};

std::vector<Variant> variants(const Program& p, const std::string& instance) {
    const std::vector<std::string> tokens = split(instance);
    std::vector<const Token*> order;
    if (!reads_all(p, instance, &order) || order.size() != tokens.size()) {
        ADD_FAILURE() << p.name << ": the instance does not fit the layout: " << instance;
        return {};
    }
    std::vector<Variant> out;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        out.push_back({"cut before token " + std::to_string(k + 1), join(tokens, 0, k)});
        if (tokens[k].size() > 1) {
            const std::string head = join(tokens, 0, k) + (k == 0 ? "" : " ");
            out.push_back({"cut inside token " + std::to_string(k + 1),
                           head + tokens[k].substr(0, tokens[k].size() / 2)});
        }
    }
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = *order[k];
        const Width w = width(token.kind);
        std::vector<std::string> by = {
            "x", "-", "1x", "", text(w.max + 1), text(w.is_unsigned ? -(w.max + 1) : w.min - 1)};
        if (is_count(p, k)) {
            for (const i128 v : {i128{-1}, w.min, i128{2000000000}, w.max}) by.push_back(text(v));
        }
        by.insert(by.end(), token.extra.begin(), token.extra.end());
        for (const std::string& value : by) {
            std::vector<std::string> changed = tokens;
            changed[k] = value;
            out.push_back(
                {"token " + std::to_string(k + 1) + " (" + token.name + ") as '" + value + "'",
                 join(changed, 0, changed.size())});
        }
    }
    return out;
}

class Malformed : public testing::TestWithParam<Program> {};

TEST_P(Malformed, CleanAnswerOrBadInput) {
    const Program& p = GetParam();
    const RunOptions quick{.timeout_seconds = 2 * kSeconds};
    for (const std::string& instance : p.instances) {
        SCOPED_TRACE("instance '" + instance + "'");
        const Outcome whole = run_program(p.bin, instance, quick);
        EXPECT_TRUE(whole.status == 0 || whole.status == p.fail_status) << describe(whole);
        EXPECT_EQ(whole.err, "");
        for (const Variant& v : variants(p, instance)) {
            SCOPED_TRACE(v.what + ": stdin '" + v.in + "'");
            const Outcome r = run_program(p.bin, v.in, quick);
            ASSERT_FALSE(r.timed_out) << describe(r);
            ASSERT_EQ(r.signal, 0) << describe(r);
            EXPECT_LE(r.seconds, kSeconds);
            if (!reads_all(p, v.in) || r.status == 2) {
                expect_bad_input(p.bin, r);
            } else {
                EXPECT_TRUE(r.status == 0 || r.status == p.fail_status) << describe(r);
                EXPECT_EQ(r.err, "");
                if (r.status != 0) {
                    EXPECT_EQ(r.out, "");
                }
            }
        }
    }
}

// Every program, with its token layout: names, kinds, which token counts which group. Extra values
// stay quick by contract: a size past its limit, or a count the input cannot back. Sizes that are
// in range but not backed by tokens (stickmax N, cutedge_cover n, trinomial n, tiersum n, a
// stepwise n) ask for long specified work, so they get none.
std::vector<Program> programs() {
    std::vector<Program> all;
    for (const table::Program& p : table::programs()) {
        if (!p.grammar.empty()) all.push_back({p.name, p.bin, p.grammar, p.valid, p.fail_status});
    }
    return all;
}

TEST(MalformedTable, NamesEveryProgram) {
    std::vector<std::string> names;
    for (const Program& p : programs()) names.push_back(p.name);
    expect_every_program(names);
}

INSTANTIATE_TEST_SUITE_P(Programs, Malformed, testing::ValuesIn(programs()),
                         [](const testing::TestParamInfo<Program>& program) {
                             return program.param.name;
                         });

}  // namespace
