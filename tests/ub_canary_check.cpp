// Built only with the sanitizers: a signed overflow must end the run with a report, or the
// sanitizer build proves nothing.
#include <gtest/gtest.h>

#include "run_program.h"

TEST(SanitizerCanary, SignedOverflowFailsTheRun) {
    const Outcome r = run_program(UB_CANARY_BIN, "1\n");
    EXPECT_NE(r.status, 0) << describe(r);
    EXPECT_NE(r.err.find("signed integer overflow"), std::string::npos) << describe(r);
    EXPECT_EQ(r.out, "");
}

TEST(SanitizerCanary, NoOverflowRunsClean) {
    const Outcome r = run_program(UB_CANARY_BIN, "-1\n");
    EXPECT_EQ(r.status, 0) << describe(r);
    EXPECT_EQ(r.out, "2147483646\n");
}
