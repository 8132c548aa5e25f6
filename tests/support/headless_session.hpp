#pragma once
// The whole game run headless on the cooked assets, as the runner does it, with a fresh
// data folder of its own and the log kept off the console.
#include <functional>
#include <memory>
#include <string>

#include "game/app/game_session.hpp"

namespace vh::test {

// inputFile: an input script, or "" for none; scene: changed to once the menu is ready.
std::unique_ptr<GameSession> HeadlessSession(const std::string& name,
                                             const std::string& inputFile = "",
                                             const std::string& scene = "");
// Frames until ready() holds; false when it does not within a generous number of frames.
bool StepUntil(GameSession& session, const std::function<bool()>& ready);
// Frames until the main menu has been shown once and no scene is loading; false when that
// does not happen within a generous number of frames.
bool StepUntilSettled(GameSession& session);

}  // namespace vh::test
