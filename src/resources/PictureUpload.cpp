#include "resources/PictureUpload.h"

#include <GL/glext.h>
#include <algorithm>
#include <utility>

PictureUpload::PictureUpload(GLuint texture, PictureLevels picture, bool mipmapped)
    : m_texture(texture), m_picture(std::move(picture)), m_bMipmapped(mipmapped) {}

bool PictureUpload::Step(Clock::time_point deadline) {
    if (Done()) return true;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (!m_bStarted) {
        // Every level's storage first, so the texture's shape is fixed
        // before its rows arrive. The filter comes first: it tells the
        // driver whether to lay out room for the levels, which spares it
        // copying level 0 into a new layout when level 1 arrives.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_bMipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        for (std::size_t i = 0; i < m_picture.levels.size(); ++i) {
            const PictureLevels::Level& level = m_picture.levels[i];
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA, level.width, level.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        }
        m_bStarted = true;
    }
    do {
        UploadBand();
    } while (!Done() && Clock::now() < deadline);
    if (Done()) Finish();
    glBindTexture(GL_TEXTURE_2D, 0);
    return Done();
}

void PictureUpload::UploadBand() {
    PictureLevels::Level& level = m_picture.levels[m_nLevel];
    const std::size_t rowBytes = static_cast<std::size_t>(level.width) * 4;
    const int rows = std::min(level.height - m_nRow, static_cast<int>(std::max<std::size_t>(1, kUploadBandBytes / rowBytes)));
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(m_nLevel), 0, m_nRow, level.width, rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, level.pixels.data() + rowBytes * static_cast<std::size_t>(m_nRow));
    m_nRow += rows;
    if (m_nRow >= level.height) {
        level.pixels = {};
        ++m_nLevel;
        m_nRow = 0;
    }
}

void PictureUpload::Finish() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = m_bMipmapped ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
