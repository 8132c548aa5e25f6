#pragma once
// Keeps a file we cannot use instead of letting the next save overwrite it: a player's
// data may still be in there, for a newer build of the game or for a person to rescue.
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace vh {

// Renames `file` to "<file>.broken-<UTC time>" (with "-2", "-3"... when that name is taken)
// and each existing "<file><suffix>" companion to the same new name plus its suffix.
// Returns the new name, or an empty path when nothing could be moved. Logs nothing; the
// caller knows what was wrong with the file.
std::filesystem::path MoveBrokenFileAside(const std::filesystem::path& file,
                                          std::initializer_list<std::string_view> companions = {});

}  // namespace vh
