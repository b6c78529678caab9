#include "scenery/SeaFloor.h"

void CSeaFloor::Init(int, int, int) {}

void CSeaFloor::DrawFrame(int, bool, bool, int, int) {}
