#pragma once

class CFishFood;

constexpr int kFoodDropCount = 10;

// Food falling by itself: on a call with the counter at 0 it draws
// x = rand() % 10, y = rand() % 10 and a third number that negates x when
// even, and drops food at (x, y, -50) into the first free drop (nothing when
// all are busy). Every call then counts; past 500 the counter restarts, so
// food falls on one call in 501.
void AutoFeed(CFishFood food[kFoodDropCount], int& tick);

// Food dropped by a Feed click at the picked tank point (x, y): 2 below it
// at depth -70, into the first free drop, or else into drop rand() % 10,
// restarted first.
void DropClickedFood(CFishFood food[kFoodDropCount], float x, float y);
