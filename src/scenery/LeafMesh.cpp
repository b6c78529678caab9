#include "scenery/LeafMesh.h"

#include <cmath>

namespace {

// The outline of one leaf: its grid, its length along +y, its width at the
// widest, how far the tip curls back in z and how much the blade cups.
struct LeafShape {
    int strips, rungs;
    float length, width, curl, cup;
};

// One row per LeafKind, in the enum's order.
const LeafShape kShapes[] = {
    {3, 13, 1.00f, 0.10f, 0.30f, 0.02f},  // Syaga: a long, narrow, arching blade
    {1, 14, 0.60f, 0.30f, 0.12f, 0.05f},  // Katakuri: a broad spotted leaf
    {3, 14, 1.00f, 0.22f, 0.20f, 0.04f},  // TeteTete: a tall leaf that waves
    {2, 12, 0.45f, 0.50f, 0.08f, 0.10f},  // Tuwabuki: a round leaf on its stalk
    {3, 8, 0.50f, 0.12f, 0.10f, 0.02f},   // KikuM: a chrysanthemum petal
    {1, 13, 1.00f, 0.03f, 0.05f, 0.00f},  // KikuM: the stem under the petals
    {1, 10, 0.95f, 0.40f, 0.15f, 0.06f},  // Ajisai: a toothed leaf
    {7, 4, 0.08f, 1.00f, 0.00f, 0.03f},   // Hasu: the floating pad's spokes
    {1, 9, 1.00f, 0.04f, 0.04f, 0.00f},   // Hasu: the stalk
};

constexpr float kPi = 3.14159265f;

LeafMesh Build(const LeafShape& shape) {
    LeafMesh mesh{shape.strips, shape.rungs, {}};
    const int columns = shape.strips + 1;
    for (int k = 0; k < shape.rungs; ++k) {
        const float v = float(k) / float(shape.rungs - 1);
        // Narrow at the base, widest a little below the middle, a point at the tip.
        const float halfWidth = 0.5f * shape.width * std::sin(kPi * (0.08f + 0.92f * v));
        for (int c = 0; c < columns; ++c) {
            const float u = float(c) / float(shape.strips) - 0.5f;
            LeafVertex vertex{};
            vertex.pos[0] = 2.0f * u * halfWidth;
            vertex.pos[1] = shape.length * v;
            vertex.pos[2] = shape.curl * v * v + shape.cup * u * u * 4.0f;
            const float slope = 2.0f * shape.curl * v / shape.length;
            const float n = 1.0f / std::sqrt(1.0f + slope * slope);
            vertex.normal[0] = 0.0f;
            vertex.normal[1] = -slope * n;
            vertex.normal[2] = n;
            vertex.tex[0] = u + 0.5f;
            vertex.tex[1] = v;
            mesh.vertices.push_back(vertex);
        }
    }
    return mesh;
}

}  // namespace

const LeafMesh& GetLeafMesh(LeafKind kind) {
    static const std::vector<LeafMesh> meshes = [] {
        std::vector<LeafMesh> all;
        for (const LeafShape& shape : kShapes) all.push_back(Build(shape));
        return all;
    }();
    return meshes[static_cast<int>(kind)];
}
