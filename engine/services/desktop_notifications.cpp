/*
 * Stores each reminder as a row of an SQLite table, with its due time as an absolute tick count.
 * The constructor tries the given database first and an in-memory one second; if neither opens,
 * db_ stays null and the methods fall back to logging or to an empty list. Reminders already due
 * are reported and deleted once, while a file database is being opened, so one that falls due
 * during a run stays listed until a later start. SQL failures are logged and never reach the
 * caller.
 */
#include "engine/services/desktop_notifications.hpp"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/storage/committed_writes.hpp"
#include "engine/storage/sqlite_statement.hpp"

namespace vh {
namespace {

// Each channel is clamped to 0..1 and rounded to a byte, so 0.5 gives 127.5, then 128, written as
// 80. The buffer fits exactly: the # sign, eight digits and the terminating zero make 10
// characters.
std::string HexOf(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(Clamp(v, 0, 1) * 255)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b),
                  byte(c.a));
    return text;
}

// Reads back what HexOf wrote. Channels that the text lacks keep 255, so #FF8000 comes out fully
// opaque and an unreadable text comes out white.
Color ColorOf(const std::string& hex) {
    unsigned r = 255, g = 255, b = 255, a = 255;
    std::sscanf(hex.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a);
    return Color::Rgba255(int(r), int(g), int(b), int(a));
}

std::string Describe(const ScheduledNotification& n) {
    return n.notification.title + ": " + n.notification.message;
}

}  // namespace

DesktopNotifications::DesktopNotifications(const std::filesystem::path& database) {
    // Only a file can hold reminders from an earlier run, so the in-memory path below skips
    // ShowDue.
    if (!database.empty() && Open(database.string())) {
        ShowDue();
        return;
    }
    if (!database.empty())
        Log::Warning("Reminders cannot be kept in " + database.string() +
                     "; they are kept for this run only");
    // If this fails too, db_ is null: Schedule then only logs and Scheduled returns an empty list.
    if (!Open(":memory:")) Log::Warning("Reminders cannot be kept at all this run");
}

DesktopNotifications::~DesktopNotifications() {
    sqlite3_close(db_);
}

// Leaves db_ either open with the reminders table present or null, which is what the null tests in
// the other methods rely on. Closing first lets the constructor call it a second time; closing a
// null handle does nothing.
bool DesktopNotifications::Open(const std::string& location) {
    sqlite3_close(db_);
    db_ = nullptr;
    // Never creates the file: the settings store owns it and decides what it holds.
    if (sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    TellCommittedWrites(db_);
    // No waiting on the frame for another program's lock: a reminder it blocks is logged.
    sqlite3_busy_timeout(db_, 0);
    // The settings store keeps this database in write-ahead mode, where a commit need not
    // wait for the disk to survive the game being killed.
    sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    // SQLite reads the file lazily, so one that is not a database may open without error and be
    // turned down only here. That failure makes the constructor fall back to memory.
    const int code = sqlite3_exec(db_,
                                  "CREATE TABLE IF NOT EXISTS reminders ("
                                  "id INTEGER PRIMARY KEY, due INTEGER NOT NULL, "
                                  "title TEXT NOT NULL, message TEXT NOT NULL, "
                                  "small_icon TEXT NOT NULL, small_icon_color TEXT NOT NULL)",
                                  nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
}

// For fixed statements without parameters or result rows; text that comes from the game is bound
// in Schedule instead.
void DesktopNotifications::Execute(const char* sql) {
    if (!db_) return;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Warning(std::string("Reminders: ") + sqlite3_errmsg(db_));
}

void DesktopNotifications::ShowDue() {
    // One reading of the clock serves both the log and the DELETE. With a second, later reading, a
    // reminder falling due in between would be deleted without having been logged.
    const int64_t now = Clock::LocalTicks();
    bool any = false;
    for (const ScheduledNotification& n : Scheduled()) {
        // The exact opposite of the DELETE's condition: a reminder due at this very tick is shown
        // and removed.
        if (n.dueTicks > now) continue;
        Log::Info("Reminder shown at " + Clock::Format(n.dueTicks) + ": " + Describe(n));
        any = true;
    }
    if (!any || !db_) return;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "DELETE FROM reminders WHERE due <= ?1", -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, now);
    if (sqlite3_step(s) != SQLITE_DONE)
        Log::Warning(std::string("Reminders: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(s);
}

void DesktopNotifications::CancelAll() {
    // Counted before the DELETE, since the rows are gone afterwards.
    const size_t count = Scheduled().size();
    Execute("DELETE FROM reminders");
    if (count > 0) Log::Info("Reminders cancelled: " + std::to_string(count));
}

void DesktopNotifications::Schedule(const Notification& notification) {
    // The delay becomes an absolute due time, which still holds after a restart. A delay of
    // 36,000,000,000 ticks of 100 ns falls due one hour from now.
    ScheduledNotification n{notification, Clock::LocalTicks() + notification.delayTicks};
    // Logged ahead of the db_ test, so the reminder leaves a trace even when it cannot be stored.
    Log::Info("Reminder scheduled for " + Clock::Format(n.dueTicks) + ": " + Describe(n));
    if (!db_) return;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_,
                       "INSERT INTO reminders (due, title, message, small_icon, "
                       "small_icon_color) VALUES (?1, ?2, ?3, ?4, ?5)",
                       -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, n.dueTicks);
    BindText(s, 2, notification.title);
    BindText(s, 3, notification.message);
    BindText(s, 4, notification.smallIcon);
    BindText(s, 5, HexOf(notification.smallIconColor));
    // An INSERT returns no rows, so anything but SQLITE_DONE means it was not stored. With the
    // busy timeout at zero, a lock held elsewhere ends up here at once. The error text is read
    // before finalize, while it still belongs to this step.
    if (sqlite3_step(s) != SQLITE_DONE)
        Log::Warning(std::string("Reminder not kept: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(s);
}

std::vector<ScheduledNotification> DesktopNotifications::Scheduled() const {
    std::vector<ScheduledNotification> list;
    if (!db_) return list;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_,
                       "SELECT due, title, message, small_icon, small_icon_color FROM reminders "
                       "ORDER BY due, id",
                       -1, &s, nullptr);
    // Any result other than a row ends the loop, so a read error gives a shorter list rather than
    // a report.
    while (sqlite3_step(s) == SQLITE_ROW) {
        // Result columns count from 0, while bound parameters count from 1. The original delay is
        // not stored, so delayTicks comes back as 0 and dueTicks carries the time.
        Notification n{ColumnText(s, 1), ColumnText(s, 2), ColumnText(s, 3),
                       ColorOf(ColumnText(s, 4)), 0};
        list.push_back({n, sqlite3_column_int64(s, 0)});
    }
    sqlite3_finalize(s);
    return list;
}

}  // namespace vh
