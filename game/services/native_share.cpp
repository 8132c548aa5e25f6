/*
 * Passes the component's text, subject, link and picture name to the platform's share sheet,
 * choosing the link at the moment of sharing so that the configuration then in use applies.
 */
#include "game/services/native_share.hpp"

#include "engine/serial/reflect.hpp"
#include "engine/services/platform_services.hpp"
#include "game/core/game_config.hpp"

namespace vh {

void NativeShare::ShareScreenshot() {
    PlatformServices::Share().ShareScreenshot(
        {shareText, subject, url.empty() ? GameConfig::Current().Link("webPage") : url,
         pictureName});
}

void NativeShare::Reflect(Reflector& r) {
    r.Field("shareText", shareText);
    r.Field("subject", subject);
    r.Field("url", url);
    r.Field("pictureName", pictureName);
}

}  // namespace vh
