#include "engine/platform/assets.hpp"

#include <fstream>
#include <sstream>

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
    std::ifstream in(PathOf(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace vh
