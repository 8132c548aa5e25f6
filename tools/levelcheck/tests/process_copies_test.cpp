/*
 * Checks what the process copier promises its callers: answers in index order whatever order they
 * finish in, an early end once a result is accepted, a long answer unbroken, and a failing copy
 * kept apart from its neighbours. Short sleeps make later indices finish first, so a result list
 * in finishing order would show. The callers' own variables tell which side of the copy a piece of
 * code ran on.
 */
#include "tools/levelcheck/process_copies.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace vh::test {
namespace {
using ::testing::HasSubstr;

TEST(ProcessCopiesTest, ResultsComeBackInOrderAndTheCallerIsUntouched) {
    int counter = 0;
    std::vector<CopyResult> results = RunInCopies(
        12,
        [&](size_t i) {
            counter += 100;                                    // in the copy only
            // Index 0 sleeps 24 ms and index 11 only 2 ms.
            usleep(static_cast<useconds_t>((12 - i) * 2000));  // later ones finish first
            return std::to_string(i) + ":" + std::to_string(counter);
        },
        4, 60);
    ASSERT_EQ(results.size(), 12u);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_TRUE(results[i].ok) << results[i].error;
        // Each copy adds to its own counter, starting from 0. Work run in this process would give
        // 100, 200, 300 and so on.
        EXPECT_EQ(results[i].output, std::to_string(i) + ":100");
    }
    EXPECT_EQ(counter, 0);
}

TEST(ProcessCopiesTest, NoCopyStartsPastTheFirstResultThatIsEnough) {
    struct Case {
        int jobs;
        std::vector<size_t> accepted;
        // The lowest accepted index plus one: accepting 2 and 5 leaves 3 results, accepting none
        // leaves all 8.
        size_t results;
    };
    // With copies side by side a later index may be accepted first: the lowest one counts.
    for (const Case& c : {Case{1, {3}, 4}, Case{4, {2, 5}, 3}, Case{4, {}, 8}}) {
        std::vector<size_t> asked;
        std::vector<CopyResult> results = RunInCopies(
            8,
            [](size_t i) {
                usleep(static_cast<useconds_t>((8 - i) * 2000));
                return std::to_string(i);
            },
            c.jobs, 60,
            [&](size_t i, const CopyResult& r) {
                // The acceptance check runs in the calling process; in a copy this push would be
                // lost.
                asked.push_back(i);
                EXPECT_EQ(r.output, std::to_string(i));
                return std::find(c.accepted.begin(), c.accepted.end(), i) != c.accepted.end();
            });
        ASSERT_EQ(results.size(), c.results) << "jobs " << c.jobs;
        for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i].output, std::to_string(i));
        // With one copy at a time nothing past the accepted index is even played.
        if (c.jobs == 1) {
            EXPECT_EQ(asked, (std::vector<size_t>{0, 1, 2, 3}));
        }
    }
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
            // Sleeps far past the one-second limit passed below, so it is the limit that ends this
            // copy.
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
