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
