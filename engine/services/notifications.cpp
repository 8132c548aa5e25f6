/*
 * Holds the process's current reminder scheduler without owning it.
 */
#include "engine/services/notifications.hpp"

#include "engine/core/process_wide.hpp"
#include "engine/services/desktop_notifications.hpp"

namespace vh {
namespace {
ProcessWide<NotificationScheduler*> g_current{nullptr};
}  // namespace

void Notifications::Use(NotificationScheduler* scheduler) {
    g_current = scheduler;
}

NotificationScheduler& Notifications::Current() {
    if (*g_current) return **g_current;
    // Built on the first call that finds no scheduler set, then kept, so its reminders survive a
    // switch to another scheduler and back.
    static DesktopNotifications fallback;
    return fallback;
}

}  // namespace vh
