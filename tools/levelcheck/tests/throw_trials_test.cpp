#include "tools/levelcheck/throw_trials.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/levelcheck/process_copies.hpp"
#include "tools/levelcheck/result_json.hpp"
#include "tools/levelcheck/tests/fixture_level.hpp"

namespace vh::test {
namespace {

// Trials that wait alike share one copy that played the wait: on a level where a platform
// moves, each lands exactly where the same throw lands when its own copy plays the wait.
TEST(ThrowTrialsTest, ASharedWaitThrowsAlikeAsAWaitPlayedAlone) {
    FixtureLevel level("Level_18");
    const std::vector<Throw> throws{{{-2.5f, -1.0f}, 0},
                                    {{-2.5f, -1.0f}, 45},
                                    {{-2.0f, -1.5f}, 45},
                                    {{-2.0f, -1.5f}, 0},
                                    {{-2.5f, -1.0f}, 90}};
    const Trials trials = TryThrows(level.session, *level.watch, {}, throws, 2);
    ASSERT_TRUE(trials.ok) << trials.error;
    ASSERT_EQ(trials.trials.size(), throws.size());
    for (size_t i = 0; i < throws.size(); ++i) {
        CopyResult alone = RunInCopy(
            [&] {
                if (!WaitUntilReady(level.session)) return std::string("never ready");
                return nlohmann::json(PlayThrow(level.session, throws[i])).dump();
            },
            60);
        ASSERT_TRUE(trials.trials[i].ok) << trials.trials[i].error;
        EXPECT_EQ(alone.output, nlohmann::json(trials.trials[i].result).dump()) << "throw " << i;
    }
}

}  // namespace
}  // namespace vh::test
