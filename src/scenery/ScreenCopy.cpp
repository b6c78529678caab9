/*
 * Keeps a screen-size texture in step with the frame buffer by reading pixels into memory and
 * uploading them: Init allocates the buffer and defines the texture's storage, and Refill then
 * overwrites that storage in place.
 */
#include "scenery/ScreenCopy.h"

#include <cstddef>

void CScreenCopy::Init(GLuint texture, int width, int height) {
    m_texture = texture;
    m_nWidth = width;
    m_nHeight = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, m_pixels.data());
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, m_pixels.data());
}

void CScreenCopy::Refill() {
    glReadPixels(0, 0, m_nWidth, m_nHeight, GL_BGRA, GL_UNSIGNED_BYTE, m_pixels.data());
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // The sub-image upload reuses the storage that Init defined, so Init must run first.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_nWidth, m_nHeight, GL_BGRA, GL_UNSIGNED_BYTE, m_pixels.data());
}
