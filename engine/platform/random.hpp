#pragma once
// The game's one source of chance: a uniform integer below a bound. Seeded from the clock,
// or with a fixed seed for headless runs, so that a run can be repeated exactly.
#include <cstdint>

namespace vh {

class Random {
  public:
    static void Seed(uint64_t seed);
    // Uniform in [0, bound); 0 when bound is 0 or less.
    static int Below(int bound);
};

}  // namespace vh
