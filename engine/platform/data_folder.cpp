#include "engine/platform/data_folder.hpp"

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {
std::filesystem::path& RootPath() {
    static ProcessWide<std::filesystem::path> root;
    return *root;
}
}  // namespace

void DataFolder::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

const std::filesystem::path& DataFolder::Root() {
    return RootPath();
}

std::filesystem::path DataFolder::PathOf(const std::string& fileName) {
    return IsSet() ? RootPath() / fileName : std::filesystem::path();
}

}  // namespace vh
