#include "scenery/FaceMesh.h"

#include <GL/gl.h>

#include <cmath>

namespace {

// A closed, lumpy body on a latitude-longitude grid, filled row by row until
// it holds exactly `faces` triangles: a rock, a coral head, a petal cluster.
struct BodyShape {
    int faces;
    int columns;  // around
    float radius[3];
    float lumps;  // how far the surface bulges in and out
    int lobes;    // bulges around
};

// One row per FaceMeshKind, in the enum's order.
const BodyShape kShapes[] = {
    {901, 24, {0.20f, 0.08f, 0.30f}, 0.25f, 5},  // magnolia part 3: an open petal cup
    {840, 24, {0.18f, 0.10f, 0.26f}, 0.20f, 6},  // magnolia part 4: the inner petals
    {820, 20, {0.12f, 0.12f, 0.30f}, 0.10f, 3},  // magnolia part 5: the bud and stalk
    {1120, 28, {1.00f, 0.60f, 0.70f}, 0.15f, 4}, // prop 01: a flat stone
    {15419, 88, {0.60f, 1.00f, 0.60f}, 0.30f, 7},// prop 02: a branching coral head
    {318, 12, {1.00f, 1.00f, 0.40f}, 0.08f, 3},  // prop 04: a shell
};

constexpr float kPi = 3.14159265f;

FaceMesh Build(const BodyShape& shape) {
    FaceMesh mesh;
    const int columns = shape.columns;
    const int rows = (shape.faces + 2 * columns - 1) / (2 * columns);
    for (int r = 0; r <= rows; ++r) {
        const float v = float(r) / float(rows);
        const float polar = v * kPi;
        for (int c = 0; c <= columns; ++c) {
            const float u = float(c) / float(columns);
            const float around = u * 2.0f * kPi;
            const float bulge = 1.0f + shape.lumps * std::sin(shape.lobes * around) * std::sin(polar * 3.0f);
            const float n[3] = {std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
            for (int k = 0; k < 3; ++k) {
                mesh.positions.push_back(n[k] * shape.radius[k] * bulge);
                mesh.normals.push_back(n[k]);
            }
            mesh.texCoords.push_back(u);
            mesh.texCoords.push_back(v);
        }
    }
    auto corner = [&](int r, int c) { return static_cast<std::uint16_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::uint16_t quad[2][3] = {{corner(r, c), corner(r + 1, c), corner(r + 1, c + 1)},
                                              {corner(r, c), corner(r + 1, c + 1), corner(r, c + 1)}};
            for (const auto& triangle : quad) {
                if (mesh.FaceCount() == shape.faces) return mesh;
                // Positions, normals and texture coordinates share one grid here.
                for (int table = 0; table < 3; ++table)
                    mesh.faces.insert(mesh.faces.end(), triangle, triangle + 3);
            }
        }
    }
    return mesh;
}

}  // namespace

const FaceMesh& GetFaceMesh(FaceMeshKind kind) {
    static const std::vector<FaceMesh> meshes = [] {
        std::vector<FaceMesh> all;
        for (const BodyShape& shape : kShapes) all.push_back(Build(shape));
        return all;
    }();
    return meshes[static_cast<int>(kind)];
}

void EmitFaceMesh(const FaceMesh& mesh, float fx, float fy, float fz) {
    glBegin(GL_TRIANGLES);
    for (std::size_t f = 0; f < mesh.faces.size(); f += 9) {
        const std::uint16_t* face = &mesh.faces[f];
        for (int k = 0; k < 3; ++k) {
            const float* p = &mesh.positions[face[k] * 3];
            glNormal3fv(&mesh.normals[face[3 + k] * 3]);
            glTexCoord2fv(&mesh.texCoords[face[6 + k] * 2]);
            glVertex3f(p[0] * fx, p[1] * fy, p[2] * fz);
        }
    }
    glEnd();
}
