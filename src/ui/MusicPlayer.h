#pragma once

#include <string>

// The Custom Music dialog's player: one track at a time on the mixer's
// music stream. A plain object, no window. Positions and lengths are in
// milliseconds.
class CMusicPlayerWnd {
public:
    CMusicPlayerWnd() = default;
    CMusicPlayerWnd(const CMusicPlayerWnd&) = delete;
    CMusicPlayerWnd& operator=(const CMusicPlayerWnd&) = delete;
    ~CMusicPlayerWnd();

    void SetFileName(const std::string& path) { m_strFileName = path; }

    // Closes the previous track and loads the file name; an empty name loads
    // nothing. Returns whether the track can play: not without an audio
    // device, nor for a file the mixer cannot decode.
    bool Open();
    bool CanPlay() const { return m_bCanPlay; }

    // Starts the track from the remembered start.
    void Play();
    void Stop();
    // Frees the track; nothing can play until the next Open.
    void Close();

    // On a running track, moves it there (the mixer seeks WAV streams back
    // to their start only); otherwise remembers it as where Play starts.
    void Seek(int ms);

    // While the track runs, where it is; once it has ended, GetLength(), so
    // "position equals length" is the end of the track; stopped or only
    // opened, the remembered start.
    int GetPosition() const;
    // 0 when unknown.
    int GetLength() const;

private:
    bool Running() const;

    std::string m_strFileName;
    bool m_bCanPlay = false;
    bool m_bStarted = false;  // between Play and Stop or Close, also once ended
    int m_nStartMs = 0;
};
