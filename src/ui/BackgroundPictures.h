#pragma once

#include <GL/gl.h>
#include <chrono>
#include <memory>
#include <vector>

#include "pictures/PictureWorkers.h"
#include "resources/PictureUpload.h"
#include "ui/CustomBackgroundModel.h"

// The main rendering context as the user's pictures need it: every texture
// is made there, so every display's context shares it.
class MainContext {
public:
    virtual ~MainContext() = default;
    // The context and the canvas it is made current on both exist.
    virtual bool Exists() const = 0;
    virtual bool MakeCurrent() = 0;
    // Leaves no context current: the windowing layer cannot say which one was,
    // and every display frame makes its own current first.
    virtual void Release() = 0;
};

// At start-up, with the main context current and before the built-in
// textures are made: the pictures of the list the settings file holds are
// begun at once, so that decoding them overlaps the rest of the start-up.
// The list restored afterwards takes them over.
void BeginRestoredPicturesEarly(int largestDisplaySide);

// The pictures' textures in GL. A picture is read and its header checked
// when it is begun; worker threads decode and scale it; the frame loop's
// Pump hands it to GL a band at a time and reports it made. `context` is
// null while the dialog has no main view.
class BackgroundPictures : public PictureTextures {
public:
    using Clock = std::chrono::steady_clock;

    explicit BackgroundPictures(MainContext* context) : m_pContext(context) {}
    void SetContext(MainContext* context) { m_pContext = context; }
    // The longer side of the largest display: no picture is kept larger than
    // the power of two at or above it.
    void SetLargestDisplaySide(int side) { m_nLargestDisplaySide = side; }

    // Power-of-two sides (rounded up), linear filters, clamped to the edge,
    // so the picture fills the background quad without a seam from the
    // opposite border. Added pictures come out in the order they were begun.
    int StartAdded(const std::string& path) override;
    // Mipmapped and repeating; begun in the main context, or at start-up in
    // the context that is current.
    int StartRestored(const std::string& path) override;
    bool IsReady(int texture) const override;
    void Prioritize(int texture) override;
    bool Delete(int texture) override;

    // The frame loop's share, with no context current: hands prepared
    // pictures to GL in the main context until `deadline` (a band at least),
    // and reports each one made or failed. A prioritized picture made ends
    // the pump. True while pictures are still being made.
    bool Pump(Clock::time_point deadline);
    // Laying out a texture's storage cannot be split, and for a picture the
    // size of a display it costs a software driver several milliseconds: a
    // pump begins it only with this much time left before its deadline, or
    // once the picture has been passed over kMaxLayoutWaits times.
    static constexpr std::chrono::milliseconds kLayoutRoom{6};
    static constexpr int kMaxLayoutWaits = 20;
    // Blocks until a worker has a picture for Pump; false at once when no
    // worker has any left to give.
    bool WaitForWorkers();
    int Pending() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry {
        GLuint texture = 0;
        bool added = false;
        std::vector<std::uint8_t> file;  // until a worker takes it
        PictureWorkers::JobId job = 0;   // 0 until it is handed to the workers
        bool failed = false;
        std::string error;
        std::unique_ptr<PictureUpload> upload;  // once it is prepared
        int layoutWaits = 0;  // pumps that had no room to lay out its storage
    };
    // What Pump reports once no context is current.
    struct Outcome {
        GLuint texture;
        bool made, added;
        std::string error;
    };

    int Start(const std::string& path, bool added);
    void Submit();
    void TakeResults();
    // The next picture to finish: the prioritized one when prepared, else the
    // first prepared one, added pictures keeping their order.
    Entry* NextReady();
    void Report(const std::vector<Outcome>& outcomes);
    std::vector<Entry>::iterator Find(GLuint texture);
    std::vector<Entry>::const_iterator Find(GLuint texture) const;

    MainContext* m_pContext;
    int m_nLargestDisplaySide = 0;
    int m_nMaxTextureSize = 0;
    GLuint m_prioritized = 0;
    std::vector<Entry> m_entries;  // in the order begun
    bool m_bPumping = false;
};
