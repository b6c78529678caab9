/*
 * Copies six light-colour globals when it is constructed and writes them back when it is
 * destroyed. A test that keeps one on the stack therefore leaves those settings as it found them,
 * however the test exits. Copying is deleted so that the restore happens only once.
 */
#pragma once

// Keeps the light-colour settings a test changes, and puts them back.
#include "settings/Settings.h"

class SavedLightSettings {
public:
    SavedLightSettings()
        : m_fixed(g_bFrontFixed), m_colour(g_crFrontColor), m_auto(g_bFrontAutoGradient), m_type(g_nGradientType),
          m_lock(g_bLockFrontColor), m_rot(g_fLockFrontRot) {}
    ~SavedLightSettings() {
        g_bFrontFixed = m_fixed;
        g_crFrontColor = m_colour;
        g_bFrontAutoGradient = m_auto;
        g_nGradientType = m_type;
        g_bLockFrontColor = m_lock;
        g_fLockFrontRot = m_rot;
    }
    SavedLightSettings(const SavedLightSettings&) = delete;
    SavedLightSettings& operator=(const SavedLightSettings&) = delete;

private:
    int m_fixed, m_colour, m_auto, m_type, m_lock;
    float m_rot;
};
