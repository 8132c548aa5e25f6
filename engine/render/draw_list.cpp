/*
 * Gathers draw commands in a world list and a screen list, then sorts each and joins them on
 * request. Sorting leaves both lists filled, so Clear has to run before the next frame's commands
 * arrive.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

namespace vh {

void DrawList::Add(const DrawCommand& command) {
    (command.space == DrawSpace::World ? world_ : screen_).push_back(command);
}

const std::vector<DrawCommand>& DrawList::Sorted() {
    std::stable_sort(world_.begin(), world_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    std::stable_sort(
        screen_.begin(), screen_.end(),
        [](const DrawCommand& a, const DrawCommand& b) { return a.sortingOrder < b.sortingOrder; });
    sorted_.clear();
    sorted_.insert(sorted_.end(), world_.begin(), world_.end());
    sorted_.insert(sorted_.end(), screen_.begin(), screen_.end());
    return sorted_;
}

// sorted_ is left alone, so the reference from Sorted() keeps its contents until Sorted() runs
// again.
void DrawList::Clear() {
    world_.clear();
    screen_.clear();
}

}  // namespace vh
