#pragma once
// Outcomes of the platform's services (a video watched, a sign-in, a report) reach the game
// on a later frame, on the main thread, as a phone's SDK delivers them. The stand-ins post
// them here; one object of the scene that outlives loads runs them.
#include <functional>
#include <vector>

#include "engine/scene/component.hpp"

namespace vh {

class PlatformCallbacks : public Behaviour {
  public:
    // Runs callback during a frame after the current one of the running world.
    static void Post(std::function<void()> callback);

    void Update() override;

  private:
    struct Pending {
        long long postedIn;
        std::function<void()> callback;
    };
    std::vector<Pending> pending_;
    static Ref<PlatformCallbacks> current_;
};

}  // namespace vh
