// The dialog's side of section "Fish Number": read once when it opens,
// written every half second while it is open and when it closes.
#include <algorithm>

#include "platform/Profile.h"
#include "ui/AddFishModel.h"

// A count outside 0..50 would not be what swims: a negative one lowers the
// total and lets more than 50 fish in, and one above 50 differs from the
// scene's capped count at every save, so the scene would place that species
// anew twice a second. The first save writes the held value back.
void AddFishModel::LoadFishCounts(const std::string& settingsPath) {
    plat::ProfileDocument document;
    plat::LoadProfile(settingsPath, document);
    for (int s = 0; s < kSpeciesCount; ++s) {
        const int read = plat::ParseLeadingInt(document.Get(kSectionFish, FishKey(s)).value_or(""));
        m_counts[s] = std::clamp(read, 0, kMaxFishPerSpecies);
    }
    UpdateTotal();
}

bool AddFishModel::SaveFishCounts(const std::string& settingsPath) const {
    plat::ProfileEntries entries;
    entries.reserve(kSpeciesCount);
    for (int s = 0; s < kSpeciesCount; ++s) entries.emplace_back(FishKey(s), std::to_string(m_counts[s]));
    const bool written = plat::WriteProfileKeys(settingsPath, kSectionFish, entries);
    UpdateFishCounts(m_counts.data());
    return written;
}
