#pragma once

#include <utility>
#include <vector>

// One record of the per-pass position registry.
struct FishSlot {
    float x;
    float y;
    float z;
    int species;
    bool flag;
};

// The registry holds every fish the settings allow: 150 species x 50.
constexpr int kFishSlotCount = 150 * 50;

// One pitch turn of separation: the fish of registry record slot turns its
// target pitch up (or down) by one degree.
struct SeparationTurn {
    int slot;
    bool up;
};

// Finds the fish that must turn apart. Two registered fish are close when
// they lie less than 5 apart on each axis. Of a close pair j < k, fish j
// turns when its species is 0..25, away from k (up when it is higher), then
// fish k when its species is 0..24, away from j; at equal heights both turn
// down. The turns come in the order of the walk over all pairs (j, k), j < k,
// but only pairs within one grid cell of 5 are looked at, so the result of
// applying them in order is that of the whole walk.
class CSeparationGrid {
public:
    const std::vector<SeparationTurn>& FindTurns(const FishSlot* slots, int count);

private:
    struct Entry {
        float x, y, z;
        int slot;
        int species;
    };

    void Layout(const FishSlot* slots, int count);
    void Fill(const FishSlot* slots, int count);
    int CellOf(const FishSlot& s) const;
    // Calls visit(entry) for the fish in fish j's cell and its neighbours
    // registered after j (later) or before it (!later).
    template <class Visit>
    void ForNeighbours(int j, bool later, Visit&& visit) const;
    void GroupPairsByFirst(int count);

    float m_fCellSize = 5.0f;
    float m_fOrigin[3] = {};
    int m_nDims[3] = {};
    std::vector<int> m_cellOf;     // per slot; -1 when it cannot be close to anything
    std::vector<int> m_cellStart;  // first entry of each cell, and one past the last
    std::vector<int> m_cursor;     // where each cell's next fish goes while filling
    std::vector<Entry> m_entries;  // the fish by cell, each cell in registry order
    std::vector<int> m_partners;   // the later close partners of one fish
    std::vector<std::pair<int, int>> m_pairs;  // close pairs whose first fish does not turn
    std::vector<int> m_pairStart;              // those pairs grouped by their first fish
    std::vector<int> m_pairSecond;
    std::vector<SeparationTurn> m_turns;
};
