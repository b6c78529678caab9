#pragma once

class CFishBase;

// The two angles by which food seeking turns a fish towards a pellet. Both
// read only positions and carry no sign: the caller decides each turn's
// direction by its own comparisons.

// Whole degrees in the x-y plane from the head point to the pellet. Only
// the +x, upward quadrant gives the pellet's elevation; the three others
// give 90 minus it, and the axes give 0, 90, 180 or 270 unfolded. The
// folding is deliberate: the climbs and dives it gives are part of how the
// fish go for food.
float PitchToPellet(float headX, float headY, float pelletX, float pelletY);

// The acute angle (0 to 90 degrees, not truncated) in the x-z plane between
// the heading line (position through head point) and the line from the
// position to the pellet. A pellet straight behind counts as straight ahead.
float YawToPellet(float fishX, float fishZ, float headX, float headZ, float pelletX, float pelletZ);

// The same from the fish's position and head point to a stored pellet
// position (x, y, z).
float PitchToPellet(const CFishBase& fish, const float pellet[3]);
float YawToPellet(const CFishBase& fish, const float pellet[3]);
