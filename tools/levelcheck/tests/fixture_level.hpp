#pragma once
// A fixture level loaded in a session of its own, with its watch, as the checks take it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/level/level_manager.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/level_watch.hpp"
#include "tools/levelcheck/tests/fixture_assets.hpp"

namespace vh::test {

class FixtureLevel {
  public:
    explicit FixtureLevel(const std::string& scene) {
        EXPECT_TRUE(session.Load(scene)) << scene;
        if (session.level()) watch = std::make_unique<LevelWatch>(*session.level());
    }

    LevelSession session{FixtureAssets()};
    std::unique_ptr<LevelWatch> watch;
};

}  // namespace vh::test
