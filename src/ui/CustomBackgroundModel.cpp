/*
 * Keeps the user's background list and runs the slideshow over it. Rows and textures are parallel:
 * m_rows[i] shows m_arrTextures[i], and erasing a row shifts both. A picture from AddImage waits
 * in m_pendingAdds until the texture maker reports it made or failed, while AddImageFile lists its
 * row at once. Timer ticks pick the next texture by mode, wait while it is not made, and start a
 * fade from the previous one. Textures of removed rows are deleted only when neither the current
 * nor the previous picture uses them.
 */
#include "ui/CustomBackgroundModel.h"

#include <algorithm>

#include "resources/ResourceRoad.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Random.h"

namespace {

// Each tick counts as this many milliseconds against the interval: at 10 seconds a pick comes when
// m_nTick reaches 50, since 50 * 200 = 10000.
constexpr int kTickMs = 200;
constexpr int kMaxIntervalSeconds = 9999;

// 0 is no texture and -1 is what PickImage gives with no rows or no running show; neither is
// waited for or prioritized.
bool IsTexture(int texture) { return texture != 0 && texture != -1; }

}  // namespace

// Only a line break anywhere or a blank at either end is refused: a path beginning with a space
// fails, while one with a space in the middle passes.
bool PathCanBeStored(const std::string& path) {
    if (path.empty() || path.find_first_of("\r\n") != std::string::npos) return false;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    return !blank(path.front()) && !blank(path.back());
}

CustomBackgroundModel::CustomBackgroundModel(OwnImageFlags flags, PictureTextures& textures)
    : m_flags(flags), m_textures(textures) {
    m_textures.SetListener(this);
}

// ---- the list ----

bool CustomBackgroundModel::AddImage(const std::string& path) {
    if (Listed() >= kMaxBackgroundImages) {
        ShowLimitMessage();
        return false;
    }
    if (RefuseUnstorablePath(path)) return false;
    // Its place in the queue is taken before it is begun: a texture maker
    // may finish it at once and report so before returning.
    m_pendingAdds.push_back({0, path});
    // While StartAdded runs, the new entry still holds 0, so PendingAddOf falls back to it if the
    // maker reports before returning.
    m_bStartingAdd = true;
    const int texture = m_textures.StartAdded(path);
    m_bStartingAdd = false;
    // Afterwards, the entry still at 0 is the new one unless a report has already removed it; a 0
    // result means the start failed, and the entry goes.
    const auto starting = std::find_if(m_pendingAdds.begin(), m_pendingAdds.end(),
                                       [](const PendingAdd& add) { return add.texture == 0; });
    if (starting != m_pendingAdds.end()) {
        if (texture == 0)
            m_pendingAdds.erase(starting);
        else
            starting->texture = texture;
    }
    return texture != 0;
}

std::vector<CustomBackgroundModel::PendingAdd>::iterator CustomBackgroundModel::PendingAddOf(int texture) {
    auto add = std::find_if(m_pendingAdds.begin(), m_pendingAdds.end(),
                            [texture](const PendingAdd& a) { return a.texture == texture; });
    if (add == m_pendingAdds.end() && m_bStartingAdd)
        add = std::find_if(m_pendingAdds.begin(), m_pendingAdds.end(), [](const PendingAdd& a) { return a.texture == 0; });
    return add;
}

void CustomBackgroundModel::PictureMade(int texture) {
    if (const auto added = PendingAddOf(texture); added != m_pendingAdds.end()) {
        const std::string path = added->path;
        m_pendingAdds.erase(added);
        if (m_rows.size() >= static_cast<std::size_t>(kMaxBackgroundImages)) {
            Retire(texture);  // the list filled up meanwhile (restored rows count at once)
            DeleteRetiredTextures();
            return;
        }
        m_arrTextures[m_rows.size()] = texture;
        m_rows.push_back({path, false});
        NotifyList();
        if (m_rows.size() == 1 && m_bOwnImageLed) StartShow();
        if (m_pObserver) m_pObserver->PictureAdded();
        return;
    }
    // Any other report matters only when the show is waiting for that texture.
    if (texture != m_nAwaited) return;
    m_nAwaited = 0;
    if (!m_bRunning) return;
    ShowPicked(texture);
    m_nTick = 0;  // the picture waited for is shown for a whole interval
    SetAllStates(RowOfTexture(texture));
}

// A failed Add has no row yet, so dropping its pending entry is all that is needed; a failed
// listed picture loses its row and stops the show.
void CustomBackgroundModel::PictureFailed(int texture) {
    if (const auto added = PendingAddOf(texture); added != m_pendingAdds.end()) {
        m_pendingAdds.erase(added);
        return;
    }
    const int row = RowOfTexture(texture);
    if (row >= static_cast<int>(m_rows.size())) return;
    if (m_nAwaited == texture) m_nAwaited = 0;
    plat::ShowMessageBox("(" + m_rows[row].path + ")" + "image loading error.");
    EraseRow(row);
    StopShow();
}

// Lists the row as soon as StartRestored accepts the file, before the picture is made; a later
// failure removes the row through PictureFailed.
void CustomBackgroundModel::AddImageFile(const std::string& path) {
    if (!FileExists(path)) return;
    if (Listed() >= kMaxBackgroundImages) {
        ShowLimitMessage();
        return;
    }
    if (RefuseUnstorablePath(path)) return;
    const int texture = m_textures.StartRestored(path);
    if (texture == 0) {
        plat::ShowMessageBox("(" + path + ")" + "image loading error.");
        StopShow();
        return;
    }
    m_arrTextures[m_rows.size()] = texture;
    m_rows.push_back({path, false});
    NotifyList();
}

void CustomBackgroundModel::OnRemoveImage(int selectedRow) {
    const int rows = static_cast<int>(m_rows.size());
    if (rows == 0) {
        plat::ShowMessageBox("The list is empty", "Prompt");
    } else if (selectedRow < 0 || selectedRow >= rows) {
        plat::ShowMessageBox("Please select the item to delete", "Prompt");
    } else {
        Retire(m_arrTextures[selectedRow]);
        EraseRow(selectedRow);
    }
    // The re-pick runs whether or not a row was removed; with the show stopped, PickImage gives
    // -1, and m_nPickedTexture becomes -1.
    if (m_rows.empty()) {
        std::fill(std::begin(m_arrTextures), std::end(m_arrTextures), 0);
        m_nPickedTexture = 0;
    } else {
        // While the show runs row 0 becomes "ON"; the picture itself changes
        // at the next pick.
        m_nPickedTexture = PickImage(0, true);
    }
    DeleteRetiredTextures();
}

// Shifts the later textures down one and zeroes the last slot: removing row 1 of 7, 8, 9 leaves 7,
// 9, 0.
void CustomBackgroundModel::EraseRow(int row) {
    if (m_nAwaited == m_arrTextures[row]) m_nAwaited = 0;
    m_rows.erase(m_rows.begin() + row);
    std::copy(m_arrTextures + row + 1, m_arrTextures + kMaxBackgroundImages, m_arrTextures + row);
    m_arrTextures[kMaxBackgroundImages - 1] = 0;
    NotifyList();
}

void CustomBackgroundModel::OnRemoveAllImages() {
    // Every slot is offered; Retire keeps only positive ids.
    for (int texture : m_arrTextures) Retire(texture);
    m_nAwaited = 0;
    const bool hadRows = !m_rows.empty();
    m_rows.clear();
    std::fill(std::begin(m_arrTextures), std::end(m_arrTextures), 0);
    m_nPickedTexture = 0;
    if (hadRows) NotifyList();
    DeleteRetiredTextures();
}

void CustomBackgroundModel::ShowLimitMessage() const {
    plat::ShowMessageBox("The maximum number of background is: " + std::to_string(Listed()));
}

bool CustomBackgroundModel::RefuseUnstorablePath(const std::string& path) const {
    if (PathCanBeStored(path)) return false;
    plat::ShowMessageBox(
        "This picture cannot be kept in the list: its file name holds a line break or begins or "
        "ends with a blank. Please rename the file and add it again.");
    return true;
}

// ---- textures of removed rows ----

void CustomBackgroundModel::Retire(int texture) {
    if (texture > 0) m_retired.push_back(texture);
}

// A retired texture stays queued while it is the current or previous picture, as the cross-fade
// uses both, or while Delete returns false; ShowPicked calls this again after each change of
// picture.
void CustomBackgroundModel::DeleteRetiredTextures() {
    m_retired.erase(std::remove_if(m_retired.begin(), m_retired.end(),
                                   [this](int texture) {
                                       return texture != m_nCurTexture && texture != m_nPrevTexture &&
                                              m_textures.Delete(texture);
                                   }),
                    m_retired.end());
}

// ---- LEDs and the show ----

void CustomBackgroundModel::OnOwnImage(bool ledOn) {
    // Turning the LED on restarts the show with a fresh pick; turning it off stops only a running
    // show.
    m_bOwnImageLed = ledOn;
    m_flags.stopOwnImages = false;
    if (ledOn)
        StartShow();
    else if (m_bRunning)
        StopShow();
    NotifyControls();
}

void CustomBackgroundModel::SetMode(int mode, bool& led) {
    m_nMode = mode;
    m_bRepeatOneLed = m_bRepeatAllLed = m_bRandomLed = false;
    led = true;
    NotifyControls();
}

void CustomBackgroundModel::OnRepeatOne() { SetMode(kRepeatOne, m_bRepeatOneLed); }
void CustomBackgroundModel::OnRepeatAll() { SetMode(kRepeatAll, m_bRepeatAllLed); }
void CustomBackgroundModel::OnRandom() { SetMode(kRandom, m_bRandomLed); }

void CustomBackgroundModel::SetIntervalText(const std::string& text) { m_strInterval = text; }

// Clamped to 0..9999 seconds; at 0, every tick that is not waiting picks.
int CustomBackgroundModel::IntervalSeconds() const {
    return std::clamp(plat::ParseLeadingInt(m_strInterval), 0, kMaxIntervalSeconds);
}

void CustomBackgroundModel::StartShow() {
    m_bRunning = true;
    m_nTick = -1;  // the next tick picks at once
    m_nAwaited = 0;
}

// Picks only for a show that has started and not yet ticked, so start-up can make its first
// picture before the timer runs.
void CustomBackgroundModel::ShowFirstPicture() {
    if (m_bRunning && m_nTick == -1) PickNext();
}

void CustomBackgroundModel::StopShow() {
    SetAllStates(-1);
    m_bRunning = false;
    m_bOwnImageLed = false;
    NotifyControls();
}

void CustomBackgroundModel::OnClickImageList(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    if (!m_bOwnImageLed) {
        m_flags.ownImage = true;
        m_flags.stopOwnImages = false;
        // Stopping first: StopShow puts the LED out, and the click wants it on.
        if (m_bRunning) StopShow();
        m_bOwnImageLed = true;
        NotifyControls();
        StartShow();
        m_nTick = 1;  // the clicked picture shows now; the timer need not pick
    }
    // With clicked set, PickImage marks the row ON and returns its texture; ShowPicked waits for
    // the texture when it is not made yet.
    const int texture = PickImage(row, true);
    m_nPickedTexture = texture;
    ShowPicked(texture);
}

// Returns false when the picture is not made yet, and PictureMade shows it later. Otherwise the
// current picture becomes the previous one and the fade restarts at 1; when both are -1, the first
// picture becomes both, with no fade.
bool CustomBackgroundModel::ShowPicked(int texture) {
    if (IsTexture(texture) && !m_textures.IsReady(texture)) {
        // Its turn has come before it is made: the show waits for it.
        m_nAwaited = texture;
        m_textures.Prioritize(texture);
        return false;
    }
    m_nAwaited = 0;
    if (m_nPrevTexture == -1 && m_nCurTexture == -1) {
        m_nPrevTexture = m_nCurTexture = texture;
    } else {
        m_nPrevTexture = m_nCurTexture;
        m_nCurTexture = texture;
        m_fFade = 1.0f;
    }
    DeleteRetiredTextures();
    return true;
}

void CustomBackgroundModel::PickNext() {
    const int texture = PickImage(0, false);
    m_nPickedTexture = texture;
    m_nTick = 0;
    if (ShowPicked(texture) && texture != 0) SetAllStates(RowOfTexture(texture));
}

void CustomBackgroundModel::OnTimer() {
    // With the LED on and no rows, the show stops and the flags report own pictures off.
    m_flags.ownImage = m_bOwnImageLed;
    if (m_rows.empty() && m_bOwnImageLed) {
        m_flags.stopOwnImages = true;
        m_flags.ownImage = false;
        StopShow();
    }
    if (!m_bRunning) return;

    ++m_nTick;
    const int seconds = IntervalSeconds();
    // While the picture whose turn it is is being made, the show waits.
    if (m_nAwaited == 0 && (m_nTick == 0 || m_nTick * kTickMs >= seconds * 1000)) PickNext();
    // The fade step per tick is 0.1 below 2 seconds, else 0.08, so a fade from 1 lasts about 10 or
    // 13 ticks.
    if (m_fFade > 0) m_fFade -= seconds < 2 ? 0.1f : 0.08f;
    if (m_flags.stopOwnImages) {
        StopShow();
        m_flags.stopOwnImages = false;
        SaveSettings();
    }
    // The last row marked ON becomes m_nCurRow; the observer hears of it only when it differs from
    // the stored row.
    const int rows = std::min(static_cast<int>(m_rows.size()), kMaxBackgroundImages);
    for (int i = 0; i < rows; ++i) {
        if (!m_rows[i].on) continue;
        m_nCurRow = i;
        if (i != m_flags.curImageRow) {
            m_flags.curImageRow = i;
            if (m_pObserver) m_pObserver->CurrentRowShown(i);
        }
    }
}

// Repeat All steps past the row of the last pick and wraps: with 3 rows, a pick on row 2 gives row
// 0, and a pick in no row (RowOfTexture gives 3) gives row 1.
int CustomBackgroundModel::PickImage(int row, bool clicked) {
    const int rows = static_cast<int>(m_rows.size());
    if (rows == 0 || !m_bRunning) return -1;
    if (clicked) {
        if (row < 0 || row >= rows) return -1;
        SetAllStates(row);
        return m_arrTextures[row];
    }
    switch (m_nMode) {
        case kRepeatAll:
            return m_arrTextures[(RowOfTexture(m_nPickedTexture) + 1) % rows];
        case kRandom:
            return m_arrTextures[plat::rand() % rows];
        default:
            if (IsTexture(m_nPickedTexture)) return m_nPickedTexture;
            if (m_nCurRow >= 0 && m_nCurRow < rows) return m_arrTextures[m_nCurRow];
            return m_arrTextures[0];
    }
}

// The first row showing `texture`; the row count when none does.
int CustomBackgroundModel::RowOfTexture(int texture) const {
    const int rows = static_cast<int>(m_rows.size());
    for (int i = 0; i < rows; ++i)
        if (m_arrTextures[i] == texture) return i;
    return rows;
}

// Every row "OFF" but `onRow` (none when it is not a row).
void CustomBackgroundModel::SetAllStates(int onRow) {
    bool changed = false;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const bool on = i == onRow;
        changed = changed || m_rows[i].on != on;
        m_rows[i].on = on;
    }
    if (changed) NotifyList();
}

void CustomBackgroundModel::NotifyList() const {
    if (m_pObserver) m_pObserver->ListChanged();
}

void CustomBackgroundModel::NotifyControls() const {
    if (m_pObserver) m_pObserver->ControlsChanged();
}
