/*
 * Opens the database through a "file:" URI built from the path, because SQLite takes `immutable`
 * as a URI parameter.
 */
#include "engine/storage/read_only_database.hpp"

#include <sqlite3.h>

#include <string>

namespace vh {

int OpenReadOnlyDatabase(const std::filesystem::path& file, sqlite3** db) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // Left as they are, these would change how the URI is parsed; '#' (0x23) becomes "%23".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            uri += '%';
            uri += kDigits[static_cast<unsigned char>(c) >> 4];
            uri += kDigits[c & 0xF];
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    const int code =
        sqlite3_open_v2(uri.c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (*db) sqlite3_extended_result_codes(*db, 1);
    return code;
}

}  // namespace vh
