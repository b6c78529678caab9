/*
 * Builds a lumpy boulder mesh once, compiles it into a display list scaled by the object's size,
 * and seeds a fixed set of probe entries whose steps chain off earlier entries. Boulder's static
 * local is built on its first call and reused after that. Each point's index addresses its vertex,
 * its normal and its texture entry alike, so a triangle repeats one index three times per corner.
 * Init fills the entries in index order, which the chained steps rely on.
 */
#include "scenery/SceneMesh.h"

#include <cmath>
#include <vector>

namespace {

// The boulder: a squashed sphere of 24 slices by 52 stacks (2,448 triangles)
// on a flat octagonal foot of 8 more, as vertex, normal and texture tables
// with three indices of each per triangle.
constexpr int kSlices = 24;
constexpr int kStacks = 52;

struct Mesh {
    std::vector<float> vertices, normals, texCoords;  // 3, 3 and 2 per entry
    std::vector<int> triangles;                        // 9 per triangle: v, n, t
};

// The normal is the point's direction from the origin, or (0, 0, 1) for a point at the origin; the
// returned index is shared by all three tables.
int AddPoint(Mesh& m, float x, float y, float z, float s, float t) {
    const float len = std::sqrt(x * x + y * y + z * z);
    m.vertices.insert(m.vertices.end(), {x, y, z});
    m.normals.insert(m.normals.end(), {len > 0 ? x / len : 0, len > 0 ? y / len : 0, len > 0 ? z / len : 1});
    m.texCoords.insert(m.texCoords.end(), {s, t});
    return static_cast<int>(m.vertices.size() / 3) - 1;
}

void AddTriangle(Mesh& m, int a, int b, int c) {
    for (int i : {a, b, c}) m.triangles.insert(m.triangles.end(), {i, i, i});
}

const Mesh& Boulder() {
    static const Mesh mesh = [] {
        Mesh m;
        const float pi = 3.14159265f;
        const int top = AddPoint(m, 0, 0, 0.8f, 0.5f, 1);
        std::vector<int> ring(kSlices * (kStacks - 1));
        for (int k = 1; k < kStacks; ++k) {
            // phi runs from pi/52 to 51pi/52; the separate top and bottom points cover the poles.
            const float phi = pi * k / kStacks;
            for (int i = 0; i < kSlices; ++i) {
                const float theta = 2 * pi * i / kSlices;
                // A lumpy, flattened stone.
                const float r = 1.0f + 0.08f * std::sin(3 * theta + k * 0.4f) * std::sin(phi);
                ring[(k - 1) * kSlices + i] =
                    AddPoint(m, r * std::sin(phi) * std::cos(theta), r * 0.8f * std::sin(phi) * std::sin(theta),
                             0.8f * std::cos(phi), float(i) / kSlices, 1 - float(k) / kStacks);
            }
        }
        const int bottom = AddPoint(m, 0, 0, -0.8f, 0.5f, 0);
        // The modulo wraps slice 24 back to 0, which closes the seam.
        auto at = [&](int k, int i) { return ring[(k - 1) * kSlices + (i % kSlices)]; };
        for (int i = 0; i < kSlices; ++i) AddTriangle(m, top, at(1, i), at(1, i + 1));
        // The 50 bands between the 51 rings each give 24 * 2 triangles, 2,400 in all.
        for (int k = 1; k < kStacks - 1; ++k)
            for (int i = 0; i < kSlices; ++i) {
                AddTriangle(m, at(k, i), at(k + 1, i), at(k + 1, i + 1));
                AddTriangle(m, at(k, i), at(k + 1, i + 1), at(k, i + 1));
            }
        for (int i = 0; i < kSlices; ++i) AddTriangle(m, at(kStacks - 1, i + 1), at(kStacks - 1, i), bottom);
        // The foot it rests on.
        const int centre = AddPoint(m, 0, 0, -0.85f, 0.5f, 0.5f);
        std::vector<int> foot;
        for (int i = 0; i < 8; ++i)
            foot.push_back(AddPoint(m, 0.6f * std::cos(2 * pi * i / 8), 0.5f * std::sin(2 * pi * i / 8), -0.78f,
                                    0.5f + 0.5f * std::cos(2 * pi * i / 8), 0.5f + 0.5f * std::sin(2 * pi * i / 8)));
        // The foot fans out from a centre at z = -0.85, just below its rim at z = -0.78.
        for (int i = 0; i < 8; ++i) AddTriangle(m, centre, foot[(i + 1) % 8], foot[i]);
        return m;
    }();
    return mesh;
}

// The probes: positions around the tank; each step is a constant over the
// reach of an earlier probe (its y minus its z, over its own step).
struct ProbeSeed {
    float pos[3];
    float constant;
    int from;  // the earlier probe whose reach divides the constant
};
constexpr ProbeSeed kProbes[CSceneMesh::kEntries] = {
    {{-10, -10, -80}, 25, -1}, {{-5, -5, -30}, 20, 0},  {{-5, -5, -70}, 12.5f, 1},
    {{10, -10, -80}, 65, 0},   {{5, -5, -30}, 58, 3},   {{5, -5, -70}, 40, 4},
    {{-20, 0, -60}, 25, 2},    {{20, 0, -60}, 25, 5},   {{0, 10, -50}, 20, 6},
    {{-30, 5, -40}, 12.5f, 7}, {{30, 5, -40}, 12.5f, 8}, {{0, -15, -90}, 65, 9},
    {{-40, -5, -85}, 58, 10},  {{40, -5, -85}, 58, 11}, {{-15, 15, -35}, 40, 12},
    {{15, 15, -35}, 40, 13},   {{-60, 0, -70}, 25, 14}, {{60, 0, -70}, 25, 15},
    {{0, 20, -75}, 20, 16},    {{-25, -20, -55}, 65, 17}, {{25, -20, -55}, 65, 18},
    {{0, 0, -100}, 12.5f, 19},
};

}  // namespace

GLuint CSceneMesh::BuildList() const {
    const Mesh& m = Boulder();
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    // Each triangle takes 9 entries, v, n and t for each of its three corners.
    for (size_t k = 0; k < m.triangles.size(); k += 9)
        for (int corner = 0; corner < 3; ++corner) {
            const int v = m.triangles[k + corner * 3], n = m.triangles[k + corner * 3 + 1],
                      t = m.triangles[k + corner * 3 + 2];
            glNormal3fv(&m.normals[n * 3]);
            glTexCoord2fv(&m.texCoords[t * 2]);
            // Halved, so m_nSize is the full width of a sphere of radius 1.
            glVertex3f(m.vertices[v * 3] * m_nSize[0] * 0.5f, m.vertices[v * 3 + 1] * m_nSize[1] * 0.5f,
                       m.vertices[v * 3 + 2] * m_nSize[2] * 0.5f);
        }
    glEnd();
    glEndList();
    return list;
}

void CSceneMesh::Init() {
    m_nList = BuildList();
    for (int k = 0; k < kEntries; ++k) {
        Entry& e = m_entries[k];
        const ProbeSeed& seed = kProbes[k];
        for (int a = 0; a < 3; ++a) e.pos[a] = seed.pos[a];
        if (seed.from < 0) {
            // The first probe has no earlier one to divide by: its step is 25 / 100 = 0.25.
            e.step = seed.constant / 100.0f;
        } else {
            const Entry& earlier = m_entries[seed.from];
            // Every from is below its own index, so the earlier entry is already filled; entry 1
            // gets reach (-10 + 80) / 0.25 = 280 and step 20 / 280, about 0.0714.
            const float reach = (earlier.pos[1] - earlier.pos[2]) / earlier.step;
            e.step = seed.constant / reach;
        }
        e.enabled = true;
        // Entry 0 gets shade 0.4 and colour (0.08, 0.2, 0.4); its second colour is (0.96, 0.9,
        // 0.8).
        const float shade = 0.4f + 0.6f * float(k) / kEntries;
        const float colour[3] = {0.2f * shade, 0.5f * shade, shade};
        for (int a = 0; a < 3; ++a) {
            e.colour[0][a] = colour[a];
            e.colour[1][a] = 1.0f - 0.5f * colour[a];
            e.colour[2][a] = colour[a];
        }
    }
}
