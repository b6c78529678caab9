#include "resources/Textures.h"

#include <GL/glu.h>


namespace {

GLenum GlFormat(UploadFormat format) { return format == UploadFormat::Bgra ? GL_BGRA_EXT : GL_BGR_EXT; }

GLint MaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : 64;
}

void SetFilters(GLint minFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void SetRepeat() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

bool PowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Uploads RGBA pixels with every mipmap level. A picture that already fits
// (power-of-two sides within the driver's limit) has its levels made by the
// driver, which is many times faster than the utility library's generic
// path; any other picture goes through the utility library, which scales it.
void UploadMipmapped(int width, int height, const std::uint8_t* rgba) {
    const int cap = MaxTextureSize();
    if (PowerOfTwo(width) && PowerOfTwo(height) && width <= cap && height <= cap) {
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_FALSE);
    } else {
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
}

}  // namespace

bool PrepareBmpImage(const BmpImage& image, PreparedImage& result) {
    return FitBmpImage(image, MaxTextureSize(), result);
}

void UploadBmpTexture(const std::string& path) {
    BmpImage image;
    if (!ReadBmpFile(path, image)) return;
    SetFilters(GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    PreparedImage prepared;
    if (PrepareBmpImage(image, prepared)) {
        glTexImage2D(GL_TEXTURE_2D, 0, prepared.components, prepared.width, prepared.height, 0,
                     GlFormat(prepared.format), GL_UNSIGNED_BYTE, prepared.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, prepared.components, image.info.width, image.info.height, 0,
                     GlFormat(prepared.format), GL_UNSIGNED_BYTE, image.Pixels());
    }
}

void LoadBmpTexture(const std::string& path, GLuint& texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    UploadBmpTexture(path);
}

void LoadMipmappedTexture(const std::string& path, GLuint& texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    BmpInfo info;
    const std::vector<std::uint8_t> rgba = LoadBmpRgba(path, info);
    // Without pixels the texture stays without image: the mipmap builder is
    // never handed an empty buffer.
    if (!rgba.empty())
        UploadMipmapped(info.width, info.height, rgba.data());
    SetRepeat();
    SetFilters(GL_LINEAR_MIPMAP_NEAREST);
}

GLuint CreateEmptyTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<std::uint8_t> zeros(128 * 128 * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, 128, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
    SetFilters(GL_LINEAR);
    return texture;
}
