/*
 * Turns save files into JSON that can be edited by hand, and such JSON back into save bytes.
 * Decoding tries the bytes as level records and then as item records; encoding picks the kind by
 * the document's single member, "levels" or "items". On the way back RecordReader checks each
 * record before anything is encoded, and the first problem ends the work with a message saying
 * where it is. Both directions use the same member names, so a new member has to be added to the
 * writer, to the Shape list and to the reads.
 */
#include "save_json.hpp"

#include <limits>
#include <set>

#include "engine/serial/json_file.hpp"
#include "engine/storage/save_records.hpp"

namespace savetool {
namespace {

using nlohmann::json;
using vh::ItemSaveRecord;
using vh::LevelSaveRecord;
template <class T>
using Result = vh::nrbf::Result<T>;

// Members in the files' own order.
using ordered = nlohmann::ordered_json;

ordered LevelsToJson(const std::vector<LevelSaveRecord>& records) {
    ordered levels = ordered::array();
    for (const LevelSaveRecord& r : records) {
        // A missing coin list is written as null and an empty one as [], so the two stay distinct;
        // Flags accepts both.
        levels.push_back({{"levelMinTries", r.levelMinTries},
                          {"levelHighScore", r.levelHighScore},
                          {"completed", r.completed},
                          {"coinsInfo", r.coinsInfo ? ordered(*r.coinsInfo) : ordered(nullptr)}});
    }
    // The one-member object that EncodeFromJson expects, so shown output can be edited and written
    // back.
    return {{"levels", levels}};
}

ordered ItemsToJson(const std::vector<ItemSaveRecord>& records) {
    ordered items = ordered::array();
    for (const ItemSaveRecord& r : records) {
        // A record without a name keeps its place in the list with a null name, which Text
        // accepts.
        items.push_back({{"itemName", r.itemName ? ordered(*r.itemName) : ordered(nullptr)},
                         {"bought", r.bought}});
    }
    return {{"items", items}};
}

// Checks one record's members against the names it may have; fills `error` with where.
class RecordReader {
  public:
    // Holds references to the record and the error text, so both must outlive the reader.
    RecordReader(const json& record, std::string where, std::string& error)
        : record_(record), where_(std::move(where)), error_(error) {}

    // Has to be called before the other reads. On something that is not an object, find() reports
    // each member as missing, and the record would pass with nothing but defaults. Refusing
    // unknown names catches a misspelt member, which would otherwise be dropped silently.
    bool Shape(const std::set<std::string>& members) {
        if (!record_.is_object()) return Fail("should be an object");
        for (const auto& [key, value] : record_.items())
            if (!members.contains(key)) return Fail("has an unknown member \"" + key + "\"");
        return true;
    }
    bool Int32(const char* name, int32_t& out) {
        auto v = record_.find(name);
        // A member left out is no error: out keeps the value the new record came with.
        if (v == record_.end()) return true;
        // Numbers written with a fraction or an exponent, such as 3.0 or 1e3, are floating point
        // to the parser and are refused.
        if (!v->is_number_integer()) return Fail(std::string(name) + " should be a whole number");
        using Limits = std::numeric_limits<int32_t>;
        // The parser stores non-negative whole numbers as unsigned, and these are compared
        // unsigned. Read as signed, 18446744073709551615 would turn into -1 and seem to fit. So
        // 2147483647 passes and 2147483648 does not, while negative numbers take the signed
        // branch, down to -2147483648.
        const bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t{Limits::max()}
                                                  : v->get<int64_t>() >= Limits::min() &&
                                                        v->get<int64_t>() <= Limits::max();
        if (!fits) return Fail(std::string(name) + " is out of range");
        out = static_cast<int32_t>(v->get<int64_t>());
        return true;
    }
    bool Bool(const char* name, bool& out) {
        auto v = record_.find(name);
        if (v == record_.end()) return true;
        if (!v->is_boolean()) return Fail(std::string(name) + " should be true or false");
        out = v->get<bool>();
        return true;
    }
    bool Flags(const char* name, std::optional<std::vector<bool>>& out) {
        auto v = record_.find(name);
        // Null and a missing member are treated alike: out is left untouched.
        if (v == record_.end() || v->is_null()) return true;
        if (!v->is_array())
            return Fail(std::string(name) + " should be a list of true/false or null");
        // Collected apart, so that out is not left half filled when a later entry is wrong.
        std::vector<bool> flags;
        for (const json& flag : *v) {
            if (!flag.is_boolean())
                return Fail(std::string(name) + " should hold only true or false");
            flags.push_back(flag.get<bool>());
        }
        out = std::move(flags);
        return true;
    }
    bool Text(const char* name, std::optional<std::string>& out) {
        auto v = record_.find(name);
        // Only null or a missing member leaves the text unset; "" is stored as an empty string.
        if (v == record_.end() || v->is_null()) return true;
        if (!v->is_string()) return Fail(std::string(name) + " should be a string or null");
        out = v->get<std::string>();
        return true;
    }

  private:
    // Puts the record's place in front, as in "levels[2] completed should be true or false", and
    // returns false so that a check can end with it.
    bool Fail(const std::string& what) {
        error_ = where_ + " " + what;
        return false;
    }
    const json& record_;
    std::string where_;
    std::string& error_;
};

Result<std::vector<uint8_t>> LevelsFromJson(const json& list) {
    std::vector<LevelSaveRecord> records(list.size());
    std::string error;
    for (size_t i = 0; i < list.size(); ++i) {
        RecordReader read(list[i], "levels[" + std::to_string(i) + "]", error);
        LevelSaveRecord& r = records[i];
        // The checks stop at the first that fails, so error holds that one message and Shape has
        // passed before a member is read.
        if (!read.Shape({"levelMinTries", "levelHighScore", "completed", "coinsInfo"}) ||
            !read.Int32("levelMinTries", r.levelMinTries) ||
            !read.Int32("levelHighScore", r.levelHighScore) ||
            !read.Bool("completed", r.completed) || !read.Flags("coinsInfo", r.coinsInfo))
            return Result<std::vector<uint8_t>>::Failure(error);
    }
    // Reached only when all records were read; an empty list goes on to the encoder as zero
    // records.
    return vh::EncodeLevelSaves(records);
}

Result<std::vector<uint8_t>> ItemsFromJson(const json& list) {
    std::vector<ItemSaveRecord> records(list.size());
    std::string error;
    for (size_t i = 0; i < list.size(); ++i) {
        RecordReader read(list[i], "items[" + std::to_string(i) + "]", error);
        ItemSaveRecord& r = records[i];
        // Both members may be left out, but a name other than these two fails the whole list.
        if (!read.Shape({"itemName", "bought"}) || !read.Text("itemName", r.itemName) ||
            !read.Bool("bought", r.bought))
            return Result<std::vector<uint8_t>>::Failure(error);
    }
    return vh::EncodeItemSaves(records);
}

}  // namespace

// The kind is found by trying: items are decoded only after the bytes failed as levels. When both
// fail, both reasons are given, since it is not known which kind was meant.
Result<ordered> DecodeToJson(std::span<const uint8_t> bytes) {
    auto levels = vh::DecodeLevelSaves(bytes);
    if (levels.ok()) return Result<ordered>::Success(LevelsToJson(levels.value()));
    auto items = vh::DecodeItemSaves(bytes);
    if (items.ok()) return Result<ordered>::Success(ItemsToJson(items.value()));
    return Result<ordered>::Failure("not a levels file (" + levels.error() +
                                    ") nor an items file (" + items.error() + ")");
}

Result<std::vector<uint8_t>> EncodeFromJson(const std::string& text) {
    using Out = Result<std::vector<uint8_t>>;
    std::string broken;
    std::optional<json> parsed = vh::ParseJsonText(text, broken);
    if (!parsed) return Out::Failure(broken);
    const json& document = *parsed;
    // The size check also guards begin() below, which has no member to point at in an empty
    // object.
    if (!document.is_object() || document.size() != 1)
        return Out::Failure("expected an object with one member, \"levels\" or \"items\"");
    const std::string key = document.begin().key();
    const json& list = document.begin().value();
    // Tested before the name, so an unknown member holding a number is reported as not being a
    // list, and one holding a list as unknown.
    if (!list.is_array()) return Out::Failure("\"" + key + "\" should be a list");
    if (key == "levels") return LevelsFromJson(list);
    if (key == "items") return ItemsFromJson(list);
    return Out::Failure("unknown member \"" + key + "\"; expected \"levels\" or \"items\"");
}

}  // namespace savetool
