// The wire cone's list cache.
#include <gtest/gtest.h>

#include "scenery/WireCone.h"
#include "scenery_test_gl.h"

namespace {

// The cone's chain in the global g_shapeLists table is emptied before drawing and put back at the
// end, so the test sees only the nodes its own draws create.
TEST(WireCone, CompiledOnceAndReplayedForTheSameSize) {
    SceneryGl gl;
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    ShapeListNode* const saved = g_shapeLists[kWireConeKind];
    g_shapeLists[kWireConeKind] = nullptr;

    // Each call returns the number of line primitives that reach feedback. A compiled first draw
    // and a replayed list must therefore give the same count.
    const auto draw = [](double base, double height) {
        return RecordFeedback([&] { glScalef(100, 100, 100); DrawWireCone(base, height); }).lines;
    };
    const int first = draw(2.0, 1.0);
    EXPECT_GT(first, 0) << "drawn while it is compiled";
    ShapeListNode* const node = g_shapeLists[kWireConeKind];
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(glIsList(node->list));
    EXPECT_EQ(node->next, nullptr);

    EXPECT_EQ(draw(2.0, 1.0), first) << "replayed from the list";
    EXPECT_EQ(g_shapeLists[kWireConeKind], node) << "no second node";

    // A new height misses the cached size, so a second list is compiled and pushed ahead of the
    // first node. FindShapeList still reaches the older list further down the chain.
    draw(2.0, 1.5);
    ShapeListNode* const second = g_shapeLists[kWireConeKind];
    EXPECT_NE(second, node);
    EXPECT_EQ(second->next, node) << "a new size goes to the head of the chain";
    EXPECT_NE(second->list, node->list);
    const double wanted[2] = {2.0, 1.0};
    EXPECT_EQ(FindShapeList(kWireConeKind, wanted, 2), node->list);

    g_shapeLists[kWireConeKind] = saved;
}

TEST(WireCone, ParametersMatchOnlyExactly) {
    const double a[3] = {2.0, 1.0, 5.0};
    struct Row {
        double b[3];
        int count, same;
    };
    // Only the first count values are compared, and they must be exactly equal. With count 2,
    // {2,1,6} matches because its third value is ignored; with count 3 it does not. A difference
    // of 1e-12 also fails. A count of 0 compares nothing, so even {9,9,9} matches.
    const Row rows[] = {{{2.0, 1.0, 5.0}, 3, 1}, {{2.0, 1.0, 6.0}, 2, 1}, {{2.0, 1.0, 6.0}, 3, 0},
                        {{2.0 + 1e-12, 1.0, 5.0}, 3, 0}, {{9.0, 9.0, 9.0}, 0, 1}};
    for (const Row& row : rows)
        EXPECT_EQ(SameShapeParams(a, row.b, row.count), row.same) << row.b[0] << " " << row.b[2] << " over " << row.count;
}

}  // namespace
