/*
 * Holds the dialog's counts, selection and page, and applies every button, key and mouse rule to
 * them. Every change passes through SetCount, Select, TurnPage or UpdateTotal, and each of these
 * tells the view what to repaint. A null view is replaced by one that does nothing, so no call
 * needs a check.
 */
#include "ui/AddFishModel.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <thread>
#include <wx/defs.h>

#include "platform/Random.h"

std::optional<AddFishKey> AddFishKeyFor(int keyCode) {
    switch (keyCode) {
    case 'A': return AddFishKey::Add;
    case 'D': return AddFishKey::Delete;
    case 'R': return AddFishKey::Random;
    case 'C': return AddFishKey::Clear;
    case WXK_LEFT: return AddFishKey::Left;
    case WXK_RIGHT: return AddFishKey::Right;
    case WXK_UP: return AddFishKey::Up;
    case WXK_DOWN: return AddFishKey::Down;
    default: return std::nullopt;
    }
}

namespace {

// Its empty overrides swallow the repaint requests of a model built without a window.
AddFishView g_noView;

}  // namespace

AddFishModel::AddFishModel(AddFishView* view, SeedSource seed)
    : m_view(view ? view : &g_noView), m_seed(std::move(seed)) {}

unsigned AddFishModel::TimeSeed() {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return static_cast<unsigned>(std::time(nullptr));
}

std::string AddFishModel::TotalText() const { return "Total(Max:50): " + std::to_string(m_total); }

// The total is recomputed from every count rather than adjusted. It is called once after a batch
// of SetCount calls, so the label repaints once.
void AddFishModel::UpdateTotal() {
    m_total = std::accumulate(m_counts.begin(), m_counts.end(), 0);
    m_view->TotalChanged();
}

void AddFishModel::SetCount(int species, int count) {
    m_counts[species] = count;
    m_view->InvalidateCount(species);
}

// Both the old and the new cell are repainted, so the old inversion disappears and the new one
// shows.
void AddFishModel::Select(int species) {
    if (m_selected != kNoSpecies) m_view->InvalidateCell(m_selected);
    m_selected = species;
    if (m_selected != kNoSpecies) m_view->InvalidateCell(m_selected);
}

// Only the current page's cells are tested, e.g. species 50..74 on page 2, because every page
// reuses the same rectangles.
void AddFishModel::Click(int x, int y) {
    const int first = m_page * kCellsPerPage;
    for (int s = first; s < first + kCellsPerPage; ++s) {
        if (FishCellRect(s).Contains(x, y)) return Select(s);
    }
    Select(kNoSpecies);
}

void AddFishModel::AddFish() {
    // The total is checked before the per-species cap. A species already at its cap is set to the
    // same count and is still repainted.
    if (m_selected == kNoSpecies || m_total >= kMaxFishTotal) return;
    SetCount(m_selected, std::min(m_counts[m_selected] + 1, kMaxFishPerSpecies));
    UpdateTotal();
}

void AddFishModel::DeleteFish() {
    if (m_selected == kNoSpecies) return;
    SetCount(m_selected, std::max(m_counts[m_selected] - 1, 0));
    UpdateTotal();
}

void AddFishModel::ClearFish() {
    for (int s = 0; s < kSpeciesCount; ++s) SetCount(s, 0);
    UpdateTotal();
}

// Each species gets one fish with a chance of one in four, in species order,
// until the tank holds 50; the draws come from the generator the fish use.
void AddFishModel::RandomFish() {
    plat::srand(m_seed());
    int sum = 0;
    for (int s = 0; s < kSpeciesCount; ++s) {
        int count = 0;
        // Once the sum reaches 50 the test fails before any draw, so the remaining species are set
        // to 0 without taking numbers from the generator.
        if (sum < kMaxFishTotal && plat::rand() % 2 == 0) count = plat::rand() % 2;
        sum += count;
        SetCount(s, count);
    }
    Select(kNoSpecies);
    UpdateTotal();
}

void AddFishModel::TurnPage(int page) {
    m_page = page;
    m_view->PageTurned();
}

void AddFishModel::PrevPage() {
    if (!CanPrevPage()) return;
    // Cleared directly rather than through Select, because PageTurned repaints the whole dialog
    // anyway.
    m_selected = kNoSpecies;
    TurnPage(m_page - 1);
}

void AddFishModel::NextPage() {
    if (!CanNextPage()) return;
    m_selected = kNoSpecies;
    TurnPage(m_page + 1);
}

// An arrow keeps the selection across a page edge: the page turns with it.
void AddFishModel::MoveSelection(int to) {
    // Example: with 24 selected, Right turns to page 1 before selecting 25. The repaint of 24's
    // cell then falls on the same grid spot of the new page.
    if (FishPageOf(to) != m_page) TurnPage(FishPageOf(to));
    Select(to);
}

// With no selection s is -1 and every arrow test fails, so arrows do nothing. Up and Down step by
// a row of five and may cross pages: Down from 22 selects 27 on page 1.
void AddFishModel::Key(AddFishKey key) {
    const int s = m_selected;
    switch (key) {
    case AddFishKey::Add: return AddFish();
    case AddFishKey::Delete: return DeleteFish();
    case AddFishKey::Random: return RandomFish();
    case AddFishKey::Clear: return ClearFish();
    case AddFishKey::Left:
        if (s >= 1) MoveSelection(s - 1);
        return;
    case AddFishKey::Right:
        if (s >= 0 && s < kSpeciesCount - 1) MoveSelection(s + 1);
        return;
    case AddFishKey::Down:
        if (s >= 0 && s < kSpeciesCount - kCellColumns) MoveSelection(s + kCellColumns);
        return;
    case AddFishKey::Up:
        if (s >= kCellColumns) MoveSelection(s - kCellColumns);
        return;
    }
}
