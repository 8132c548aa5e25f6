/*
 * Pins down the order in which queued draw commands come out. World commands precede screen ones;
 * within the world the order is sorting order, then depth, then sequence.
 */
#include "engine/render/draw_list.hpp"

#include <gtest/gtest.h>

namespace vh::test {
namespace {

// The id travels in the texture field, so the sorted result can be read back as a list of ids.
DrawCommand Cmd(int id, DrawSpace space, int order, float depth, unsigned long long seq) {
    DrawCommand d;
    d.texture = id;
    d.space = space;
    d.sortingOrder = order;
    d.depth = depth;
    d.sequence = seq;
    return d;
}

TEST(DrawList, WorldBySortingOrderDepthSequenceThenScreenByOrder) {
    DrawList list;
    list.Add(Cmd(1, DrawSpace::Screen, 0, 0, 0));
    list.Add(Cmd(2, DrawSpace::World, 1, 0, 1));
    list.Add(Cmd(3, DrawSpace::World, 0, -1, 2));  // nearer than 4: after it
    list.Add(Cmd(4, DrawSpace::World, 0, 0, 9));
    list.Add(Cmd(5, DrawSpace::World, 0, 0, 3));  // same depth, earlier: before 4
    list.Add(Cmd(6, DrawSpace::Screen, -1, 0, 0));
    list.Add(Cmd(7, DrawSpace::Screen, 0, 0, 0));  // ties keep submission order
    std::vector<int> ids;
    for (const DrawCommand& d : list.Sorted()) ids.push_back(d.texture);
    // World order 0 gives 5, 4, 3 and order 1 adds 2; on the screen, 6 has order -1 and so
    // precedes 1 and 7.
    EXPECT_EQ(ids, (std::vector<int>{5, 4, 3, 2, 6, 1, 7}));
    list.Clear();
    EXPECT_EQ(list.size(), 0u);
}

}  // namespace
}  // namespace vh::test
