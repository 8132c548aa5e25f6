/*
 * Feeds generated sine waves through the limiter and checks peaks, gain and statistics. Buffers
 * hold interleaved stereo and are processed in place.
 */
#include "engine/audio/peak_limiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vh {
namespace {

constexpr int kRate = 44100;
// As a level this is 20 * log10(0.891), about -1 dB below full scale.
constexpr float kCeiling = 0.891f;

// A stereo sine of this amplitude, `seconds` long.
std::vector<float> Sine(float amplitude, float seconds) {
    // Whole frames first, then two samples for each: one second gives 44100 frames and 88200
    // floats.
    std::vector<float> s(size_t(seconds * kRate) * 2);
    for (size_t f = 0; f < s.size() / 2; ++f)
        s[2 * f] = s[2 * f + 1] = amplitude * std::sin(2 * 3.14159265f * 440 * float(f) / kRate);
    return s;
}

// The start index counts samples, not frames, so size() / 2 skips the first half of the sound,
// where the gain is still settling.
float Peak(const std::vector<float>& s, size_t from = 0) {
    float peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

TEST(PeakLimiter, QuietSoundPassesUntouched) {
    PeakLimiter limiter(kCeiling, 0.15f, kRate);
    std::vector<float> quiet = Sine(0.5f, 0.2f), original = quiet;
    limiter.Process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_EQ(quiet, original);
    EXPECT_EQ(limiter.limitedShare(), 0);
}

TEST(PeakLimiter, ASumAboveFullScaleComesOutUnderTheCeilingAndGainComesBack) {
    PeakLimiter limiter(kCeiling, 0.15f, kRate);
    std::vector<float> loud = Sine(2.2f, 0.3f);  // four sounds at once
    limiter.Process(loud.data(), loud.size() / 2, 2);
    EXPECT_LE(Peak(loud), kCeiling + 1e-6f);
    EXPECT_GT(Peak(loud, loud.size() / 2), kCeiling * 0.95f) << "turned down, not silenced";
    EXPECT_NEAR(limiter.loudestIn(), 2.2f, 0.01f);

    std::vector<float> after = Sine(0.5f, 1.0f);
    // The same limiter goes on with the gain the loud part left, so this measures its recovery.
    limiter.Process(after.data(), after.size() / 2, 2);
    EXPECT_GT(limiter.gain(), 0.99f) << "back to full gain within a second";
    EXPECT_NEAR(Peak(after, after.size() / 2), 0.5f, 0.01f);
}

}  // namespace
}  // namespace vh
