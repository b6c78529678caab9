#pragma once

#include <GL/gl.h>

// The magnolia, compiled into display lists at start-up that nothing draws:
// once in three mesh parts, once as four arrangements of its 45 pieces.

class CPlantHakuMokurenParts {
public:
    CPlantHakuMokurenParts() = default;
    CPlantHakuMokurenParts(const CPlantHakuMokurenParts&) = delete;
    CPlantHakuMokurenParts& operator=(const CPlantHakuMokurenParts&) = delete;
    virtual ~CPlantHakuMokurenParts() = default;

    // Compiles parts 3, 4 and 5 into their lists. The bounds are not used.
    void Build(float minX, float maxX, float maxY, float minY, float minZ, float maxZ);
    void CompilePart3();
    void CompilePart4();
    void CompilePart5();

    GLuint m_nPartLists[3] = {};  // parts 3, 4, 5
};

class CPlantHakuMokuren {
public:
    static constexpr int kPieces = 45;

    CPlantHakuMokuren() = default;
    CPlantHakuMokuren(const CPlantHakuMokuren&) = delete;
    CPlantHakuMokuren& operator=(const CPlantHakuMokuren&) = delete;
    virtual ~CPlantHakuMokuren() = default;

    void Build();
    GLuint BuildList1();
    GLuint BuildList2();
    GLuint BuildList3();
    GLuint BuildList4();
    // Piece k (0..44): seven strips of 19 rungs and two of 9.
    void DrawPiece(int k) const;

    int m_nScale = 200;
    GLuint m_nLists[4] = {};
};
