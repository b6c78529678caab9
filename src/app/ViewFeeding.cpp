#include "app/AquariumView.h"
#include "feeding/FeedingConstants.h"
#include "feeding/FishFeeding.h"

// The fish pass hands each fish here right after its Draw; species outside
// the table have no array to look into.

void CAquariumView::SeekFood(int species, int index) {
    if (!FeedingFor(species)) return;
    ::SeekFood(m_arrFish[species][index], species, index, m_food);
}

void CAquariumView::EatFood(int species, int index) {
    if (!FeedingFor(species)) return;
    ::EatFood(m_arrFish[species][index], species, m_food);
}
