/*
 * Turns the mouse position into world coordinates along the pick bars, and applies the Touch or
 * Zoom tool to the first fish under the cursor. Species 0..99 and 100..149 are searched by
 * separate calls; the fish pass runs both while the button is down, so one fish in each range can
 * be hit.
 */
#include "app/AquariumView.h"
#include "engine/Picking.h"

namespace {

// The Touch and Zoom tools on the fish that was picked, through its class's
// own ranges.
void ApplyFishTool(CFishBase& fish, int tool) {
    switch (tool) {
    case ID_TOUCH_FISH:
        // Touch turns a fish only while it is in the depth band, but always eases its speed toward
        // 2 in steps of 0.5.
        if (fish.InDepthBand()) fish.TurnYaw(0.0f, true, 4);
        fish.EaseSpeed(0.5f, 2.0f);
        break;
    case ID_ZOOM_IN_FISH:
        fish.ChangeSize(1.0f, true);
        break;
    case ID_ZOOM_OUT_FISH:
        fish.ChangeSize(1.0f, false);
        break;
    default:
        break;
    }
}

}  // namespace

float CAquariumView::PickWorldX() {
    return PickBar(m_fPickColumns, kPickColumnCount, 0, m_nMouseX, m_nMouseY, kColumnBarProxy);
}

float CAquariumView::PickWorldY() {
    return PickBar(m_fPickRows, kPickRowCount, 1, m_nMouseX, m_nMouseY, kRowBarProxy);
}

void CAquariumView::PickFishLow() {
    int species = 0, index = 0;
    if (PickFirstFish(m_arrFish, 0, 99, m_nMouseX, m_nMouseY, species, index))
        ApplyFishTool(m_arrFish[species][index], m_nToolMode);
}

void CAquariumView::PickFishHigh() {
    int species = 0, index = 0;
    if (PickFirstFish(m_arrFish, 100, 149, m_nMouseX, m_nMouseY, species, index))
        ApplyFishTool(m_arrFish[species][index], m_nToolMode);
}
