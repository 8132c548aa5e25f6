/*
 * Binds the share code and three star thresholds to the keys under which a scene file stores them.
 */
#include "game/workshop/workshop_level_info.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

void WorkshopLevelInfo::Reflect(Reflector& r) {
    r.Field("code", code);
    r.Field("star1Threshold", star1Threshold);
    r.Field("star2Threshold", star2Threshold);
    r.Field("star3Threshold", star3Threshold);
}

}  // namespace vh
