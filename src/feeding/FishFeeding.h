#pragma once

#include "feeding/FoodDropping.h"

class CFishBase;
class CFishFood;

// Food seeking and eating of one fish, run by the fish pass right after the
// fish's Draw has moved it and refreshed its head point. Both act on the
// fish only through its own class's operations (SetFeeding, EaseSpeed,
// TurnPitch, TurnYaw, ChangeSize), so each class's speed limits and size
// steps hold. A species outside 0..149 does nothing.

// Clears the feeding flag, then, for every active drop whose first present
// pellet lies strictly within 20 of the head point in x and y (z aside):
// sets the flag, eases the speed towards the species' chase speed and turns
// the target pitch or yaw towards the fish's steering pellet, number
// index % 3, so a species' fish spread over a drop's three pellets. Within
// 3 of that first pellet the fish slows down by a step.
void SeekFood(CFishBase& fish, int species, int index, const CFishFood food[kFoodDropCount]);

// Every pellet of every active drop inside the species' reach of the head
// point is pulled 1/200 of the way towards the head in x and y, and eaten
// when still present: removed, and the fish grows one step of its class. A
// fish can take several pellets in one call.
void EatFood(CFishBase& fish, int species, CFishFood food[kFoodDropCount]);
