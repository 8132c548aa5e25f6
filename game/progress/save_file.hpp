#pragma once
// One save file of the data folder ("LevelsData.os", "ItemsData.os"), read whole and
// replaced whole. Without a data folder (tests, tools) nothing is read or written. While a
// SaveJournal is in use (the game), a save is written with the frame's settings, and a
// read sees a save not on the disk yet; without one it is written at once.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/nrbf/result.hpp"

namespace vh {

class SaveFile {
  public:
    explicit SaveFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // The decoded records, or none: silently when there is no file, and with a log line
    // when it cannot be read or decoded. Such a file is kept aside as
    // "<name>.broken-<time>" first, so the next save starts afresh without losing it.
    template <class Record>
    std::optional<std::vector<Record>> Load(
        nrbf::Result<std::vector<Record>> (*decode)(std::span<const uint8_t>));

    // Replaces the file in one step. On failure the old file stays as it was, a line
    // says why and the result is false.
    bool Store(const nrbf::Result<std::vector<uint8_t>>& encoded);
    // Removes the file, as a save does (false when there is no data folder).
    bool Remove();

    const std::string& fileName() const { return fileName_; }

  private:
    // The file's bytes, or none when it is missing or was set aside as unreadable.
    std::optional<std::vector<uint8_t>> ReadExisting();
    void SetAside(const std::string& problem);

    std::string fileName_;
    // A broken file that could not be moved aside is never written over.
    bool keepOut_ = false;
};

template <class Record>
std::optional<std::vector<Record>> SaveFile::Load(
    nrbf::Result<std::vector<Record>> (*decode)(std::span<const uint8_t>)) {
    std::optional<std::vector<uint8_t>> bytes = ReadExisting();
    if (!bytes) return std::nullopt;
    nrbf::Result<std::vector<Record>> records = decode(*bytes);
    if (!records.ok()) {
        SetAside(records.error());
        return std::nullopt;
    }
    return std::move(records).value();
}

}  // namespace vh
