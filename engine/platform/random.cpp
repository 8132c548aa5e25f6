#include "engine/platform/random.hpp"

#include <chrono>
#include <random>

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {
// Keeps the ambience stream apart from the play stream under one seed.
constexpr uint64_t kAmbienceSalt = 0x9e3779b97f4a7c15ull;

std::mt19937_64& Engine(Random::Stream stream) {
    static const uint64_t start =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    static ProcessWide<std::mt19937_64> play(start);
    static ProcessWide<std::mt19937_64> ambience(start ^ kAmbienceSalt);
    return stream == Random::Stream::Play ? *play : *ambience;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    Engine(Stream::Play).seed(seed);
    Engine(Stream::Ambience).seed(seed ^ kAmbienceSalt);
}

int Random::Below(int bound, Stream stream) {
    if (bound <= 0) return 0;
    // Not std::uniform_int_distribution: its output differs between standard libraries,
    // and a repeated run must draw the same numbers everywhere.
    uint64_t range = static_cast<uint64_t>(bound);
    uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t x;
    do x = Engine(stream)();
    while (x >= limit);
    return static_cast<int>(x % range);
}

}  // namespace vh
