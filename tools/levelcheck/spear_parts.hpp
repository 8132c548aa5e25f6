#pragma once
// The spear parts the checker throws with: the default parts, the best the shop sells
// (the strongest tip, handle and end in the catalogue), or parts named on the command line.
#include <optional>
#include <string>

namespace vh {

class ItemsManager;

struct SpearParts {
    std::string tip, handle, end;  // item names
    bool operator==(const SpearParts&) const = default;
};

// "default", "best" or "TIP,HANDLE,END"; nothing, with the reason, for a name the
// catalogue lacks or one in the wrong slot.
std::optional<SpearParts> ChooseParts(const ItemsManager& items, const std::string& choice,
                                      std::string& error);
// Stores them as the player's selection and lets the catalogue select them, so the next
// level load throws with them.
void SelectParts(ItemsManager& items, const SpearParts& parts);
std::string Describe(const SpearParts& parts);

}  // namespace vh
