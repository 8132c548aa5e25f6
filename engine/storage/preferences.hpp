#pragma once
// The game's access to the player's settings: Preferences::GetInt("Coins"). Forwards to the
// store the application made current with Use. Until then (or after Use(nullptr)) the calls
// go to a fresh in-memory store, and the first such call logs a warning.
//
// Main thread only.
#include <string>
#include <string_view>

#include "engine/storage/preference_store.hpp"

namespace vh {

class Preferences {
  public:
    // The caller keeps `store` alive while it is in use.
    static void Use(PreferenceStore* store);
    static PreferenceStore& Current();
    // The store set with Use, or nullptr.
    static PreferenceStore* InUse();

    static int GetInt(std::string_view key) { return Current().GetInt(key); }
    static std::string GetString(std::string_view key) { return Current().GetString(key); }
    static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        Current().SetString(key, value);
    }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
};

}  // namespace vh
