#pragma once

// Scene tuning values the view keeps but never consults: built with the view
// and destroyed with it.
class CSceneParams {
public:
    virtual ~CSceneParams() = default;

    float m_fWidth = 50, m_fDepth = 50;
    float m_fReserved[2] = {};
    float m_fScale[3] = {1, 1, 1};
    float m_fTint[3] = {0.19f, 0.25f, 0.7f};
    float m_fDrift[2] = {0.01f, 0.01f};
};
