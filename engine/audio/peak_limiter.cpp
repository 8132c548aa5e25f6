/*
 * Turns whole frames down just far enough to hold the ceiling; the gain carries over from one
 * Process call to the next.
 */
#include "engine/audio/peak_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace vh {

PeakLimiter::PeakLimiter(float ceiling, float releaseSeconds, int sampleRate)
    : ceiling_(ceiling),
      release_(1 - std::exp(-1 / std::max(releaseSeconds * float(sampleRate), 1.f))) {}

void PeakLimiter::Process(float* samples, size_t frames, int channels) {
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * size_t(channels);
        float peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
        loudestIn_ = std::max(loudestIn_, peak);
        gain_ += (1 - gain_) * release_;
        // Runs after the release step, so the ceiling wins: a peak of 1.782 sets a gain of 0.891 /
        // 1.782 = 0.5.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        if (gain_ < 0.999f) ++limited_;
        ++frames_;
        for (int c = 0; c < channels; ++c) frame[c] *= gain_;
    }
}

}  // namespace vh
