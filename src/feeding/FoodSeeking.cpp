#include "app/AquariumView.h"

// TODO: fish steering toward food and eating it arrive with the feeding
// behaviour; until then no fish takes notice of the food.
void CAquariumView::SeekFood(int, int) {}

void CAquariumView::EatFood(int, int) {}
