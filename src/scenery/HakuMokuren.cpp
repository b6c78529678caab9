/*
 * Compiles the magnolia into display lists in two ways: CPlantHakuMokurenParts turns three shared
 * FaceMesh bodies into lists at fixed scale factors, and CPlantHakuMokuren compiles four
 * arrangements of 45 generated pieces. Tables builds the positions of every piece once, on first
 * use, along with one set of normals and texture coordinates that all pieces share. DrawPiece
 * takes one piece's slice of those positions and sends it as quad strips. Each BuildList call
 * opens a new list, scales it and draws the pieces with its own colours and offsets.
 */
#include "scenery/HakuMokuren.h"

#include <cmath>
#include <vector>

#include "scenery/FaceMesh.h"

namespace {

// Returns a new display list holding the mesh with all three axes multiplied by factor.
GLuint CompileMesh(FaceMeshKind kind, float factor) {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    EmitFaceMesh(GetFaceMesh(kind), factor, factor, factor);
    glEndList();
    return list;
}

// A piece is a petal of 8 x 19 vertices and a sepal of 3 x 9 behind it.
constexpr int kPetalColumns = 8, kPetalRows = 19;
constexpr int kSepalColumns = 3, kSepalRows = 9;
constexpr int kPetalVertices = kPetalColumns * kPetalRows;
// 152 petal vertices plus 27 sepal vertices make 179 per piece, and the sepal's vertices start at
// index 152 within a piece.
constexpr int kPieceVertices = kPetalVertices + kSepalColumns * kSepalRows;
constexpr float kPi = 3.14159265f;

// Positions hold every piece in turn (45 x 179 x 3 floats). Normals and texture coordinates are
// filled only for piece 0 and are reused by every piece, because all pieces have the same grid
// layout.
struct PieceTables {
    std::vector<float> positions;  // per piece, kPieceVertices x 3
    std::vector<float> normals;    // shared, kPieceVertices x 3
    std::vector<float> texCoords;  // shared, kPieceVertices x 2
};

// Where a vertex of piece k lies: the petals wind up around the centre,
// each turned by the golden angle and a little higher and more open.
void PiecePoint(int k, float u, float v, float width, float length, float out[3]) {
    const float turn = k * 2.3999632f;
    // Tilt from the y axis in radians: 0.3 for piece 0, rising to about 0.887 for piece 44 (0.3 +
    // 0.6 * 44 / 45).
    const float open = 0.3f + 0.6f * k / float(CPlantHakuMokuren::kPieces);
    // The width factor is sin(0.1 pi), about 0.31, at the base. It peaks at v of about 0.44 and
    // falls to 0 at v = 1, so the tip closes to a point. Subtracting 0.5 from u centres the blade
    // on its midline.
    const float across = (u - 0.5f) * width * std::sin(kPi * (0.1f + 0.9f * v));
    const float along = v * length;
    // The length along the tilted direction splits into a horizontal and a vertical part. The
    // 0.0004 * k lift stacks each piece slightly above the one before it.
    const float radial = along * std::sin(open), up = along * std::cos(open) + 0.0004f * k;
    // Rotates the (radial, across) pair about y by turn.
    out[0] = radial * std::cos(turn) - across * std::sin(turn);
    out[1] = up;
    out[2] = radial * std::sin(turn) + across * std::cos(turn);
}

const PieceTables& Tables() {
    static const PieceTables tables = [] {
        PieceTables t;
        auto grid = [&](int columns, int rows, float width, float length, int k) {
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    float p[3];
                    // Columns are at least 3 and rows at least 9, so the divisors are never zero,
                    // and u and v both run from 0 to 1 inclusive.
                    PiecePoint(k, float(c) / (columns - 1), float(r) / (rows - 1), width, length, p);
                    t.positions.insert(t.positions.end(), p, p + 3);
                    // Pieces after 0 add only positions, so vertex i of any piece uses entry i of
                    // the shared tables.
                    if (k > 0) continue;
                    const float n[3] = {0.0f, 1.0f, 0.0f};
                    t.normals.insert(t.normals.end(), n, n + 3);
                    t.texCoords.push_back(float(c) / (columns - 1));
                    t.texCoords.push_back(float(r) / (rows - 1));
                }
        };
        // Each piece writes its petal grid and then its sepal grid. Piece k therefore starts at
        // float k * 179 * 3, and its sepal starts at vertex 152 within it, which is what DrawPiece
        // relies on.
        for (int k = 0; k < CPlantHakuMokuren::kPieces; ++k) {
            grid(kPetalColumns, kPetalRows, 0.025f, 0.06f, k);
            grid(kSepalColumns, kSepalRows, 0.012f, 0.02f, k);
        }
        return t;
    }();
    return tables;
}

// Strip `strip` of a grid that starts at `first`: columns strip and strip + 1.
struct StripIndices {
    // first is the grid's first vertex index within a piece; columns and rows give its row-major
    // layout.
    int first, columns, rows;
};

}  // namespace

void CPlantHakuMokurenParts::Build(float, float, float, float, float, float) {
    CompilePart3();
    CompilePart4();
    CompilePart5();
}

void CPlantHakuMokurenParts::CompilePart3() { m_nPartLists[0] = CompileMesh(FaceMeshKind::MagnoliaPart3, 50.0f); }
void CPlantHakuMokurenParts::CompilePart4() { m_nPartLists[1] = CompileMesh(FaceMeshKind::MagnoliaPart4, 50.0f); }
void CPlantHakuMokurenParts::CompilePart5() { m_nPartLists[2] = CompileMesh(FaceMeshKind::MagnoliaPart5, 40.0f); }

// Fills m_nLists[0..3] in order with the four arrangements.
void CPlantHakuMokuren::Build() {
    m_nLists[0] = BuildList1();
    m_nLists[1] = BuildList2();
    m_nLists[2] = BuildList3();
    m_nLists[3] = BuildList4();
}

void CPlantHakuMokuren::DrawPiece(int k) const {
    const PieceTables& t = Tables();
    // k must lie in 0..44, because the slice is found by k * 179 * 3 with no check.
    const float* positions = &t.positions[static_cast<std::size_t>(k) * kPieceVertices * 3];
    // The positions are multiplied by m_nScale (200 by default) on top of any scaling the list
    // applies.
    const float scale = static_cast<float>(m_nScale);
    auto vertex = [&](int index) {
        glNormal3fv(&t.normals[index * 3]);
        glTexCoord2fv(&t.texCoords[index * 2]);
        const float* p = &positions[index * 3];
        glVertex3f(p[0] * scale, p[1] * scale, p[2] * scale);
    };
    auto strips = [&](const StripIndices& grid) {
        // Each strip joins one pair of adjacent columns, giving 7 strips for the petal and 2 for
        // the sepal.
        for (int s = 0; s + 1 < grid.columns; ++s) {
            glBegin(GL_QUAD_STRIP);
            for (int r = 0; r < grid.rows; ++r) {
                // This row-major index matches the order Tables fills in. For example, petal strip
                // 0 at rung 1 sends vertices 8 and 9.
                vertex(grid.first + r * grid.columns + s);
                vertex(grid.first + r * grid.columns + s + 1);
            }
            glEnd();
        }
    };
    strips({0, kPetalColumns, kPetalRows});
    strips({kPetalVertices, kSepalColumns, kSepalRows});
}

GLuint CPlantHakuMokuren::BuildList1() {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // The scale lies outside the per-piece push and pop, so it covers every piece and stays on the
    // current matrix after the list has run.
    glScalef(0.5f, 0.5f, 0.5f);
    for (int k = 0; k < kPieces; ++k) {
        glPushMatrix();
        // Colours grow with k, from (50, 50, 50) for piece 0 to (226, 182, 138) for piece 44.
        glColor3ub(GLubyte(4 * k + 50), GLubyte(3 * k + 50), GLubyte(2 * k + 50));
        // These offsets are inside the push, so they move only this piece. They are given in the
        // half-scaled space, so -5 here is -2.5 in the caller's units.
        if (k < 10) glTranslatef(0, 0, -5);
        if (k > 30) glTranslatef(0, 0, 3);
        DrawPiece(k);
        glPopMatrix();
    }
    glEndList();
    return list;
}

GLuint CPlantHakuMokuren::BuildList2() {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glScalef(0.5f, 0.5f, 0.5f);
    // Draws pieces 1, 4, ..., 43, which is 15 pieces. Piece 43 gets the brightest colour, (129,
    // 172, 129).
    for (int k = 1; k < kPieces; k += 3) {
        glPushMatrix();
        glColor3ub(GLubyte(3 * k), GLubyte(4 * k), GLubyte(3 * k));
        DrawPiece(k);
        glPopMatrix();
    }
    glEndList();
    return list;
}

GLuint CPlantHakuMokuren::BuildList3() {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glScalef(0.5f, 0.5f, 0.5f);
    for (int k = 0; k < kPieces; ++k) {
        glPushMatrix();
        glColor3ub(GLubyte(4 * k + 50), GLubyte(3 * k + 50), GLubyte(2 * k + 50));
        // Pieces 0, 3, ..., 42 are pushed back by 12.
        if (k % 3 == 0) glTranslatef(0, 0, -12);
        DrawPiece(k);
        glPopMatrix();
    }
    glEndList();
    return list;
}

GLuint CPlantHakuMokuren::BuildList4() {
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    // This list is scaled 0.6 in y and z but 0.5 in x.
    glScalef(0.5f, 0.6f, 0.6f);
    for (int k = 0; k < kPieces; ++k) {
        glPushMatrix();
        // Colours fade with k, from (200, 200, 180) for piece 0 to (68, 24, 92) for piece 44.
        glColor3ub(GLubyte(200 - 3 * k), GLubyte(200 - 4 * k), GLubyte(180 - 2 * k));
        DrawPiece(k);
        glPopMatrix();
    }
    glEndList();
    return list;
}
