#pragma once
// Whole-file reads and crash-safe whole-file replacement for save files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace vh {

// Replaces `path` with `bytes`: writes a temporary file in the same folder, flushes it to
// the disk, renames it over the target and flushes the folder. A crash at any moment leaves
// either the old file or the new one, never a mix. On failure the old file is untouched,
// a warning is logged and the result is false.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Removes `path` (a missing file counts as removed) and flushes its folder. On failure a
// warning is logged and the result is false.
bool RemoveFileDurably(const std::filesystem::path& path);

// The whole file, or none when it is missing (silently), unreadable or larger than
// `maxBytes` (both logged).
inline constexpr size_t kMaxReadFileBytes = size_t{64} << 20;
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path,
                                             size_t maxBytes = kMaxReadFileBytes);

}  // namespace vh
