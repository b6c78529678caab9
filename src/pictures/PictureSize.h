#pragma once

// The size a user's picture is kept at as a texture. Both sides become
// powers of two, and neither grows past what the largest display can show:
// a texture much larger than any display gains nothing on screen and only
// takes memory.

// How a side is brought to a power of two.
enum class SideRounding {
    Up,       // the smallest power of two not below the side (pictures the user adds)
    Nearest,  // the mipmap builder's rule: halving down to 1 or 3, where 3 counts as 4
              // (restored pictures)
};

struct TextureShape {
    int width = 0, height = 0;
};

// The smallest power of two not below `side` (1 for sides below 2).
int PowerOfTwoAtLeast(int side);

// The texture's sides for a width × height picture: rounded, then at most
// the power of two at or above `largestDisplaySide` (no such limit while it
// is 0) and at most `maxTextureSize`.
TextureShape PictureTextureShape(int width, int height, SideRounding rounding, int largestDisplaySide,
                                 int maxTextureSize);
