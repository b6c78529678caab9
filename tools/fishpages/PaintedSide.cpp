#include "PaintedSide.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The outline of a class, in body lengths and body heights.
struct Outline {
    float depth;       // body height over body length
    float tailLength;  // tail fin length over body length
    float tailSpread;  // tail fin height over body height
    float fork;        // 0 a fan or round tail .. 1 a deep fork
    float dorsal;      // dorsal fin height over body height (0: none)
    float anal;        // anal fin height over body height
    float peduncle;    // height at the tail's root over body height
};

constexpr Outline kGeneric{0.32f, 0.28f, 1.1f, 0.5f, 0.35f, 0.2f, 0.3f};

Outline OutlineOf(FishModel model) {
    using M = FishModel;
    switch (model) {
    case M::TurquoiseDiscus: return {0.85f, 0.16f, 0.55f, 0.0f, 0.18f, 0.18f, 0.25f};
    case M::DemeKin: return {0.6f, 0.45f, 1.3f, 0.3f, 0.3f, 0.15f, 0.3f};
    case M::GuppyBlueGrass: return {0.3f, 0.55f, 1.8f, 0.0f, 0.3f, 0.15f, 0.4f};
    case M::HariyoM: return {0.28f, 0.22f, 0.9f, 0.3f, 0.25f, 0.15f, 0.2f};
    case M::RedDevil: return {0.5f, 0.25f, 0.9f, 0.0f, 0.35f, 0.3f, 0.35f};
    case M::Kihada: return {0.3f, 0.32f, 1.6f, 0.9f, 0.5f, 0.45f, 0.12f};
    case M::Kazika: return {0.24f, 0.2f, 0.9f, 0.0f, 0.3f, 0.2f, 0.3f};
    // A ray flapping: the wings rise and fall as fins, a whip for a tail.
    case M::Manta: return {0.2f, 0.7f, 0.15f, 0.0f, 1.6f, 1.0f, 0.1f};
    case M::Bora: return {0.25f, 0.25f, 1.0f, 0.6f, 0.25f, 0.15f, 0.25f};
    case M::MedakaF: return {0.22f, 0.22f, 0.9f, 0.0f, 0.15f, 0.35f, 0.35f};
    case M::Manbou: return {0.8f, 0.1f, 0.9f, 0.0f, 0.55f, 0.55f, 0.85f};
    case M::Koi: return {0.28f, 0.26f, 1.0f, 0.5f, 0.3f, 0.15f, 0.3f};
    case M::Namazu: return {0.2f, 0.2f, 0.9f, 0.0f, 0.15f, 0.25f, 0.4f};
    case M::Oikawa: return {0.26f, 0.26f, 1.1f, 0.7f, 0.35f, 0.35f, 0.25f};
    case M::NeonTetra: return {0.3f, 0.25f, 1.0f, 0.7f, 0.3f, 0.2f, 0.25f};
    case M::ShovelNose: return {0.16f, 0.3f, 1.2f, 0.8f, 0.3f, 0.15f, 0.25f};
    case M::Sharksucker: return {0.15f, 0.25f, 1.1f, 0.5f, 0.2f, 0.2f, 0.3f};
    case M::RedBetta: return {0.3f, 0.6f, 2.2f, 0.0f, 0.8f, 0.8f, 0.5f};
    case M::Rantyu: return {0.62f, 0.35f, 1.1f, 0.3f, 0.0f, 0.1f, 0.3f};
    default: return kGeneric;
    }
}

// Where the generic skin keeps what: its body inside the rims, back on top;
// the texture holds the picture's bottom row first.
constexpr float kBodyS0 = 0.045f, kBodyS1 = 0.955f;
constexpr float kBackV = 0.09f, kBellyV = 0.91f;
constexpr float kBackRimV = 0.02f, kBellyRimV = 0.98f, kTailRimS = 0.985f;

void SkinVertex(float s, float v, float x, float y) {
    glTexCoord2f(s, 1.0f - v);
    glVertex2f(x, y);
}

// Half the body's height at u (0 snout .. 1 tail root), in body lengths:
// a blunt snout, the deepest point about a third back, the narrow root.
float HalfHeight(const Outline& o, float u) {
    const float swell = std::pow(std::sin(static_cast<float>(M_PI) * std::pow(u, 0.7f)), 0.8f);
    const float snout = std::sqrt(std::min(1.0f, (u + 0.01f) / 0.1f));
    return 0.5f * o.depth * (o.peduncle + (1.0f - o.peduncle) * swell) * snout;
}

void PaintBody(const Outline& o) {
    constexpr int kColumns = 48;
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= kColumns; ++i) {
        const float u = static_cast<float>(i) / kColumns;
        const float h = HalfHeight(o, u), s = kBodyS0 + u * (kBodyS1 - kBodyS0);
        SkinVertex(s, kBackV, u, h);
        SkinVertex(s, kBellyV, u, -h);
    }
    glEnd();
}

// A fin along the back (side 1) or the belly (side -1) from u0 to u1,
// rising to `height` body heights with its tip swept back.
void PaintFin(const Outline& o, float u0, float u1, float height, int side) {
    if (height <= 0.0f) return;
    const float v = side > 0 ? kBackRimV : kBellyRimV;
    const float tall = height * o.depth;
    glBegin(GL_POLYGON);
    SkinVertex(u0, v, u0, side * HalfHeight(o, u0) * 0.9f);
    SkinVertex(u0 + 0.55f * (u1 - u0), v, u0 + 0.55f * (u1 - u0), side * (HalfHeight(o, u0) + tall));
    SkinVertex(u1 + 0.08f, v, u1 + 0.08f, side * (HalfHeight(o, u1) + tall * 0.45f));
    SkinVertex(u1, v, u1, side * HalfHeight(o, u1) * 0.9f);
    glEnd();
}

// The tail from its root: a fan of points from the upper to the lower tip,
// notched in the middle by the fork and rounded where there is none.
void PaintTail(const Outline& o) {
    constexpr int kPoints = 12;
    const float root = HalfHeight(o, 1.0f), spread = 0.5f * o.tailSpread * o.depth;
    glBegin(GL_TRIANGLE_FAN);
    SkinVertex(kTailRimS, 0.5f, 0.97f, 0.0f);
    SkinVertex(kTailRimS, 0.1f, 0.97f, root);
    for (int i = 0; i <= kPoints; ++i) {
        const float k = 1.0f - 2.0f * static_cast<float>(i) / kPoints;  // 1 upper tip .. -1 lower tip
        const float notch = o.fork * 0.6f * (1.0f - std::fabs(k));
        const float bulge = 0.2f * (1.0f - o.fork) * (1.0f - k * k);
        SkinVertex(kTailRimS, 0.5f - 0.4f * k, 1.0f + o.tailLength * (1.0f - notch + bulge), k * spread);
    }
    SkinVertex(kTailRimS, 0.9f, 0.97f, -root);
    glEnd();
}

void Disc(float cx, float cy, float r) {
    constexpr int kSteps = 24;
    glBegin(GL_TRIANGLE_FAN);
    glVertex2f(cx, cy);
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / kSteps;
        glVertex2f(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    glEnd();
}

void PaintEye(const Outline& o) {
    const float u = 0.085f, r = std::max(0.022f, 0.08f * o.depth);
    const float y = 0.3f * HalfHeight(o, u);
    glColor3f(0.85f, 0.72f, 0.35f);
    Disc(u, y, r);
    glColor3f(0.05f, 0.05f, 0.07f);
    Disc(u, y, r * 0.62f);
    glColor3f(1.0f, 1.0f, 1.0f);
    Disc(u - r * 0.25f, y + r * 0.25f, r * 0.2f);
}

// The figure's extent in body lengths, fins and tail included.
void FitFigure(const Outline& o, int width, int height) {
    const float top = 0.5f * o.depth * (1.0f + 2.0f * std::max(o.dorsal, 0.5f * o.tailSpread - 0.5f));
    const float bottom = 0.5f * o.depth * (1.0f + 2.0f * std::max(o.anal, 0.5f * o.tailSpread - 0.5f));
    const float left = -0.02f, right = 1.0f + o.tailLength * (1.0f + 0.2f * (1.0f - o.fork)) + 0.02f;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float cx = 0.5f * (left + right), cy = 0.5f * (top - bottom);
    const float halfY = 0.56f * std::max(top + bottom, (right - left) / aspect);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(cx - halfY * aspect, cx + halfY * aspect, cy - halfY, cy + halfY, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

void PaintSideFromSkin(FishModel model, GLuint skin, int x, int y, int width, int height) {
    const Outline o = OutlineOf(model);
    glViewport(x, y, width, height);
    FitFigure(o, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, skin);
    glColor3f(1.0f, 1.0f, 1.0f);
    PaintFin(o, 0.3f, 0.62f, o.dorsal, 1);
    PaintFin(o, 0.62f, 0.82f, o.anal, -1);
    PaintTail(o);
    PaintBody(o);
    glDisable(GL_TEXTURE_2D);
    PaintEye(o);
    glColor3f(1.0f, 1.0f, 1.0f);
}
