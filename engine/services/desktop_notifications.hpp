#pragma once
// The desktop's stand-in for the phone's reminders: each one scheduled is kept in the
// local database (table "reminders" of the settings file) and written to the log. When
// the game starts, the reminders that fell due meanwhile are listed in the log, as the
// phone would have shown them, and dropped.
//
// The database must already be a settings store (the preference store opened it first);
// with no file, or one that cannot be used, the reminders live in memory for the run.
#include <filesystem>

#include "engine/services/notifications.hpp"

struct sqlite3;

namespace vh {

class DesktopNotifications : public NotificationScheduler {
  public:
    explicit DesktopNotifications(const std::filesystem::path& database = {});
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void CancelAll() override;
    void Schedule(const Notification& notification) override;
    std::vector<ScheduledNotification> Scheduled() const override;

  private:
    bool Open(const std::string& location);
    void ShowDue();
    void Execute(const char* sql);
    sqlite3* db_ = nullptr;
};

}  // namespace vh
