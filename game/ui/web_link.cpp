/*
 * Opens a link through the platform after a case-sensitive check of its prefix; an address without
 * a scheme is refused.
 */
#include "game/ui/web_link.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"

namespace vh {

void OpenWebLink(const std::string& link) {
    if (!link.starts_with("https://") && !link.starts_with("http://")) {
        Log::Warning("Link \"" + link + "\" is not a web address; not opened");
        return;
    }
    Application::OpenURL(link);
}

}  // namespace vh
