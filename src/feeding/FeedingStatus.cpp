/*
 * Dumps the fish and food-drop state as text lines: the fish by species and then index, followed
 * by the drops, in the format the header gives.
 */
#include "feeding/FeedingStatus.h"

#include "engine/FishArray.h"
#include "feeding/FishFood.h"

void WriteFeedingStatus(std::ostream& out, const CFishArray fish[], int speciesCount, const CFishFood food[],
                        int dropCount) {
    for (int s = 0; s < speciesCount; ++s) {
        // A species with an empty array writes no lines.
        for (int i = 0; i < fish[s].GetSize(); ++i) {
            const CFishBase& f = fish[s][i];
            out << "fish" << s << '_' << i << '=' << f.m_ptHead[0] << ' ' << f.m_ptHead[1] << ' ' << f.m_ptHead[2]
                << ' ' << int(f.m_bFeeding) << ' ' << f.m_fYawTarget << ' ' << f.m_fPitchTarget << ' '
                << f.SizeFactor() << ' ' << f.m_fYaw << '\n';
        }
    }
    for (int i = 0; i < dropCount; ++i) {
        const CFishFood& d = food[i];
        // IsActive prints as 1 or 0, since the stream is not in boolalpha mode.
        out << "drop" << i << '=' << d.IsActive() << ' ' << d.m_fOriginX << ' ' << d.m_fOriginY << ' '
            << d.m_fOriginZ;
        // Only the y of each stored pellet position is written.
        for (const float* p : d.m_pelletPos) out << ' ' << p[1];
        out << '\n';
    }
}
