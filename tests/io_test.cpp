// The programs as processes: an answer that cannot be written, input that cannot be read, a pipe
// that stays open, a read that a signal interrupts, an argument, and memory that is refused. One
// table of every program (its `example` in its problem.toml, tests/program_table.py): a small
// instance (ending in white space, so that its last token is complete) and its answer.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "case_table.h"
#include "program_table.h"

namespace {

struct Program {
    std::string name;
    std::string bin;
    std::string in;
    std::string out;
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

// From the table of programs (tests/program_table.py): each program's small example.
const std::vector<Program> kPrograms = [] {
    std::vector<Program> all;
    for (const table::Program& p : table::programs()) {
        if (p.example) all.push_back({p.name, p.bin, p.example->in, p.example->out});
    }
    return all;
}();

// Exactly one line "<program>: <text>" on stderr, nothing on stdout, status 2.
void expect_failure(const Program& p, const Outcome& r, const std::string& text) {
    EXPECT_EQ(r.status, 2) << describe(r);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, p.name + ": " + text + "\n");
}

// Instances whose last token has several digits, so that a pause or a read error can fall inside
// it.
struct Instance {
    std::string in;
    std::string out;
};

const std::map<std::string, Instance> kLongLastToken = [] {
    std::map<std::string, Instance> all;
    for (const table::Program& p : table::programs()) {
        if (p.long_last) all[p.name] = {p.long_last->in, p.long_last->out};
    }
    return all;
}();

// Where the last token of an instance (ending in one white-space byte) begins.
std::size_t last_token(const std::string& in) { return in.find_last_of(" \n", in.size() - 2) + 1; }

TEST(IoTable, NamesEveryProgram) {
    std::vector<std::string> names;
    for (const Program& p : kPrograms) names.push_back(p.name);
    expect_every_program(names);
}

class Io : public testing::TestWithParam<Program> {};

TEST_P(Io, AnswersWhileItsInputStaysOpen) {
    const Program& p = GetParam();
    const Outcome r = run_program(p.bin, p.in, {.timeout_seconds = 5, .input = Input::held_open});
    EXPECT_FALSE(r.timed_out) << "waited for input past the last token";
    expect_answer(r, p.out, 0);
}

TEST_P(Io, AnswerThatCannotBeWrittenIsAFailure) {
    const Program& p = GetParam();
    expect_failure(p, run_program(p.bin, p.in, {.output = Output::full}),
                   "cannot write the answer: No space left on device");
    expect_failure(p, run_program(p.bin, p.in, {.output = Output::closed}),
                   "cannot write the answer: Bad file descriptor");
    expect_failure(
        p, run_program(p.bin, p.in, {.output = Output::reader_gone, .ignore_sigpipe = true}),
        "cannot write the answer: Broken pipe");
}

TEST_P(Io, ReaderGoneWithSigpipeAtItsDefaultEndsBySignal) {
    const Program& p = GetParam();
    const Outcome r = run_program(p.bin, p.in, {.output = Output::reader_gone});
    EXPECT_EQ(r.signal, SIGPIPE) << describe(r);
    EXPECT_EQ(r.err, "");
}

TEST_P(Io, InputThatCannotBeReadIsAFailure) {
    const Program& p = GetParam();
    expect_failure(p, run_program(p.bin, "", {.input = Input::directory}),
                   "cannot read the input: Is a directory");
    expect_failure(p, run_program(p.bin, "", {.input = Input::closed}),
                   "cannot read the input: Bad file descriptor");
}

// Non-blocking input that is not there yet is waited for: never taken as the end of a token or
// of the input, nor as an error.
TEST_P(Io, NonBlockingInputIsWaitedFor) {
    const Program& p = GetParam();
    const Instance& t = kLongLastToken.at(p.name);
    const std::size_t last = last_token(t.in);
    ASSERT_GT(t.in.size() - last, 2u) << "the last token has one digit";
    struct Case {
        const char* what;
        const std::string& in;
        const std::string& out;
        std::vector<std::size_t> pauses;
    };
    const Case cases[] = {
        {"the whole instance late", p.in, p.out, {0}},
        // (where the last token is the only one: before it)
        {"after a token's digits and after the white space", t.in, t.out,
         last > 0 ? std::vector<std::size_t>{last - 1, last} : std::vector<std::size_t>{0}},
        {"inside the last token", t.in, t.out, {last + 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r =
            run_program(p.bin, c.in, {.input = Input::nonblocking, .input_pauses = c.pauses});
        expect_answer(r, c.out, 0);
    }
}

// Non-blocking output that its reader has not taken yet (the pipe is full at the start) is waited
// for.
TEST_P(Io, NonBlockingOutputIsWaitedFor) {
    const Program& p = GetParam();
    expect_answer(run_program(p.bin, p.in, {.output = Output::nonblocking}), p.out, 0);
}

// A read error ends the run wherever it comes, also right after the last digits, where the token
// might still go on; the end of the input there completes the token.
TEST_P(Io, ReadErrorAfterAnyByteIsAFailure) {
    const Program& p = GetParam();
    const Instance& t = kLongLastToken.at(p.name);
    const std::size_t last = last_token(t.in);
    const std::string digits_last = t.in.substr(0, t.in.size() - 1);
    for (const std::string& in : {t.in.substr(0, last), t.in.substr(0, last + 1), digits_last}) {
        SCOPED_TRACE("the input ends in a read error after \"" + in + "\"");
        expect_failure(p, run_program(p.bin, in, {.input = Input::terminal}),
                       "cannot read the input: Input/output error");
    }
    expect_answer(run_program(p.bin, digits_last), t.out, 0);
}

// A signal handled without SA_RESTART (by a preloaded library's handler) that comes while a read
// waits for input, before the first byte, after a token and inside the last one: the read fails
// with EINTR and is made again.
TEST_P(Io, ReadInterruptedBySignalIsMadeAgain) {
    const Program& p = GetParam();
    const Instance& t = kLongLastToken.at(p.name);
    const std::size_t last = last_token(t.in);
    // The sanitizers' run time must otherwise be the first library loaded.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const Outcome r =
        run_program(p.bin, t.in,
                    {.input_pauses = {0, last, last + 1},
                     .pause_seconds = 0,
                     .pause_signal = SIGUSR1,
                     .environment = {std::string("LD_PRELOAD=") + NO_RESTART_LIBRARY,
                                     std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") +
                                         (asan != nullptr && *asan != '\0' ? ":" : "") +
                                         "verify_asan_link_order=0"}});
    expect_answer(r, t.out, 0);
}

TEST_P(Io, AnyArgumentIsAUsageErrorWithoutReadingInput) {
    const Program& p = GetParam();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"x", "y"},
          std::vector<std::string>{""}}) {
        // The input stays open and empty: a program that read it would wait until the time-out.
        const Outcome r = run_program(
            p.bin, "", {.timeout_seconds = 5, .input = Input::held_open, .arguments = arguments});
        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(r.status, 2) << describe(r);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "usage: " + p.name + " < instance\n");
    }
}

// What the kernel maps for the binary itself (its loadable segments), which an address-space
// limit must leave room for before the program can start at all.
std::size_t image_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    Elf64_Ehdr eh{};
    f.read(reinterpret_cast<char*>(&eh), sizeof eh);
    std::size_t total = 0;
    for (int i = 0; i < eh.e_phnum; ++i) {
        Elf64_Phdr ph{};
        f.seekg(
            static_cast<std::streamoff>(eh.e_phoff + static_cast<std::size_t>(i) * eh.e_phentsize));
        f.read(reinterpret_cast<char*>(&ph), sizeof ph);
        if (ph.p_type == PT_LOAD) total += (ph.p_memsz + 0xFFFF) & ~std::size_t{0xFFFF};
    }
    return total;
}

// From just above what the image needs to where the program first answers, every limit ends in
// the answer or in the one out-of-memory line: never a signal, an abort or a partial answer.
TEST_P(Io, EveryAddressSpaceLimitEndsCleanly) {
#ifdef SANITIZED_BUILD  // it reserves terabytes of address space
    GTEST_SKIP() << "address-space limits do not apply under the sanitizers";
#endif
    const Program& p = GetParam();
    const std::size_t step = 256u << 10;
    std::size_t limit = image_bytes(p.bin) + (4u << 20);
    int answers = 0, refusals = 0;
    for (int runs = 0; runs < 400 && answers < 4; ++runs, limit += step) {
        SCOPED_TRACE("address-space limit " + std::to_string(limit));
        const Outcome r = run_program(p.bin, p.in, {.address_space_bytes = limit});
        // The dynamic loader itself may not fit: the program never started.
        if (r.status == 127 &&
            r.err.find("error while loading shared libraries") != std::string::npos)
            continue;
        if (r.status == 0) {
            ++answers;
            expect_answer(r, p.out, 0);
            continue;
        }
        ++refusals;
        EXPECT_EQ(r.status, 2) << describe(r);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(p.name + ": out of memory: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    EXPECT_EQ(answers, 4) << "no answer under any limit up to " << limit;
}

INSTANTIATE_TEST_SUITE_P(Programs, Io, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& program) {
                             return program.param.name;
                         });

// Every byte of a long answer reaches a late reader of non-blocking output, which takes it in
// pieces of whatever size the pipe has room for.
struct BigAnswer {
    std::string name;
    std::string bin;
    std::string in;
    std::size_t digits;  // of the answer, all ones
};

void PrintTo(const BigAnswer& a, std::ostream* os) { *os << a.name; }

class BigAnswers : public testing::TestWithParam<BigAnswer> {};

TEST_P(BigAnswers, NonBlockingOutputTakesEveryByte) {
    const BigAnswer& a = GetParam();
    const Outcome r =
        run_program(a.bin, a.in, {.timeout_seconds = 120, .output = Output::nonblocking});
    expect_answer(r, std::string(a.digits, '1') + "\n", 0);
}

std::vector<BigAnswer> big_answers() {
    std::vector<BigAnswer> all;
    for (const table::Program& p : table::programs()) {
        if (p.big_answer) all.push_back({p.name, p.bin, p.big_answer->in, p.big_answer->ones});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Programs, BigAnswers, testing::ValuesIn(big_answers()),
                         [](const testing::TestParamInfo<BigAnswer>& answer) {
                             return answer.param.name;
                         });

// A table sized by the input is refused with the bytes it asks for, before it is touched.
struct BigTable {
    std::string name;
    std::string bin;
    std::string in;
};

void PrintTo(const BigTable& t, std::ostream* os) { *os << t.name; }

class BigTables : public testing::TestWithParam<BigTable> {};

TEST_P(BigTables, RefusedUnderAnAddressSpaceLimit) {
#ifdef SANITIZED_BUILD  // it reserves terabytes of address space
    GTEST_SKIP() << "address-space limits do not apply under the sanitizers";
#endif
    const BigTable& t = GetParam();
    const Outcome r = run_program(t.bin, t.in, {.address_space_bytes = std::size_t{256} << 20});
    expect_bad_input(t.bin, r);
    EXPECT_NE(r.err.find(": out of memory: "), std::string::npos) << r.err;
}

std::vector<BigTable> big_tables() {
    std::vector<BigTable> all;
    for (const table::Program& p : table::programs()) {
        if (p.big_table) all.push_back({p.name, p.bin, *p.big_table});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Programs, BigTables, testing::ValuesIn(big_tables()),
                         [](const testing::TestParamInfo<BigTable>& table) {
                             return table.param.name;
                         });

}  // namespace
