#pragma once

#include <vector>

// A leaf as side-by-side quad strips: strip s joins columns s and s + 1 of a
// grid of (strips + 1) x rungs vertices, two vertices a rung. Positions are of
// unit size; the plants scale them by their leaf scale.
struct LeafVertex {
    float pos[3];
    float normal[3];
    float tex[2];
};

struct LeafMesh {
    int strips;
    int rungs;
    std::vector<LeafVertex> vertices;  // [rung * (strips + 1) + column]

    const LeafVertex& At(int column, int rung) const { return vertices[rung * (strips + 1) + column]; }
};

// The plants' leaf meshes.
enum class LeafKind {
    SyagaBlade,     // 3 strips, 13 rungs
    KatakuriLeaf,   // 1 strip, 14 rungs
    TeteTeteLeaf,   // 3 strips, 14 rungs
    TuwabukiLeaf,   // 2 strips, 12 rungs
    KikuMPetal,     // 3 strips, 8 rungs
    KikuMStem,      // 1 strip, 13 rungs
    AjisaiLeaf,     // 1 strip, 10 rungs
    HasuPad,        // 7 strips, 4 rungs
    HasuStem,       // 1 strip, 9 rungs
};

const LeafMesh& GetLeafMesh(LeafKind kind);
