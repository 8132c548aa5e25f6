#pragma once
// Who calls the frames. The desktop loops until the game is done; a browser page must
// give control back after every frame, so there the browser calls a frame on each of its
// animation frames and the call that starts the loop returns at once, before the game ends.
#include <functional>

namespace vh {

class FrameLoop {
  public:
    // Calls frame until it returns false, then finish, whose result is the exit code.
    // On the desktop that is also what Run returns; in a browser Run returns 0 at once
    // and both outlive the call.
    static int Run(std::function<bool()> frame, std::function<int()> finish);

    // Waits out the rest of a frame that should last 1/targetFrameRate s of which `spent`
    // seconds are gone. In a browser it returns at once, and the animation frames that
    // come sooner than 1/targetFrameRate s after the last frame's start are skipped.
    static void Pace(int targetFrameRate, double spent);
};

}  // namespace vh
