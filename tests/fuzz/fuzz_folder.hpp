#pragma once
// A folder of the fuzz process's own, for targets whose loaders read files by name.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vh::fuzz {

inline const std::filesystem::path& OwnFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vh-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()) ? pattern : std::string());
    }();
    return folder;
}

// `relative` inside the folder, with these bytes and nothing else.
inline void WriteInput(const std::string& relative, std::string_view bytes) {
    const std::filesystem::path path = OwnFolder() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

}  // namespace vh::fuzz
