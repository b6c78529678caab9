#pragma once

#include <GL/gl.h>
#include <chrono>
#include <cstddef>

#include "pictures/PictureLevels.h"

// Hands a prepared picture to GL a band of rows at a time, so that the frame
// loop can upload a large picture over several ticks and keep its pace. The
// texture name is the caller's; it is complete (every level, its filters
// and wrap) only once Step has said so, and nothing may draw it before.
// Each step binds the texture and leaves texture 0 bound.
class PictureUpload {
public:
    using Clock = std::chrono::steady_clock;

    // A mipmapped picture repeats and filters through its levels; one
    // without mipmaps is clamped to the edge with linear filters.
    PictureUpload(GLuint texture, PictureLevels picture, bool mipmapped);

    // Uploads bands until `deadline`, at least one. True once every level is
    // in; the prepared pixels are released then.
    bool Step(Clock::time_point deadline);
    bool Done() const { return m_nLevel >= m_picture.levels.size(); }
    // The first step lays out the texture's storage, the dearest part.
    bool Started() const { return m_bStarted; }
    GLuint Texture() const { return m_texture; }

private:
    void UploadBand();
    void Finish();

    GLuint m_texture;
    PictureLevels m_picture;
    std::size_t m_nLevel = 0;  // the level being uploaded
    int m_nRow = 0;            // its next row
    bool m_bMipmapped;
    bool m_bStarted = false;
};

// Rows per band: about a quarter of a megabyte each.
constexpr std::size_t kUploadBandBytes = std::size_t{1} << 18;
