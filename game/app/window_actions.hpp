#pragma once
// The input-script event that resizes the window during a run:
//   {"frame": 300, "resize": [1024, 768]}   output size in pixels, as a dragged border
// The new size reaches the input at once, so the frame it is given in is laid out for it.

namespace vh {

class FrontEnd;
class InputScript;
class World;

void RegisterWindowActions(InputScript& script, FrontEnd& frontEnd, World& world);

}  // namespace vh
