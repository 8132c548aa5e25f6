#pragma once
// Console log with the two levels the game uses. Lines go to stderr and to every
// attached sink (tests and the headless dump read them back). Lines may be written from
// any thread (a scene parsed in the background reports its problems); Lines() is for the
// main thread once nothing else is writing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

enum class LogLevel { Info, Warning };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Every line written since the last Clear, in order.
    static const std::vector<LogLine>& Lines();
    static void Clear();

    // stderr echo is on by default; tests and tools can silence it.
    static void SetEcho(bool echo);
    static bool Echo();
};

const char* ToString(LogLevel level);

}  // namespace vh
