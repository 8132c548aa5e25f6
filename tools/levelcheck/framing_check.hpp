#pragma once
// The framing check: on each screen shape checked, every enemy (at every point of the
// route of a platform it stands on) is wholly inside the home view, or inside the view at
// some point of the swipe the level allows.
#include <string>
#include <vector>

namespace vh {

class LevelSession;

struct ScreenShape {
    std::string name;  // "16:9"
    int width = 0;     // pixels
    int height = 0;
};

// 16:9, 19.5:9 and 4:3.
const std::vector<ScreenShape>& CheckedScreens();

struct ShapeFraming {
    std::string screen;
    bool ok = false;
    std::vector<std::string> outOfView;
};

struct FramingReport {
    bool ok = false;
    std::vector<ShapeFraming> screens;
};

// Loads the level afresh for each screen in a copy of the session.
FramingReport CheckFraming(LevelSession& session, const std::string& scene,
                           const std::vector<ScreenShape>& screens);

}  // namespace vh
