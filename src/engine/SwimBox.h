#pragma once

// The tank's swimming room as the scene set-up records it once; the fish
// keep their own bounds, so nothing reads it back.
class CSwimBox {
public:
    virtual ~CSwimBox() = default;

    // Stores the bounds, the top raised by 10 and the bottom by 5; the first
    // argument is not used.
    bool SetBox(int, float xmin, float xmax, float top, float bottom, float z1, float z2) {
        m_fMinX = xmin;
        m_fMaxX = xmax;
        m_fTop = top + 10;
        m_fBottom = bottom + 5;
        m_fZ1 = z1;
        m_fZ2 = z2;
        return true;
    }

    float m_fMinX = 0, m_fMaxX = 0, m_fTop = 0, m_fBottom = 0, m_fZ1 = 0, m_fZ2 = 0;
};
