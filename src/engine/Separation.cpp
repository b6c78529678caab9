#include "engine/Separation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCloseDistance = 5.0f;

bool TurnsAsFirst(int species) { return species >= 0 && species <= 25; }
bool TurnsAsSecond(int species) { return species >= 0 && species <= 24; }

// Branch-free: whether a pair is close is as good as random, and a
// mispredicted branch per candidate would cost more than the test itself.
template <class A, class B>
bool Close(const A& a, const B& b) {
    return (std::fabs(a.x - b.x) < kCloseDistance) & (std::fabs(a.y - b.y) < kCloseDistance) &
           (std::fabs(a.z - b.z) < kCloseDistance);
}

bool Finite(const FishSlot& s) { return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z); }

}  // namespace

// A dense grid over the fish's bounding box. Cells are at least 5 wide, so a
// close pair always lies in the same or in neighbouring cells; when the fish
// spread far, the cells widen to keep the grid small, which only adds
// candidates. A fish at an infinite or undefined position is close to none.
void CSeparationGrid::Layout(const FishSlot* slots, int count) {
    float low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (!Finite(slots[i])) continue;
        const float p[3] = {slots[i].x, slots[i].y, slots[i].z};
        for (int a = 0; a < 3; ++a) {
            low[a] = any ? std::min(low[a], p[a]) : p[a];
            high[a] = any ? std::max(high[a], p[a]) : p[a];
        }
        any = true;
    }
    const double maxCells = std::max(4096, 2 * count);
    m_fCellSize = kCloseDistance;
    for (;;) {
        double cells = 1;
        for (int a = 0; a < 3; ++a) {
            m_nDims[a] = static_cast<int>(std::min<double>((high[a] - low[a]) / m_fCellSize, 1e9)) + 1;
            cells *= m_nDims[a];
        }
        if (cells <= maxCells) break;
        m_fCellSize *= 2.0f;
    }
    std::copy(low, low + 3, m_fOrigin);

    m_cellOf.resize(count);
    for (int i = 0; i < count; ++i) m_cellOf[i] = Finite(slots[i]) ? CellOf(slots[i]) : -1;
}

int CSeparationGrid::CellOf(const FishSlot& s) const {
    const float p[3] = {s.x, s.y, s.z};
    int c[3];
    for (int a = 0; a < 3; ++a)
        c[a] = std::clamp(static_cast<int>((p[a] - m_fOrigin[a]) / m_fCellSize), 0, m_nDims[a] - 1);
    return (c[0] * m_nDims[1] + c[1]) * m_nDims[2] + c[2];
}

void CSeparationGrid::Fill(const FishSlot* slots, int count) {
    const int cells = m_nDims[0] * m_nDims[1] * m_nDims[2];
    m_cellStart.assign(cells + 1, 0);
    for (int i = 0; i < count; ++i)
        if (m_cellOf[i] >= 0) ++m_cellStart[m_cellOf[i] + 1];
    for (int c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];
    m_entries.resize(m_cellStart[cells]);
    m_cursor.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    for (int i = 0; i < count; ++i) {
        if (m_cellOf[i] < 0) continue;
        const FishSlot& s = slots[i];
        m_entries[m_cursor[m_cellOf[i]]++] = Entry{s.x, s.y, s.z, i, s.species};
    }
}

template <class Visit>
void CSeparationGrid::ForNeighbours(int j, bool later, Visit&& visit) const {
    const int cell = m_cellOf[j];
    const int cz = cell % m_nDims[2];
    const int cy = (cell / m_nDims[2]) % m_nDims[1];
    const int cx = cell / (m_nDims[2] * m_nDims[1]);
    const int z0 = std::max(cz - 1, 0), z1 = std::min(cz + 1, m_nDims[2] - 1);
    for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, m_nDims[0] - 1); ++x) {
        for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, m_nDims[1] - 1); ++y) {
            const int column = (x * m_nDims[1] + y) * m_nDims[2];
            if (later) {
                // The cells of one column along z lie next to each other, so
                // the three neighbours there are one run of entries.
                const int end = m_cellStart[column + z1 + 1];
                for (int e = m_cellStart[column + z0]; e < end; ++e)
                    if (m_entries[e].slot > j) visit(m_entries[e]);
            } else {
                // Each cell holds its fish in registry order: stop at fish j.
                for (int z = z0; z <= z1; ++z) {
                    const int end = m_cellStart[column + z + 1];
                    for (int e = m_cellStart[column + z]; e < end && m_entries[e].slot < j; ++e) visit(m_entries[e]);
                }
            }
        }
    }
}

// Counting sort of the pairs by their first fish; each group keeps the
// order in which the pairs were found, the second fish ascending.
void CSeparationGrid::GroupPairsByFirst(int count) {
    m_pairStart.assign(count + 1, 0);
    for (const auto& p : m_pairs) ++m_pairStart[p.first + 1];
    for (int j = 0; j < count; ++j) m_pairStart[j + 1] += m_pairStart[j];
    m_pairSecond.resize(m_pairs.size());
    m_cursor.assign(m_pairStart.begin(), m_pairStart.end() - 1);
    for (const auto& p : m_pairs) m_pairSecond[m_cursor[p.first]++] = p.second;
}

const std::vector<SeparationTurn>& CSeparationGrid::FindTurns(const FishSlot* slots, int count) {
    m_turns.clear();
    if (count <= 0) return m_turns;
    Layout(slots, count);
    Fill(slots, count);

    // Only the fish of the turning species look for partners, so the cost
    // follows their number (at most 26 x 50), not the whole registry's.
    // A pair whose first fish does not turn is found from its second fish.
    m_pairs.clear();
    for (int k = 0; k < count; ++k) {
        if (m_cellOf[k] < 0 || !TurnsAsSecond(slots[k].species)) continue;
        const FishSlot& b = slots[k];
        ForNeighbours(k, false, [&](const Entry& a) {
            if (Close(a, b) && !TurnsAsFirst(a.species)) m_pairs.emplace_back(a.slot, k);
        });
    }
    GroupPairsByFirst(count);

    m_partners.resize(m_entries.size() + 1);
    for (int j = 0; j < count; ++j) {
        const FishSlot& a = slots[j];
        if (!TurnsAsFirst(a.species)) {
            for (int p = m_pairStart[j]; p < m_pairStart[j + 1]; ++p) {
                const int k = m_pairSecond[p];
                m_turns.push_back({k, slots[k].y > a.y});
            }
            continue;
        }
        if (m_cellOf[j] < 0) continue;
        int found = 0;
        ForNeighbours(j, true, [&](const Entry& b) {
            m_partners[found] = b.slot;
            found += Close(a, b);
        });
        std::sort(m_partners.begin(), m_partners.begin() + found);
        for (int i = 0; i < found; ++i) {
            const int k = m_partners[i];
            const FishSlot& b = slots[k];
            m_turns.push_back({j, a.y > b.y});
            if (TurnsAsSecond(b.species)) m_turns.push_back({k, b.y > a.y});
        }
    }
    return m_turns;
}
