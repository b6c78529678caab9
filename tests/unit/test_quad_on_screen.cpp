// Where the background quad lands on the screen: the texel scale that decides
// whether its picture is only ever magnified, and whether it fills the view.
#include <gtest/gtest.h>

#include <string>

#include "app/QuadOnScreen.h"

namespace {

// A camera at the origin looking down -z; the frustum spans -1..1 at the near
// plane 1 (so -d..d at distance d) onto a 200 x 200 viewport.
ScreenTransform Camera() {
    ScreenTransform t{};
    for (int k : {0, 5, 10, 15}) t.modelview[k] = 1;
    const double n = 1, f = 100;
    t.projection[0] = 1;
    t.projection[5] = 1;
    t.projection[10] = -(f + n) / (f - n);
    t.projection[11] = -1;
    t.projection[14] = -2 * f * n / (f - n);
    t.viewport[2] = 200;
    t.viewport[3] = 200;
    return t;
}

// An upright rectangle x0..x1, y0..y1 at depth z, its picture 100 x 100.
TexturedQuad Rect(float x0, float x1, float y0, float y1, float z) {
    return {{{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}, 100, 100};
}

TEST(QuadOnScreen, ScaleAndCoverOfUprightQuads) {
    struct Row {
        const char* name;
        TexturedQuad quad;
        bool inFront, covers, withinDepth;
        double texelsPerPixel;
    };
    const Row rows[] = {
        // At distance 2 the view spans -2..2: 4 units are 200 pixels.
        {"exactly the view: no margin", Rect(-2, 2, -2, 2, -2), true, false, true, 0.5},
        {"twice the view", Rect(-4, 4, -4, 4, -2), true, true, true, 0.25},
        {"the view and 2 pixels more", Rect(-2.041f, 2.041f, -2.041f, 2.041f, -2), true, true, true, 0.49},
        {"one side short", Rect(-4, 1.9f, -4, 4, -2), true, false, true, 100 / (5.9 * 50)},
        {"shifted off", Rect(3, 7, -2, 2, -2), true, false, true, 0.5},
        {"small and far: minified", Rect(-0.5f, 0.5f, -0.5f, 0.5f, -10), true, false, true, 100.0 / 10},
        {"behind the eye", Rect(-4, 4, -4, 4, 2), false, false, false, 0},
        // Covering the view yet clipped away by depth.
        {"past the far plane", Rect(-400, 400, -400, 400, -150), true, true, false, 100 / (800 / 1.5)},
        {"nearer than the near plane", Rect(-4, 4, -4, 4, -0.5f), true, true, false, 100.0 / 1600},
    };
    for (const Row& row : rows) {
        const QuadOnScreen q = MeasureQuad(row.quad, Camera());
        EXPECT_EQ(q.inFront, row.inFront) << row.name;
        EXPECT_EQ(q.coversViewport, row.covers) << row.name;
        EXPECT_EQ(q.withinDepthRange, row.withinDepth) << row.name;
        EXPECT_NEAR(q.maxTexelsPerPixel, row.texelsPerPixel, row.texelsPerPixel * 0.01 + 1e-9) << row.name;
    }
}

TEST(QuadOnScreen, SlantedQuadTakesItsFarthestScale) {
    // Near edge at distance 2, far edge at distance 4. Along the far edge the
    // 8 units of width span 200 pixels (0.5 texels a pixel), and the height
    // is foreshortened there on top of that.
    const TexturedQuad slanted{{{-4, -4, -2}, {4, -4, -2}, {4, 4, -4}, {-4, 4, -4}}, 100, 100};
    const QuadOnScreen q = MeasureQuad(slanted, Camera());
    ASSERT_TRUE(q.inFront);
    EXPECT_GT(q.maxTexelsPerPixel, 0.5);
    EXPECT_LT(q.maxTexelsPerPixel, 2.0);
}

TEST(QuadOnScreen, ViewportOffsetAndPictureSizeCount) {
    ScreenTransform wide = Camera();
    wide.viewport[0] = 50;
    wide.viewport[2] = 400;  // the same view stretched over 400 pixels
    TexturedQuad quad = Rect(-4, 4, -4, 4, -2);
    quad.texWidth = 1000;
    const QuadOnScreen q = MeasureQuad(quad, wide);
    EXPECT_TRUE(q.coversViewport);
    EXPECT_NEAR(q.maxTexelsPerPixel, 1000.0 / 800, 0.01);
}

}  // namespace
