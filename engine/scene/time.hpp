#pragma once
// Clocks of one world. Game time runs at timeScale; real time does not.

namespace vh {

struct Time {
    double time = 0;       // game seconds since start
    double realtime = 0;   // real seconds since start
    double fixedTime = 0;  // game time of the last physics step
    float deltaTime = 0;   // game seconds of this frame (fixedDeltaTime inside a physics step)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    // Length of one physics step in game seconds; set once from the game's config,
    // it should not vary while the game runs.
    float fixedDeltaTime = 0.02f;
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace vh
