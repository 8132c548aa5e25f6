/*
 * Keeps log lines in memory and echoes them to stderr, with one shared state behind the Log
 * functions. Lines and echo flag are ProcessWide, so RestoreAll rewinds them too.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {

struct LogState {
    std::mutex mutex;  // scene files are parsed, and their problems logged, off the main thread
    ProcessWide<std::vector<LogLine>> lines;
    ProcessWide<bool> echo{true};
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Held over the append and the echo, so lines from two threads come out in the same order in
    // both.
    std::lock_guard lock(s.mutex);
    s.lines->push_back({level, std::string(text)});
    if (s.echo) {
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()),
                     text.data());
    }
}

const std::vector<LogLine>& Log::Lines() {
    // This is the live list, not a copy: a later Write or Clear changes it under the caller.
    return State().lines;
}
void Log::Clear() {
    std::lock_guard lock(State().mutex);
    State().lines->clear();
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}
bool Log::Echo() {
    return State().echo;
}

const char* ToString(LogLevel level) {
    return level == LogLevel::Warning ? "warning" : "info";
}

}  // namespace vh
