#pragma once

#include <GL/gl.h>
#include <string>

#include "pictures/BmpImage.h"

// Texture makers; each needs a current rendering context (the main one, so
// every display shares the result).

// FitBmpImage with the driver's largest texture size.
bool PrepareBmpImage(const BmpImage& image, PreparedImage& result);
// Uploads the bitmap at `path` into the bound texture, linear filters, no
// mipmaps. A file that cannot be read leaves the texture without image.
void UploadBmpTexture(const std::string& path);
void LoadBmpTexture(const std::string& path, GLuint& texture);
// A mipmapped RGBA texture from a 24-bit background bitmap; pure black
// becomes transparent.
void LoadMipmappedTexture(const std::string& path, GLuint& texture);
// 128 × 128 transparent black texels.
GLuint CreateEmptyTexture();
// The user's picture, mipmapped; 0 after a message box when it cannot be
// decoded.
GLuint LoadImageTexture(const std::string& path);
// The user's picture scaled to power-of-two sides, rows flipped so the top
// is at t = 1, no mipmaps. 0 with the decoder's reason in `error`.
GLuint LoadPowerOfTwoTexture(const std::string& path, std::string& error);
