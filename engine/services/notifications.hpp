#pragma once
// Local reminders the phone shows later, while the game may be closed: cancel all of
// this application's, schedule one after a delay. The application icon is the large
// icon; the small one is a sprite name tinted with a colour. The platform delivers them
// on its own schedule; the game never hears back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

struct Notification {
    std::string title;
    std::string message;
    std::string smallIcon;  // sprite name
    Color smallIconColor{};
    int64_t delayTicks = 0;  // from now, in clock ticks (100 ns)
};

// A reminder as the scheduler keeps it: when it is due, in local clock ticks.
struct ScheduledNotification {
    Notification notification;
    int64_t dueTicks = 0;
};

class NotificationScheduler {
  public:
    virtual ~NotificationScheduler() = default;
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    // What is scheduled now, soonest first.
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

class Notifications {
  public:
    // The caller keeps `scheduler` alive while it is in use; nullptr goes back to an
    // in-memory desktop stand-in.
    static void Use(NotificationScheduler* scheduler);
    static NotificationScheduler& Current();
};

}  // namespace vh
