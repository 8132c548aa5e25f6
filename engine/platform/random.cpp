#include "engine/platform/random.hpp"

#include "engine/core/process_wide.hpp"

#include <chrono>
#include <random>

namespace vh {
namespace {
std::mt19937_64& Engine() {
    static ProcessWide<std::mt19937_64> engine(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return *engine;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

int Random::Below(int bound) {
    if (bound <= 0) return 0;
    // Not std::uniform_int_distribution: its output differs between standard libraries,
    // and a repeated run must draw the same numbers everywhere.
    uint64_t range = static_cast<uint64_t>(bound);
    uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t x;
    do x = Engine()();
    while (x >= limit);
    return static_cast<int>(x % range);
}

}  // namespace vh
