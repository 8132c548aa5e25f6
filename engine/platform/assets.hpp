#pragma once
// The read-only data folder: cooked assets next to the binary, or --assets.
#include <filesystem>
#include <optional>
#include <string>

namespace vh {

class Assets {
  public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path PathOf(const std::string& relative);
    // The whole file, or nothing when it cannot be read (no log line: callers say what
    // the file was for).
    static std::optional<std::string> ReadText(const std::string& relative);
    // The same for any file.
    static std::optional<std::string> ReadFileText(const std::filesystem::path& file);
};

}  // namespace vh
