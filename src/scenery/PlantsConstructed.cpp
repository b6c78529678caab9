/*
 * Seeds a bare plant's sway, bend and size from random draws; skipping the wave-frequency draw
 * shifts every later draw by one.
 */
#include "scenery/Plants.h"

CPlantBare::CPlantBare(bool drawsFrequency) {
    if (drawsFrequency) m_fWaveFreq = kPi / (RandomBelow(5) + 10);
    m_fWaveStep = (RandomBelow(5) + 1) * 0.025f;
    m_fBendStep = (RandomBelow(5) + 1) * 0.005f;
    m_fBend = RandomBelow(10);
    m_fFreq2 = kPi / (RandomBelow(5) + 15);
    m_fFreq3 = 0.2f * m_fFreq2;
    for (float& axis : m_fSize) axis = RandomBelow(10) * 0.1f + 10.5f;
}
