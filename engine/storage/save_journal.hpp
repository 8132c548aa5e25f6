#pragma once
// The save files of the data folder ("LevelsData.os", "ItemsData.os") kept in step with the
// player's settings. A save waits for the frame's commit of the settings and goes into the
// same transaction, as a row of the "saves" table beside them; only then is the file
// written, off the main thread (SaveWriter), and once it is on the disk its row goes in a
// later commit (the settings' log is synced first, so no file gets ahead of its commit).
// So a balance and the save it pays for change together: after a kill at any instant, the next
// start writes the files whose rows are still there (each as the last commit had it) before
// anything reads them. Until a file is written, reading it through Unwritten gives what it is to
// hold.
//
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/preference_store.hpp"
#include "engine/storage/save_writer.hpp"

namespace vh {

class SaveJournal : public CommitPartner {
  public:
    using Contents = std::optional<std::vector<uint8_t>>;  // none: no file

    // Takes part in the store's commits, and writes the files a killed run left in its
    // table. Unusable (ready() false) when the store cannot hold the table.
    SaveJournal(PreferenceStore& store, std::filesystem::path folder);
    // Writes what was committed first; Finish also commits what is kept.
    ~SaveJournal() override;
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    bool ready() const { return ready_; }
    // The file's next contents, for the next commit.
    void Keep(const std::string& fileName, Contents contents);
    // What the file is to hold while that is not on the disk yet; none: read the file.
    std::optional<Contents> Unwritten(const std::string& fileName) const;
    // Commits, waits until every file is written and commits their rows away: at the end
    // of a run, so that the data folder holds everything.
    void Finish();

    // The journal saves go through, or nullptr: then they are written at once.
    static void Use(SaveJournal* journal);
    static SaveJournal* InUse();

    bool HasChanges() override;
    bool WriteChanges(sqlite3* db) override;
    void Committed(bool committed) override;

  private:
    struct Row {
        uint64_t ticket = 0;
        Contents contents;
    };
    void Replay();
    void NoteWritten();

    PreferenceStore& store_;
    std::filesystem::path folder_;
    bool ready_ = false;
    uint64_t nextTicket_ = 1;
    std::map<std::string, Contents> kept_;   // since the last commit
    std::map<std::string, Row> committing_;  // in the commit under way
    std::map<std::string, Row> unwritten_;   // committed, not known to be on the disk
    std::vector<std::pair<std::string, uint64_t>> written_;  // rows the next commit drops
    SaveWriter writer_;                                      // last: its thread stops first
};

}  // namespace vh
