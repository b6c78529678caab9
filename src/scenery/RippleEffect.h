#pragma once

// The screen-space water ripple of the Ripple tool.
// TODO: the ripple grid and its waves arrive with the scenery effects.
class CRippleEffect {
public:
    virtual ~CRippleEffect() = default;
    bool Init(int width, int height);
    void AddRipple(int x, int y);

    int m_nWidth = 0, m_nHeight = 0;
};
