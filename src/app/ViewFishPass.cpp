#include <GL/gl.h>

#include "app/AquariumView.h"
#include "settings/Settings.h"
#include "feeding/FoodDropping.h"
#include "engine/Picking.h"
#include "engine/Species.h"
#include "scenery/WireCone.h"

namespace {

bool IsPointTool(int tool) { return tool == ID_FEED_FISH || tool == ID_TOOL_PICK || tool == ID_TOOL_MARK; }

bool IsFishTool(int tool) { return tool == ID_TOUCH_FISH || tool == ID_ZOOM_IN_FISH || tool == ID_ZOOM_OUT_FISH; }

}  // namespace

// Once per display per tick, with the camera set and texturing on: the
// species whose counts changed are re-populated, every fish is drawn (which
// moves it), fed and registered, close fish are kept apart, the food drops
// sink, food falls by itself, and the current tool's click is applied.
// A species whose model class does not exist yet has no fish here.
void CAquariumView::DrawFishPass() {
    for (int s = 0; s < kSpeciesTableSize; ++s) {
        if (!g_bFishCountChanged[s]) continue;
        g_bFishCountChanged[s] = false;
        SetSpeciesCount(s, g_nFishCount[s]);
    }

    // While species 0 has no fish, one fish of its class swims far behind
    // the camera, never seen, placed, fed or picked.
    if (m_arrFish[0].GetSize() == 0) {
        if (!m_arrOffscreenFish.Class()) m_arrOffscreenFish.SetClass(FindFishClass(GetSpecies(0).model));
        if (m_arrOffscreenFish.GetSize() != 1) m_arrOffscreenFish.SetSize(1);
        if (m_arrOffscreenFish.GetSize() == 1) {
            glPushMatrix();
            glBindTexture(GL_TEXTURE_2D, m_texFish[0]);
            glTranslatef(0.0f, 0.0f, 1000.0f);
            m_arrOffscreenFish.Draw(0, SpeciesDrawArgs(0, m_texCao));
            glPopMatrix();
        }
    }

    int registered = 0;
    for (int s = 0; s < kSpeciesTableSize; ++s) {
        CFishArray& fish = m_arrFish[s];
        const DrawArgs args = SpeciesDrawArgs(s, m_texCao);
        // The 25-kind classes may bind a texture of their own for a part, so
        // their skin is bound again before every fish.
        const bool bindPerFish = s >= 100;
        if (!bindPerFish) glBindTexture(GL_TEXTURE_2D, m_texFish[s]);
        for (int i = 0; i < fish.GetSize(); ++i) {
            glPushMatrix();
            glTranslatef(fish[i].m_fX, fish[i].m_fY, fish[i].m_fZ);
            if (bindPerFish) glBindTexture(GL_TEXTURE_2D, m_texFish[s]);
            fish.Draw(i, args);
            glPopMatrix();
            SeekFood(s, i);
            EatFood(s, i);
            const CFishBase& drawn = fish[i];
            OnFishDrawn(drawn.m_ptHead[0], drawn.m_ptHead[1], drawn.m_ptHead[2], s, i);
            RegisterFish(drawn.m_fX, drawn.m_fY, drawn.m_fZ, s, registered++);
        }
    }

    SeparateFish();

    DrawFoodDrops();

    if (IsPointTool(m_nToolMode)) {
        SweepPickBars(m_fPickColumns, m_fPickRows, m_fMinX, m_fMinY, m_pickSweep);
        if (m_bFeedClick || m_bPickClick || m_bMarkClick) {
            const float xw = PickWorldX();
            const float yw = PickWorldY();
            m_pickLatch.Offer(xw, yw, m_fMinX, m_fMaxX, m_fMinY, m_fMaxY);
        }
        if (m_bFeedClick && m_pickLatch.Complete()) {
            const PickLatch point = m_pickLatch;
            m_pickLatch.Clear();
            m_bFeedClick = false;
            DropClickedFood(m_food, point.x, point.y);
        }
        if (m_nToolMode == ID_TOOL_MARK && m_pickLatch.Complete()) {
            const PickLatch point = m_pickLatch;
            m_pickLatch.Clear();
            glPushMatrix();
            glTranslatef(point.x, point.y - 2, -70);
            glColor3f(0, 0, 0);
            DrawWireCone(2.0, 1.0);
            glColor4f(1, 1, 1, 0);
            glPopMatrix();
        }
    }

    if (IsFishTool(m_nToolMode) && m_bButtonDown) {
        PickFishLow();
        PickFishHigh();
        m_bButtonDown = false;
    }
}

void CAquariumView::SetSpeciesCount(int species, int count) {
    const TankBounds tank{m_fMinX, m_fMaxX, m_fMinY, m_fMaxY, m_fMinZ, m_fMaxZ};
    PopulateSpecies(m_arrFish[species], species, count, tank);
}

void CAquariumView::RegisterFish(float x, float y, float z, int species, int index) {
    if (index < 0 || index >= kFishSlotCount) return;
    m_fishSlots[index] = FishSlot{x, y, z, species, false};
}

void CAquariumView::SeparateFish() {
    int firstSlot[kSpeciesTableSize];
    int count = 0;
    for (int s = 0; s < kSpeciesTableSize; ++s) {
        firstSlot[s] = count;
        count += m_arrFish[s].GetSize();
    }
    if (count == 0) return;
    if (count > kFishSlotCount) count = kFishSlotCount;
    for (const SeparationTurn& turn : m_separation.FindTurns(m_fishSlots, count)) {
        const int species = m_fishSlots[turn.slot].species;
        m_arrFish[species][turn.slot - firstSlot[species]].TurnPitch(1.0f, turn.up, 5);
    }
}

// Each active drop sinks a step as it is drawn; then food may fall by itself.
void CAquariumView::DrawFoodDrops() {
    for (CFishFood& drop : m_food) {
        if (!drop.IsActive()) continue;
        glPushMatrix();
        drop.Draw();
        glPopMatrix();
    }
    AutoFeed();
}

void CAquariumView::AutoFeed() { ::AutoFeed(m_food, m_nAutoFeedTick); }

void CAquariumView::ReleaseFishEngine() {
    for (CFishFood& drop : m_food) drop.ReleaseList();
}
