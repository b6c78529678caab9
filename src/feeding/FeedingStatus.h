#pragma once

#include <ostream>

class CFishArray;
class CFishFood;

// For the automated scene tests, as key=value lines: every fish's feeding
// state, "fish<species>_<index>=" head point x y z, feeding flag, target
// yaw, target pitch, size and yaw; and every food drop's, "drop<i>=" in-use flag,
// drop point x y z and the stored heights of its three pellets.
void WriteFeedingStatus(std::ostream& out, const CFishArray fish[], int speciesCount, const CFishFood food[],
                        int dropCount);
