/*
 * Keeps the members sorted by creation sequence and finds them by binary search. A member's
 * sequence must therefore not change while it is listed.
 */
#include "engine/scene/frame_list.hpp"

#include <algorithm>

#include "engine/scene/component.hpp"

namespace vh {
namespace {
bool CreatedBefore(const Behaviour* a, const Behaviour* b) {
    return a->CreationSequence() < b->CreationSequence();
}
}  // namespace

void FrameList::Join(Behaviour& member) {
    auto at = std::upper_bound(members_.begin(), members_.end(), &member, CreatedBefore);
    // The search lands just past an equal member: with 1, 4, 9 listed, joining 4 again finds 9,
    // sees 4 before it and returns.
    if (at != members_.begin() && *(at - 1) == &member) return;
    members_.insert(at, &member);
}

void FrameList::Leave(Behaviour& member) {
    auto at = std::lower_bound(members_.begin(), members_.end(), &member, CreatedBefore);
    if (at != members_.end() && *at == &member) members_.erase(at);
}

}  // namespace vh
