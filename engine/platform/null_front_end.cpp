/*
 * Refuses each screenshot request with a warning that names the file.
 */
#include "engine/platform/null_front_end.hpp"

#include "engine/core/log.hpp"

namespace vh {

bool NullFrontEnd::SaveScreenshot(const std::string& file) {
    Log::Warning("No renderer in this run; screenshot " + file + " not written");
    return false;
}

}  // namespace vh
