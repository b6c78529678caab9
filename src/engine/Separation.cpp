#include "engine/Separation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCloseDistance = 5.0f;
constexpr std::uint64_t kEmpty = ~std::uint64_t(0);
constexpr int kCoordBias = 1 << 20;

// The cell coordinate along one axis, kept inside 21 bits so three pack into
// one key; fish that far out are all in the outermost cells and still meet
// the distance test there.
std::int64_t CellCoord(float v) {
    const float c = std::floor(v / kCloseDistance);
    if (!(c > -kCoordBias)) return 0;
    if (c >= kCoordBias - 1) return 2 * kCoordBias - 2;
    return static_cast<std::int64_t>(c) + kCoordBias;
}

std::uint64_t PackKey(std::int64_t x, std::int64_t y, std::int64_t z) {
    return (static_cast<std::uint64_t>(x) << 42) | (static_cast<std::uint64_t>(y) << 21) |
           static_cast<std::uint64_t>(z);
}

std::uint64_t Hash(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

bool Close(const FishSlot& a, const FishSlot& b) {
    return std::fabs(a.x - b.x) < kCloseDistance && std::fabs(a.y - b.y) < kCloseDistance &&
           std::fabs(a.z - b.z) < kCloseDistance;
}

bool TurnsAsFirst(int species) { return species >= 0 && species <= 25; }
bool TurnsAsSecond(int species) { return species >= 0 && species <= 24; }

}  // namespace

void CSeparationGrid::Build(const FishSlot* slots, int count) {
    m_keys.resize(count);
    m_sorted.resize(count);
    for (int i = 0; i < count; ++i) {
        const FishSlot& s = slots[i];
        m_keys[i] = PackKey(CellCoord(s.x), CellCoord(s.y), CellCoord(s.z));
        m_sorted[i] = {m_keys[i], i};
    }
    std::sort(m_sorted.begin(), m_sorted.end());

    std::size_t size = 16;
    while (size < static_cast<std::size_t>(count) * 2) size *= 2;
    m_cells.assign(size, Cell{kEmpty, 0, 0});
    for (int i = 0; i < count;) {
        int end = i + 1;
        while (end < count && m_sorted[end].first == m_sorted[i].first) ++end;
        std::size_t at = Hash(m_sorted[i].first) & (size - 1);
        while (m_cells[at].key != kEmpty) at = (at + 1) & (size - 1);
        m_cells[at] = Cell{m_sorted[i].first, i, end};
        i = end;
    }
}

const CSeparationGrid::Cell* CSeparationGrid::Find(std::uint64_t key) const {
    const std::size_t mask = m_cells.size() - 1;
    for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
        if (m_cells[at].key == key) return &m_cells[at];
        if (m_cells[at].key == kEmpty) return nullptr;
    }
}

const std::vector<SeparationTurn>& CSeparationGrid::FindTurns(const FishSlot* slots, int count) {
    m_turns.clear();
    if (count <= 0) return m_turns;
    Build(slots, count);

    constexpr std::uint64_t kMask = (std::uint64_t(1) << 21) - 1;
    for (int j = 0; j < count; ++j) {
        const FishSlot& a = slots[j];
        const bool firstTurns = TurnsAsFirst(a.species);
        const std::int64_t cx = static_cast<std::int64_t>(m_keys[j] >> 42);
        const std::int64_t cy = static_cast<std::int64_t>((m_keys[j] >> 21) & kMask);
        const std::int64_t cz = static_cast<std::int64_t>(m_keys[j] & kMask);
        m_partners.clear();
        for (std::int64_t x = cx - 1; x <= cx + 1; ++x) {
            for (std::int64_t y = cy - 1; y <= cy + 1; ++y) {
                for (std::int64_t z = cz - 1; z <= cz + 1; ++z) {
                    if (x < 0 || y < 0 || z < 0) continue;
                    const Cell* cell = Find(PackKey(x, y, z));
                    if (!cell) continue;
                    for (int e = cell->begin; e < cell->end; ++e) {
                        const int k = m_sorted[e].second;
                        if (k <= j) continue;
                        if (!firstTurns && !TurnsAsSecond(slots[k].species)) continue;
                        if (Close(a, slots[k])) m_partners.push_back(k);
                    }
                }
            }
        }
        std::sort(m_partners.begin(), m_partners.end());
        for (int k : m_partners) {
            const FishSlot& b = slots[k];
            if (firstTurns) m_turns.push_back({j, a.y > b.y});
            if (TurnsAsSecond(b.species)) m_turns.push_back({k, b.y > a.y});
        }
    }
    return m_turns;
}
