/*
 * Sets the view's screen size and fixed tank bounds, then loads the profile settings. Population
 * later reads these bounds to place fish.
 */
#include "app/AquariumView.h"
#include "settings/Settings.h"
#include "platform/Monitors.h"
#include "platform/TempDir.h"

void CAquariumView::InitSettings() {
    InitScreenAndBounds();
    LoadSettings();
}

void CAquariumView::InitScreenAndBounds() {
    plat::PrimaryScreenSize(&m_nScreenWidth, &m_nScreenHeight);
    m_fMinX = -85;
    m_fMaxX = 85;
    m_fMaxY = 30;
    m_fMinY = -22;
    m_fMinZ = -50;
    m_fMaxZ = 0;
}

void CAquariumView::LoadSettings() { ::LoadSettings(SettingsPath()); }
