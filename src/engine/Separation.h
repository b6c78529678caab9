#pragma once

#include <cstdint>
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
    struct Cell {
        std::uint64_t key;
        int begin;
        int end;
    };

    void Build(const FishSlot* slots, int count);
    const Cell* Find(std::uint64_t key) const;

    std::vector<std::uint64_t> m_keys;            // cell key per slot
    std::vector<std::pair<std::uint64_t, int>> m_sorted;  // (key, slot) by cell, then slot
    std::vector<Cell> m_cells;                    // open addressing, power-of-two size
    std::vector<int> m_partners;
    std::vector<SeparationTurn> m_turns;
};
