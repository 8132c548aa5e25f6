#include "engine/platform/assets.hpp"

#include <fstream>

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {
std::filesystem::path& RootPath() {
    static ProcessWide<std::filesystem::path> root{"assets"};
    return *root;
}
}  // namespace

void Assets::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}
const std::filesystem::path& Assets::Root() {
    return RootPath();
}
std::filesystem::path Assets::PathOf(const std::string& relative) {
    return RootPath() / relative;
}

std::optional<std::string> Assets::ReadText(const std::string& relative) {
    return ReadFileText(PathOf(relative));
}

std::optional<std::string> Assets::ReadFileText(const std::filesystem::path& file) {
    // One read of the whole file: copying it through the stream a character at a time
    // costs the browser build tens of ms at start-up.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0 || !in.seekg(0)) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

}  // namespace vh
