#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <vector>

// The picture under the ripple: a screen-size texture refilled from the
// frame just drawn. The pixels pass through memory as blue, green, red,
// alpha: the window's own layout and the texture's, so the software
// rasteriser moves them with plain row copies (a texture without alpha would
// cost a conversion of every pixel; the ripple blends nothing, so the alpha
// it carries changes no colour). Copying from the window straight into
// the texture would instead run a full-screen drawing pass just to turn the
// window's rows the other way up.
class CScreenCopy {
public:
    // Takes the texture (filters already set) for a width x height screen
    // and fills it from the current read buffer; call once, with the
    // context current.
    void Init(GLuint texture, int width, int height);
    // Refills the texture from the lower-left width x height pixels of the
    // current read buffer and leaves it bound. Where the buffer is smaller,
    // the texture keeps what it held, as a direct copy would.
    void Refill();
    GLuint Texture() const { return m_texture; }

private:
    GLuint m_texture = 0;
    int m_nWidth = 0, m_nHeight = 0;
    // The last frame read, kept whole: a read clipped by a smaller buffer
    // leaves the rest as the texture already holds it.
    std::vector<std::uint8_t> m_pixels;
};
