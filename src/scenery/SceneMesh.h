#pragma once

#include <GL/gl.h>

// A boulder built at start-up into a display list that no frame calls, with
// a table of 22 light probes around the tank that nothing reads.
class CSceneMesh {
public:
    static constexpr int kEntries = 22;
    static constexpr int kTriangles = 2456;

    struct Entry {
        float pos[3];
        float step;
        bool enabled;
        float colour[3][3];  // the first equal to the third
    };

    CSceneMesh() = default;
    CSceneMesh(const CSceneMesh&) = delete;
    CSceneMesh& operator=(const CSceneMesh&) = delete;
    virtual ~CSceneMesh() = default;

    // Compiles the list and fills the table; main context current.
    void Init();
    GLuint BuildList() const;

    GLuint m_nList = 0;
    int m_nSize[3] = {10, 10, 10};
    float m_fRoll = 0.0f;
    float m_fScale = 0.5f;
    bool m_bEnabled = true;
    Entry m_entries[kEntries] = {};
};
