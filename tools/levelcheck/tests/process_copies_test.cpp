/*
 * Runs small jobs in copies of the process and checks what comes back: the order of the results, a
 * large output, and the errors of copies that crash, hang or throw. A job changes its copy's
 * memory and not the caller's, so its answer travels back as a string.
 */
#include "tools/levelcheck/process_copies.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace vh::test {
namespace {
using ::testing::HasSubstr;

// Copy 0 sleeps 24 ms and copy 11 sleeps 2 ms, so within a batch the results would be shuffled if
// they were stored as they finish. Each copy starts from a counter of 0 and answers 100; a shared
// counter would climb to 1200.
TEST(ProcessCopiesTest, ResultsComeBackInOrderAndTheCallerIsUntouched) {
    int counter = 0;
    std::vector<CopyResult> results = RunInCopies(
        12,
        [&](size_t i) {
            counter += 100;                                    // in the copy only
            usleep(static_cast<useconds_t>((12 - i) * 2000));  // later ones finish first
            return std::to_string(i) + ":" + std::to_string(counter);
        },
        4, 60);
    ASSERT_EQ(results.size(), 12u);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].ok) << results[i].error;
        EXPECT_EQ(results[i].output, std::to_string(i) + ":100");
    }
    EXPECT_EQ(counter, 0);
}

TEST(ProcessCopiesTest, ALargeAnswerArrivesWhole) {
    CopyResult r = RunInCopy([] { return std::string(1 << 20, 'x'); }, 60);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.output.size(), 1u << 20);
}

TEST(ProcessCopiesTest, ACopyThatFailsIsReportedAndTheOthersGoOn) {
    std::vector<CopyResult> results = RunInCopies(
        4,
        [](size_t i) -> std::string {
            if (i == 0) std::abort();
            // Sleeps 60 seconds against a limit of 1, so this copy is stopped from outside.
            if (i == 1) sleep(60);
            if (i == 2) throw std::runtime_error("no such level");
            return "fine";
        },
        4, 1);
    EXPECT_FALSE(results[0].ok);
    EXPECT_THAT(results[0].error, HasSubstr("crashed"));
    EXPECT_FALSE(results[1].ok);
    EXPECT_THAT(results[1].error, HasSubstr("time limit"));
    EXPECT_FALSE(results[2].ok);
    EXPECT_THAT(results[2].error, HasSubstr("no such level"));
    EXPECT_TRUE(results[3].ok);
    EXPECT_EQ(results[3].output, "fine");
}

}  // namespace
}  // namespace vh::test
