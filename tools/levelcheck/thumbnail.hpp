#pragma once
// A picture of a level's whole layout: everything the player can get to see at home and
// by swiping, and every collider placed in the level, drawn by the software renderer into
// a PNG (the level's interface left out).
#include <string>

namespace vh {

class LevelSession;

struct ThumbnailSize {
    int height = 450;     // pixels; the width follows the layout
    int maxWidth = 2400;  // pixels
};

// Draws from a copy of the just-loaded session. False, with the reason, when no picture
// was written.
bool WriteThumbnail(LevelSession& session, const std::string& file, ThumbnailSize size,
                    std::string& error);

}  // namespace vh
