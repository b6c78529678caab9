#include "ui/MusicPlayer.h"

#include <algorithm>

#include "platform/MusicStream.h"

CMusicPlayerWnd::~CMusicPlayerWnd() { Close(); }

bool CMusicPlayerWnd::Open() {
    Close();
    m_nStartMs = 0;
    m_bCanPlay = plat::LoadMusic(m_strFileName);
    return m_bCanPlay;
}

void CMusicPlayerWnd::Play() {
    if (!m_bCanPlay) return;
    m_bStarted = plat::PlayMusic(m_nStartMs);
}

void CMusicPlayerWnd::Stop() {
    if (m_bStarted) plat::HaltMusic();
    m_bStarted = false;
}

void CMusicPlayerWnd::Close() {
    if (m_bCanPlay) plat::FreeMusic();
    m_bCanPlay = false;
    m_bStarted = false;
}

void CMusicPlayerWnd::Seek(int ms) {
    if (Running())
        plat::SeekMusic(ms);
    else
        m_nStartMs = ms;
}

int CMusicPlayerWnd::GetPosition() const {
    if (!m_bStarted) return m_nStartMs;
    if (plat::MusicFinished()) return GetLength();
    // A running track stays short of its length, so only the finished hook
    // ends it: a decoder may round onto the end early or know no length.
    return std::min(plat::MusicPositionMs(), GetLength() - 1);
}

int CMusicPlayerWnd::GetLength() const { return m_bCanPlay ? plat::MusicLengthMs() : 0; }

bool CMusicPlayerWnd::Running() const { return m_bStarted && !plat::MusicFinished(); }
