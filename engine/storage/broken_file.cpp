/*
 * Renames an unusable file to a free name beside it, then its companions to match. The main file
 * goes first, so if its rename fails nothing has moved.
 */
#include "engine/storage/broken_file.hpp"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/platform/data_folder.hpp"

namespace vh {
namespace {

// The format has no colons, which some file systems refuse in names.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::filesystem::path MoveBrokenFileAside(const std::filesystem::path& file,
                                          std::initializer_list<std::string_view> companions) {
    const std::string base = file.string() + ".broken-" + UtcStamp();
    std::filesystem::path target = base;
    std::error_code error;
    // rename() replaces silently; an earlier broken file must never be the one replaced.
    for (int n = 2; std::filesystem::exists(target, error) || error; ++n) {
        // Gives up when it cannot tell whether a name is free, or once the plain name and -2 to
        // -1000 are all taken.
        if (error || n > 1000) return {};
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, target, error);
    if (error) return {};
    DataFolder::NoteWrite();
    for (std::string_view suffix : companions) {
        const std::filesystem::path companion = file.string() + std::string(suffix);
        if (!std::filesystem::exists(companion, error)) continue;
        // SQLite finds a journal by the database's name, so the suffix has to follow the new name
        // for the two to stay together.
        std::filesystem::rename(companion, target.string() + std::string(suffix), error);
        if (error) return {};
    }
    return target;
}

}  // namespace vh
