/*
 * Turns one fish into RGB pictures from an offscreen framebuffer. Each picture first measures the
 * posed fish by drawing it in feedback mode into a box in tank units. It then clears to the
 * backdrop, fits a perspective camera and fog to that box, draws the textured fish and reads the
 * pixels back with the top row first. The swimming shot runs a fresh fish of the same class
 * through frames that are not shown before drawing it once. The skin layout records texture
 * coordinates through a vertex sink and outlines them over the skin image.
 */
#include "FishShots.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/VertexSink.h"
#include "platform/Random.h"

namespace {

constexpr double kFieldOfView = 30.0;
// The backdrop is a dim blue-grey, so dark and pale fish both stand out;
// the fog still fades toward black as in the tank.
constexpr float kBackdrop[3] = {0.17f, 0.21f, 0.27f};

}  // namespace

void PoseFish(CFishBase& fish) {
    // Current and target values are set alike, so no turn, pitch or wobble is pending from an
    // earlier state.
    for (WaveOsc& w : fish.m_wave) {
        w.phase = 0.0f;
        w.freq = 0.0f;
        w.step = 0.0f;
        w.tick = 0;
    }
    fish.m_bFinFlag = 1;
    fish.m_fYaw = fish.m_fYawTarget = fish.m_fBendTarget = 0.0f;
    fish.m_fPitch = fish.m_fPitchTarget = 0.0f;
    fish.m_fWobble = fish.m_fWobbleStep = 0.0f;
    fish.m_nWanderTick = 0;
    fish.m_fX = fish.m_fY = fish.m_fZ = 0.0f;
}

namespace {

// Posing again before every draw means a measuring draw and a later textured draw start from the
// same state.
void DrawPosed(CFishArray& fish, const DrawArgs& args) {
    PoseFish(fish[0]);
    fish.Draw(0, args);
}

struct Box {
    // The first vertex sets both bounds; a drawing with no vertices leaves the box inverted, with
    // negative extents.
    float lo[3] = {1e9f, 1e9f, 1e9f};
    float hi[3] = {-1e9f, -1e9f, -1e9f};
    float Centre(int k) const { return 0.5f * (lo[k] + hi[k]); }
    float Extent(int k) const { return hi[k] - lo[k]; }
};

// The box in tank units of what draw draws, with every transform it
// applies: drawn in feedback mode through an orthographic view 200 units
// wide.
Box MeasureDrawing(const std::function<void()>& draw) {
    constexpr float kHalf = 100.0f;
    // 2^21 floats; if the drawing overflows this buffer, glRenderMode returns a negative count,
    // the loop below never runs and the box stays empty.
    std::vector<GLfloat> feedback(1u << 21);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D, feedback.data());
    // 200 pixels for 200 units, so a window coordinate is the tank coordinate plus 100; x = -30
    // lands at window x 70.
    glViewport(0, 0, 200, 200);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kHalf, kHalf, -kHalf, kHalf, -kHalf, kHalf);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    Box box;
    auto take = [&](const GLfloat* v) {
        // Undoes viewport and depth range: depth 0 is z = 100 (near plane of glOrtho), 0.5 is z =
        // 0 and 1 is z = -100.
        const float p[3] = {v[0] - kHalf, v[1] - kHalf, kHalf * (1.0f - 2.0f * v[2])};
        for (int k = 0; k < 3; ++k) {
            box.lo[k] = std::min(box.lo[k], p[k]);
            box.hi[k] = std::max(box.hi[k], p[k]);
        }
    };
    // Each token is followed by its data in GL_3D form: a polygon by its vertex count and then 3
    // floats per vertex, a line by two vertices, a point by one.
    for (GLint i = 0; i < used;) {
        const GLint token = static_cast<GLint>(feedback[i++]);
        if (token == GL_POLYGON_TOKEN) {
            const GLint n = static_cast<GLint>(feedback[i++]);
            for (GLint k = 0; k < n; ++k, i += 3) take(&feedback[i]);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            take(&feedback[i]);
            take(&feedback[i + 3]);
            i += 6;
        } else if (token == GL_POINT_TOKEN) {
            take(&feedback[i]);
            i += 3;
        } else {
            ++i;  // pass-through and bitmap markers carry no vertex we need
        }
    }
    return box;
}

// The fish's box, posed.
Box MeasureFish(CFishArray& fish, const DrawArgs& args) {
    return MeasureDrawing([&] { DrawPosed(fish, args); });
}

Shot ReadShot(int width, int height) {
    Shot shot{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    std::vector<std::uint8_t> rows(shot.rgb.size());
    // Rows are packed tightly, because width * 3 need not be a multiple of 4 (width 3 gives 9
    // bytes).
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    // glReadPixels gives the bottom row first, so shot row y comes from GL row height-1-y; with
    // height 256, row 0 comes from row 255.
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[(height - 1 - y) * stride], stride, &shot.rgb[y * stride]);
    return shot;
}

void BeginShot(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(kBackdrop[0], kBackdrop[1], kBackdrop[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The camera a distance away from the box centre along the view axis, so
// the box fills most of the picture; the fog is light: about a fifth of the
// colour is gone at the fish's middle, more on its far side.
void PlaceCamera(const Box& box, FishView view, int width, int height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float across = box.Extent(0);
    // The side camera looks along z, so the picture's height is y; the camera above looks down y
    // with -z as up, so the height is z.
    const float up = view == FishView::Side ? box.Extent(1) : box.Extent(2);
    const float depth = view == FishView::Side ? box.Extent(2) : box.Extent(1);
    const float tanHalf = static_cast<float>(std::tan(kFieldOfView * 0.5 * M_PI / 180.0));
    // tan(15°) is about 0.268; for a box 40 across, 10 up and 8 deep at aspect 2, the width term
    // 20/0.536 ≈ 37.3 beats 5/0.268 ≈ 18.7, giving 1.12 * 37.3 + 4 ≈ 45.8 to the centre.
    const float distance = 1.12f * std::max(up * 0.5f / tanHalf, across * 0.5f / (tanHalf * aspect)) + depth * 0.5f;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Near at 5% and far at four times the distance keep the whole box inside the clip range.
    gluPerspective(kFieldOfView, aspect, distance * 0.05, distance * 4.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float cx = box.Centre(0), cy = box.Centre(1), cz = box.Centre(2);
    if (view == FishView::Side)
        gluLookAt(cx, cy, cz + distance, cx, cy, cz, 0, 1, 0);
    else
        gluLookAt(cx, cy + distance, cz, cx, cy, cz, 0, 0, -1);
    const GLfloat black[4] = {0, 0, 0, 1};
    glFogi(GL_FOG_MODE, GL_EXP);
    glFogfv(GL_FOG_COLOR, black);
    glFogf(GL_FOG_DENSITY, 0.22f / distance);
    glEnable(GL_FOG);
}

// Records what the fish draws: each primitive's mode and skin coordinates.
class SkinRecorder : public VertexSink {
public:
    struct Primitive {
        unsigned mode;
        std::vector<float> st;
    };
    // Installs itself as the vertex sink and keeps the one before; the destructor puts it back, so
    // recorders must end in the reverse order they began, and copying is forbidden so the restore
    // happens once.
    SkinRecorder() : m_previous(SetVertexSink(this)) {}
    ~SkinRecorder() override { SetVertexSink(m_previous); }
    SkinRecorder(const SkinRecorder&) = delete;
    SkinRecorder& operator=(const SkinRecorder&) = delete;

    void Begin(unsigned mode) override { primitives.push_back({mode, {}}); }
    // Only s and t are kept, interleaved; a vertex before any Begin is dropped.
    void Vertex(const float*, float, float, float, float s, float t) override {
        if (primitives.empty()) return;
        primitives.back().st.push_back(s);
        primitives.back().st.push_back(t);
    }
    void End() override {}

    std::vector<Primitive> primitives;

private:
    VertexSink* m_previous;
};

// The posed fish with its skin, through the camera in place; fog ends with it.
void DrawTextured(CFishArray& fish, const DrawArgs& args, GLuint skin) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, skin);
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawPosed(fish, args);
    // Fog enabled by PlaceCamera is switched off here, so it applies to this one draw.
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

Shot ShootFish(CFishArray& fish, const DrawArgs& args, GLuint skin, FishView view, int width, int height) {
    // Measuring comes first because it replaces viewport and projection; BeginShot and PlaceCamera
    // set them again.
    const Box box = MeasureFish(fish, args);
    BeginShot(width, height);
    PlaceCamera(box, view, width, height);
    DrawTextured(fish, args, skin);
    return ReadShot(width, height);
}

Shot ShootSwimming(CFishArray& fish, const DrawArgs& args, GLuint skin, int frames, int width, int height) {
    Box box = MeasureFish(fish, args);
    // Room for a bent body and beating fins around the resting box.
    for (int k = 0; k < 3; ++k) {
        // A quarter of the larger of length and width goes on every side of every axis; a fish 40
        // long gains 10 each way.
        const float margin = 0.25f * std::max(box.Extent(0), box.Extent(2));
        box.lo[k] -= margin;
        box.hi[k] += margin;
    }
    // Reseeding makes the swim the same on every call, whatever was drawn before.
    plat::srand(1);
    CFishArray swimmer;
    swimmer.SetClass(fish.Class());
    swimmer.SetSize(1);
    swimmer[0].SetBounds(-60.0f, 60.0f, 40.0f, -40.0f, 40.0f, -120.0f);
    {
        SkinRecorder unseen;  // the frames before the shot are not drawn
        for (int i = 0; i < frames; ++i) {
            // Each frame's matrix changes are undone, so they do not pile up over the frames.
            glPushMatrix();
            swimmer.Draw(0, args);
            glPopMatrix();
        }
    }
    BeginShot(width, height);
    PlaceCamera(box, FishView::Side, width, height);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, skin);
    glColor3f(1.0f, 1.0f, 1.0f);
    swimmer.Draw(0, args);
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_2D);
    return ReadShot(width, height);
}

void DrawFittedSide(const std::function<void()>& draw, int x, int y, int width, int height) {
    // The first run of draw only measures, with identity matrices and the feedback viewport.
    const Box box = MeasureDrawing(draw);
    glViewport(x, y, width, height);
    // The scissor keeps the depth clear inside this viewport, leaving the rest of the framebuffer
    // as it was.
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    PlaceCamera(box, FishView::Side, width, height);
    // PlaceCamera enables fog; it is turned off here so the fitted drawing keeps its own colours.
    glDisable(GL_FOG);
    glEnable(GL_DEPTH_TEST);
    draw();
    glDisable(GL_SCISSOR_TEST);
}

void DrawFishSide(CFishArray& fish, const DrawArgs& args, GLuint skin, int x, int y, int width, int height) {
    DrawFittedSide([&] { DrawTextured(fish, args, skin); }, x, y, width, height);
}

Shot ShootSkinLayout(CFishArray& fish, const DrawArgs& args, GLuint skin, int width, int height) {
    std::vector<SkinRecorder::Primitive> primitives;
    {
        SkinRecorder recorder;
        DrawPosed(fish, args);
        primitives = std::move(recorder.primitives);
    }
    BeginShot(width, height);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // x runs 0..1 and y runs 1..2, so the skin quad below covers the picture once with t from 1 to
    // 2.
    glOrtho(0.0, 1.0, 1.0, 2.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, skin);
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1), glVertex2f(0, 1);
    glTexCoord2f(1, 1), glVertex2f(1, 1);
    glTexCoord2f(1, 2), glVertex2f(1, 2);
    glTexCoord2f(0, 2), glVertex2f(0, 2);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    // Polygons are outlined, not filled; lines come out as drawn.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor3f(1.0f, 1.0f, 0.3f);
    for (const SkinRecorder::Primitive& p : primitives) {
        // The skin repeats: a part whose t runs below 1 shows the picture
        // one higher, and is outlined there.
        float lowest = 2.0f;
        for (std::size_t i = 1; i < p.st.size(); i += 2) lowest = std::min(lowest, p.st[i]);
        // Shifts by whole repeats so the lowest t lands in [1, 2): t 0.2..0.6 gives lift 1 and
        // draws at 1.2..1.6; a lowest t of -0.3 gives lift 2.
        const float lift = 1.0f - std::floor(lowest);
        glBegin(p.mode);
        for (std::size_t i = 0; i + 1 < p.st.size(); i += 2) glVertex2f(p.st[i], p.st[i + 1] + lift);
        glEnd();
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    return ReadShot(width, height);
}
