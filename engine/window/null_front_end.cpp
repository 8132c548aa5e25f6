#include "engine/window/null_front_end.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/input.hpp"

namespace vh {

bool NullFrontEnd::PumpEvents(Input& input) {
    input.screenWidth = renderer_.Width();
    input.screenHeight = renderer_.Height();
    return true;
}

bool NullFrontEnd::SaveScreenshot(const std::string& file) {
    Log::Warning("No renderer in this run; screenshot " + file + " not written");
    return false;
}

}  // namespace vh
