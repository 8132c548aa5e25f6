#pragma once
// The game's one source of chance: a uniform integer below a bound. Seeded from the clock,
// or with a fixed seed for headless runs, so that a run can be repeated exactly.
// Two streams: play (what a level and its screens draw) and ambience (what follows the
// sound, such as the next song). A song ends on the sound card's clock, so its draws are
// kept out of the play stream: a replay draws the same play numbers whatever the music did.
#include <cstdint>

namespace vh {

class Random {
  public:
    enum class Stream { Play, Ambience };
    // Seeds both streams.
    static void Seed(uint64_t seed);
    // Uniform in [0, bound); 0 when bound is 0 or less.
    static int Below(int bound, Stream stream = Stream::Play);
};

}  // namespace vh
