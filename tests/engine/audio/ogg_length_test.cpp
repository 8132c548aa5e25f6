/*
 * Looks up the play length of four test audio files and expects seconds within a millisecond for
 * the first two and an empty optional for the others.
 */
#include "engine/audio/ogg_length.hpp"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(OggLengthTest, ReadsLengthFromTheContainerOrNothingForOtherFiles) {
    struct Case {
        const char* file;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"sounds/Beep.ogg", 0.25},  // mono, 22050 Hz
        {"music/tune.ogg", 1.5},    // stereo, 44100 Hz
        {"sounds/Garbled.ogg", std::nullopt},
        {"sounds/Absent.ogg", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto length = OggVorbisLength(std::string(VORNHOLD_TEST_DATA "/audio/") + c.file);
        ASSERT_EQ(length.has_value(), c.seconds.has_value());
        // Both optionals agree by here, so the dereferences happen just for cases with a length.
        if (length) {
            EXPECT_NEAR(*length, *c.seconds, 1e-3);
        }
    }
}

}  // namespace
}  // namespace vh
