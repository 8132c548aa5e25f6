#pragma once
// The input-script events about the window during a run:
//   {"frame": 300, "resize": [1024, 768]}   output size in pixels, as a dragged border
//   {"frame": 640, "screenshot": "a.png"}   saves the frame drawn last (frame 639) as PNG;
//                                           headless runs draw only with --screenshot
// The new size reaches the input at once, so the frame it is given in is laid out for it.

namespace vh {

class FrontEnd;
class InputScript;
class World;

void RegisterWindowActions(InputScript& script, FrontEnd& frontEnd, World& world);

}  // namespace vh
