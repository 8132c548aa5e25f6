/*
 * Owns the desktop versions of the platform services and keeps them registered with
 * PlatformServices from construction to destruction. The profile gets its board and achievement
 * names through the Catalogue function.
 */
#include "game/services/desktop_services.hpp"

#include "engine/services/platform_services.hpp"
#include "game/core/game_manager.hpp"
#include "game/localization/localization_manager.hpp"
#include "game/services/service_config.hpp"

namespace vh {
namespace {
std::string Shown(const std::string& key) {
    GameManager* gm = GameManager::gm.get();
    // Without a game manager or language table the key itself is shown.
    return gm && gm->lang ? gm->lang->GetLocalizedValue(key) : key;
}
}  // namespace

DesktopServices::DesktopServices(const std::filesystem::path& dataFolder,
                                 DesktopShareSheet::Capture capture)
    : profile_(dataFolder / "profile.db", &DesktopServices::Catalogue),
      share_(dataFolder, std::move(capture)) {
    // The members are already built here. Their addresses are handed out, so this object must stay
    // where it is.
    PlatformServices::Use({&videos_, &profile_, &social_, &share_});
}

DesktopServices::~DesktopServices() {
    // Runs before the members are destroyed, so no pointer to a dead service stays registered.
    PlatformServices::Use({});
}

LocalProfile::Catalogue DesktopServices::Catalogue() {
    LocalProfile::Catalogue c;
    const ServiceConfig& config = ServiceConfig::Current();
    for (const LeaderboardConfig& b : config.leaderboards)
        c.boards.push_back({b.id, Shown(b.title)});
    for (const AchievementConfig& a : config.achievements)
        c.achievements.push_back({a.id, Shown(a.title), Shown(a.description)});
    return c;
}

}  // namespace vh
