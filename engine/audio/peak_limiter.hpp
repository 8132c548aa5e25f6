#pragma once
// Keeps the mixed sound under a ceiling: the gain drops at once to what the loudest
// sample of a frame (all channels together) needs and comes back up smoothly, so loud
// moments are turned down instead of clipped. Works on float samples in -1..1 and beyond
// (the sum of several sounds). Runs on the audio thread; it keeps what it measured.
#include <cstddef>

namespace vh {

class PeakLimiter {
  public:
    // ceiling: highest sample out (0.891 = -1 dBFS); releaseSeconds: time to come back
    // most of the way to full gain after a peak.
    PeakLimiter(float ceiling, float releaseSeconds, int sampleRate);

    // Limits `frames` frames of `channels` interleaved samples in place.
    void Process(float* samples, size_t frames, int channels);

    float gain() const { return gain_; }
    // The loudest sample that came in, and the share of frames turned down.
    float loudestIn() const { return loudestIn_; }
    double limitedShare() const { return frames_ ? double(limited_) / double(frames_) : 0; }

  private:
    float ceiling_;
    float release_;  // share of the way back to 1 per frame
    float gain_ = 1;
    float loudestIn_ = 0;
    unsigned long long frames_ = 0;
    unsigned long long limited_ = 0;
};

}  // namespace vh
