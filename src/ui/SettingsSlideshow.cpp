// The built-in background pictures: choosing one, and the slideshow and
// cross-fade that the dialog's timer drives.
#include <algorithm>
#include <iterator>

#include "platform/Profile.h"
#include "platform/Random.h"
#include "ui/SettingsModel.h"

namespace {

constexpr int kTickMs = 200;
constexpr int kMaxIntervalSeconds = 9999;  // so the due test cannot overflow

// The bitmaps the hidden preview shows for the first four pictures.
constexpr int kPreviewBitmaps[] = {159, 238, 156, 244};

}  // namespace

int CSettingsModel::IntervalSeconds() const {
    return std::clamp(plat::ParseLeadingInt(m_strImageTime), 0, kMaxIntervalSeconds);
}

void CSettingsModel::OnThumbnail(int k) {
    m_nImageCursor = m_nImageNo = k - 1;
    ShowImageNumber();
    OnRepeatOne();
    m_links.stopOwnImages = true;
}

void CSettingsModel::OnImagePrev() {
    m_nImageCursor = (m_nImageCursor + kImageCount - 1) % kImageCount;
    m_nImageNo = m_nImageCursor;
    UpdatePreview();
    ShowImageNumber();
}

void CSettingsModel::OnImageNext() {
    m_nImageCursor = (m_nImageCursor + 1) % kImageCount;
    m_nImageNo = m_nImageCursor;
    UpdatePreview();
    ShowImageNumber();
}

void CSettingsModel::OnPreviewPrev() {
    if (m_nImageCursor > 0) --m_nImageCursor;
    m_nImageNo = m_nImageCursor;
    UpdatePreview();
}

void CSettingsModel::OnPreviewNext() {
    if (m_nImageNo < kImageCount - 1) ++m_nImageCursor;
    m_nImageNo = m_nImageCursor;
    UpdatePreview();
}

void CSettingsModel::UpdatePreview() {
    if (m_nImageNo < 0 || m_nImageNo >= kImageCount) return;
    if (m_nImageNo < static_cast<int>(std::size(kPreviewBitmaps))) m_nPreviewBitmap = kPreviewBitmaps[m_nImageNo];
    m_bPreviewNextEnabled = m_nImageNo < kImageCount - 1;
    m_bPreviewPrevEnabled = m_nImageNo > 0;
}

void CSettingsModel::TakePicture() {
    if (m_nPrevImage == -1 && m_nCurImage == -1) {
        m_nPrevImage = m_nCurImage = m_nImageNo;
        return;
    }
    m_nPrevImage = m_nCurImage;
    m_nCurImage = m_nImageNo;
    m_fFade = 1.0f;
}

// A short interval fades faster.
void CSettingsModel::StepFade(int seconds) {
    if (m_fFade > 0) m_fFade -= seconds < 2 ? 0.1f : 0.08f;
}

void CSettingsModel::OnTimer() {
    ++m_nTick;
    const int seconds = IntervalSeconds();
    if (m_nTick * kTickMs >= seconds * 1000) {
        if (m_nImageMode == kRepeatAll) OnImageNext();
        if (m_nImageMode == kRandom) {
            m_nImageCursor = m_nImageNo = plat::rand() % kImageCount;
            UpdatePreview();
            ShowImageNumber();
        }
        m_nTick = 0;
        TakePicture();
        StepFade(seconds);
        m_fFade = std::max(m_fFade, 0.0f);
    }
    // Repeat One follows every change of the chosen picture within a tick.
    if (m_nImageMode == kRepeatOne) TakePicture();
    // No lower bound here: the frame loop limits the fade itself.
    StepFade(seconds);
    SaveSettings();
}
