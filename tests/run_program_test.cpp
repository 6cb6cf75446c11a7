// The process runner itself: large data both ways must not deadlock, a child that ignores its
// input must not take the test down with SIGPIPE, each kind of input is what it says, and a signal
// at a pause comes while the child waits.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "run_program.h"

TEST(RunProgram, MegabytesBothWaysThroughCat) {
    std::string big(16u << 20, 'x');
    for (std::size_t i = 0; i < big.size(); i += 97) big[i] = '\n';
    const Outcome r = run_program("/bin/cat", big);
    EXPECT_EQ(r.status, 0) << describe(r);
    EXPECT_EQ(r.out.size(), big.size());
    EXPECT_TRUE(r.out == big);
}

TEST(RunProgram, ChildThatReadsNothing) {
    const Outcome r = run_program("/bin/true", std::string(8u << 20, '1'));
    EXPECT_EQ(r.status, 0) << describe(r);
    EXPECT_EQ(r.out, "");
}

TEST(RunProgram, MissingBinaryIsStatus127) {
    const Outcome r = run_program("/nonexistent/program", "");
    EXPECT_EQ(r.status, 127);
}

TEST(RunProgram, StandardStreamsAsAsked) {
    // cat cannot write to /dev/full, finds no descriptor 0 when it is closed, and waits on input
    // held open until it is killed.
    EXPECT_EQ(run_program("/bin/cat", "x", {.output = Output::full}).status, 1);
    EXPECT_EQ(run_program("/bin/cat", "", {.input = Input::closed}).status, 1);
    const Outcome held =
        run_program("/bin/cat", "x", {.timeout_seconds = 0.5, .input = Input::held_open});
    EXPECT_TRUE(held.timed_out);
    EXPECT_EQ(held.out, "x");
    const Outcome args = run_program("/bin/echo", "", {.arguments = {"a", "b"}});
    EXPECT_EQ(args.out, "a b\n");
}

TEST(RunProgram, PacedInputAndInputFromAFile) {
    // dd makes one read: paced, it gets the first piece alone; from a file, all of the input.
    const std::vector<std::string> one_read = {"bs=100", "count=1", "status=none"};
    EXPECT_EQ(run_program("/bin/dd", "abcdef", {.arguments = one_read, .paced = {3}}).out, "abc");
    EXPECT_EQ(run_program("/bin/dd", "abcdef", {.input = Input::file, .arguments = one_read}).out,
              "abcdef");
    // Every piece reaches the child, in order, and the rest after the last size.
    EXPECT_EQ(run_program("/bin/cat", "abcdef", {.paced = {1, 0, 2}}).out, "abcdef");
    const std::vector<std::string> is_file = {"-c", "test -f /dev/stdin"};
    EXPECT_EQ(run_program("/bin/sh", "x", {.input = Input::file, .arguments = is_file}).status, 0);
    EXPECT_EQ(run_program("/bin/sh", "x", {.arguments = is_file}).status, 1);
}

TEST(RunProgram, NonBlockingAndTerminalStreamsReachTheirFaults) {
    // cat takes EAGAIN as an error: the input paused before its first byte, the output full (for
    // long enough that cat has surely tried).
    const Outcome late = run_program(
        "/bin/cat", "x", {.input = Input::nonblocking, .input_pauses = {0}, .pause_seconds = 1});
    EXPECT_EQ(late.status, 1) << describe(late);
    EXPECT_NE(late.err.find("Resource temporarily unavailable"), std::string::npos) << late.err;
    const Outcome full =
        run_program("/bin/cat", "x", {.output = Output::nonblocking, .output_delay_seconds = 1});
    EXPECT_EQ(full.status, 1) << describe(full);
    EXPECT_NE(full.err.find("Resource temporarily unavailable"), std::string::npos) << full.err;
    // The terminal's bytes all arrive, and the read after them fails.
    const Outcome tty = run_program("/bin/cat", "x\x04y", {.input = Input::terminal});
    EXPECT_EQ(tty.status, 1) << describe(tty);
    EXPECT_EQ(tty.out, "x\x04y");
    EXPECT_NE(tty.err.find("Input/output error"), std::string::npos) << tty.err;
    // Paused pipes still deliver every byte, in order.
    const Outcome paused =
        run_program("/bin/cat", "abc", {.input_pauses = {0, 1, 3}, .pause_seconds = 0.05});
    EXPECT_EQ(paused.status, 0) << describe(paused);
    EXPECT_EQ(paused.out, "abc");
}

TEST(RunProgram, PauseSignalAndEnvironment) {
    // sh's read ends when a trapped signal comes: the signal came while the first read waited,
    // before any input, and the input went to the second.
    const Outcome r = run_program(
        "/bin/sh", "a\n",
        {.input_pauses = {0},
         .pause_seconds = 0,
         .arguments = {"-c",
                       "trap 'echo signal' USR1; read x; echo \"1 $x\"; read y; echo \"2 $y\""},
         .pause_signal = SIGUSR1});
    EXPECT_EQ(r.status, 0) << describe(r);
    EXPECT_EQ(r.out, "signal\n1 \n2 a\n");
    // Entries of the child's environment replace ours of the same name, or are added.
    const Outcome env =
        run_program("/usr/bin/env", "", {.environment = {"HOME=/elsewhere", "RUN_PROGRAM_NEW=1"}});
    const std::string lines = "\n" + env.out;
    EXPECT_NE(lines.find("\nHOME=/elsewhere\n"), std::string::npos) << env.out;
    EXPECT_EQ(lines.find("\nHOME="), lines.rfind("\nHOME=")) << env.out;
    EXPECT_NE(lines.find("\nRUN_PROGRAM_NEW=1\n"), std::string::npos) << env.out;
}
