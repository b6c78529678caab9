#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "settings/Settings.h"
#include "ui/AddFishLayout.h"

// What the Add/Delete Fish dialog knows apart from its window: the count of
// every species, the selected species, the page, and the rules of every
// mouse action, key and button. The window paints from it and tells it what
// the user did; it tells the window what to repaint.

constexpr int kMaxFishTotal = 50;
constexpr int kNoSpecies = -1;

// The keys the dialog answers (key-down only).
enum class AddFishKey { Add, Delete, Random, Clear, Left, Right, Up, Down };

// The dialog's key for a wx key code (A, D, R, C and the four arrows);
// nothing for every other key, which the dialog lets pass. Each of these is
// consumed, even when it has nothing to do.
std::optional<AddFishKey> AddFishKeyFor(int keyCode);

// What the window repaints, told by the model as it changes things; a
// species is always one of 0..149.
class AddFishView {
public:
    virtual ~AddFishView() = default;
    virtual void InvalidateCount(int /*species*/) {}  // the count's corner square
    virtual void InvalidateCell(int /*species*/) {}   // the whole cell
    // The page changed: the whole dialog, Prev and Next enabled as
    // CanPrevPage and CanNextPage say, the focus back to the dialog.
    virtual void PageTurned() {}
    virtual void TotalChanged() {}  // the total label
};

class AddFishModel {
public:
    using Counts = std::array<int, kSpeciesCount>;
    // The seed of a random fill; by default the current time in seconds.
    using SeedSource = std::function<unsigned()>;

    explicit AddFishModel(AddFishView* view = nullptr, SeedSource seed = TimeSeed);

    const Counts& GetCounts() const { return m_counts; }
    int Count(int species) const { return m_counts[species]; }
    int Selected() const { return m_selected; }
    int Page() const { return m_page; }
    bool CanPrevPage() const { return m_page > 0; }
    bool CanNextPage() const { return m_page < kFishPageCount - 1; }
    // The shown total: the sum of all counts, also above 50 (a first run
    // may hold more), so every Delete shows.
    int Total() const { return m_total; }
    // "Total(Max:50): " followed by the shown total.
    std::string TotalText() const;

    // Reads "Fish0".."Fish149" of "Fish Number"; every count is held to
    // 0..50 (text that is no number, or a missing key, is 0), so the dialog
    // shows what swims.
    void LoadFishCounts(const std::string& settingsPath);
    // Writes all 150 counts in one rewrite of the file, then hands them to
    // the scene. False when the file could not be written (the scene takes
    // them all the same).
    bool SaveFishCounts(const std::string& settingsPath) const;

    // A left click at (x, y): selects the cell of the current page there,
    // or clears the selection outside every cell.
    void Click(int x, int y);
    void DoubleClick(bool left) { left ? AddFish() : DeleteFish(); }
    void Wheel(int delta) { delta > 0 ? AddFish() : DeleteFish(); }

    // Adds one fish to the selected species while fewer than 50 swim.
    void AddFish();
    void DeleteFish();
    void ClearFish();
    void RandomFish();
    void PrevPage();
    void NextPage();
    void Key(AddFishKey key);

    // Waits 10 ms, then the current time in seconds.
    static unsigned TimeSeed();

private:
    void SetCount(int species, int count);
    void Select(int species);
    void TurnPage(int page);
    void MoveSelection(int to);
    void UpdateTotal();

    AddFishView* m_view;
    SeedSource m_seed;
    Counts m_counts{};
    int m_selected = kNoSpecies;
    int m_page = 0;
    int m_total = 0;
};
