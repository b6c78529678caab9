// The model tests watch fish through the vertex sink, which takes OpenGL's
// place; here every species is drawn once into the sink and once, from the
// same state, into OpenGL itself in feedback mode. What OpenGL rasterises
// must be the sink's primitives: each vertex where the sink's matrix calls
// put it (followed by hand, as OpenGL defines them), in the colour last set,
// with the sink's skin coordinate, and the skin bound last the sink's last.
// So what the sink-based tests show holds for the frame on screen.
#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Species.h"
#include "engine_test_gl.h"
#include "model_matrix.h"
#include "models/FishBlueTang.h"
#include "models_test_util.h"

namespace {

constexpr int kViewport = 1000;
constexpr float kStartColour[4] = {0.25f, 0.5f, 0.75f, 1.0f};
constexpr GLuint kStartSkin = 0;  // the default texture

// What a Draw sends, in order.
struct Event {
    enum Kind { Begin, Vertex, End, Call } kind;
    unsigned mode = 0;
    std::array<float, 3> pos{};
    std::array<float, 2> st{};
    ModelCall call{};
};

class StreamSink : public VertexSink {
public:
    StreamSink() : m_previous(SetVertexSink(this)) {}
    ~StreamSink() override { SetVertexSink(m_previous); }
    StreamSink(const StreamSink&) = delete;
    StreamSink& operator=(const StreamSink&) = delete;

    void Begin(unsigned mode) override { events.push_back({Event::Begin, mode}); }
    void Vertex(const float p[3], float, float, float, float s, float t) override {
        events.push_back({Event::Vertex, 0, {p[0], p[1], p[2]}, {s, t}});
    }
    void End() override { events.push_back({Event::End}); }
    void Call(const ModelCall& call) override { events.push_back({Event::Call, 0, {}, {}, call}); }

    std::vector<Event> events;

private:
    VertexSink* m_previous;
};

// One vertex as feedback mode reports it: window x, y, depth, colour, skin.
struct Corner {
    float win[3];
    float rgba[4];
    float st[2];
};

bool Same(const Corner& a, const Corner& b) {
    for (int k = 0; k < 2; ++k)
        if (std::fabs(a.win[k] - b.win[k]) > 0.02f) return false;
    if (std::fabs(a.win[2] - b.win[2]) > 1e-4f) return false;
    for (int k = 0; k < 4; ++k)
        if (std::fabs(a.rgba[k] - b.rgba[k]) > 1e-4f) return false;
    for (int k = 0; k < 2; ++k)
        if (std::fabs(a.st[k] - b.st[k]) > 1e-5f) return false;
    return true;
}

std::string Describe(const Corner& c) {
    std::ostringstream out;
    out << "window (" << c.win[0] << ", " << c.win[1] << ", " << c.win[2] << ") colour (" << c.rgba[0] << ", "
        << c.rgba[1] << ", " << c.rgba[2] << ") skin (" << c.st[0] << ", " << c.st[1] << ")";
    return out.str();
}

// The orthographic view both draws go through: a cube around the fish.
struct View {
    float centre[3];
    float half;
};

Corner Place(const View& view, const Matrix& modelview, const std::array<float, 3>& pos, const float rgba[4],
             const std::array<float, 2>& st) {
    const std::array<float, 4> eye = Transform(modelview, pos.data());
    Corner c{};
    for (int k = 0; k < 3; ++k) {
        const float ndc = (eye[k] / eye[3] - view.centre[k]) / view.half;
        // glOrtho looks down -z: a larger eye z lies nearer.
        c.win[k] = k < 2 ? (ndc + 1.0f) * 0.5f * kViewport : (1.0f - ndc) * 0.5f;
    }
    std::copy(rgba, rgba + 4, c.rgba);
    std::copy(st.begin(), st.end(), c.st);
    return c;
}

// A run of vertices OpenGL splits into a known number of triangles, or
// lines, each made of vertices of the run: a quad of a strip or a list, a
// triangle, a whole fan or polygon, a line.
struct Piece {
    std::vector<Corner> corners;
    int count;
    int vertices = 3;  // of each: 3 for triangles, 2 for lines
};

void SplitPrimitive(unsigned mode, const std::vector<Corner>& c, std::vector<Piece>& pieces, std::string& error) {
    const std::size_t n = c.size();
    switch (mode) {
    case GL_QUAD_STRIP:
        for (std::size_t i = 0; i + 3 < n; i += 2) pieces.push_back({{c[i], c[i + 1], c[i + 3], c[i + 2]}, 2});
        break;
    case GL_QUADS:
        for (std::size_t i = 0; i + 3 < n; i += 4) pieces.push_back({{c[i], c[i + 1], c[i + 2], c[i + 3]}, 2});
        break;
    case GL_TRIANGLES:
        for (std::size_t i = 0; i + 2 < n; i += 3) pieces.push_back({{c[i], c[i + 1], c[i + 2]}, 1});
        break;
    case GL_TRIANGLE_STRIP:
        for (std::size_t i = 0; i + 2 < n; ++i) pieces.push_back({{c[i], c[i + 1], c[i + 2]}, 1});
        break;
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
        if (n >= 3) pieces.push_back({c, static_cast<int>(n) - 2});
        break;
    case GL_LINES:
        for (std::size_t i = 0; i + 1 < n; i += 2) pieces.push_back({{c[i], c[i + 1]}, 1, 2});
        break;
    case GL_LINE_STRIP:
    case GL_LINE_LOOP:
        for (std::size_t i = 0; i + 1 < n; ++i) pieces.push_back({{c[i], c[i + 1]}, 1, 2});
        if (mode == GL_LINE_LOOP && n > 1) pieces.push_back({{c[n - 1], c[0]}, 1, 2});
        break;
    default: error = "a primitive of mode " + std::to_string(mode) + " the check does not know";
    }
}

// What the sink saw, placed: the pieces in drawing order, the skin bound
// last and the stack's depth at the end.
struct Expected {
    std::vector<Piece> pieces;
    GLuint skin = kStartSkin;
    std::size_t depth = 1;
    std::string error;
};

Expected FollowSink(const std::vector<Event>& events, const View& view) {
    Expected expected;
    CallStack stack;
    float rgba[4];
    std::copy(kStartColour, kStartColour + 4, rgba);
    unsigned mode = 0;
    std::vector<Corner> primitive;
    for (const Event& e : events) {
        switch (e.kind) {
        case Event::Begin:
            mode = e.mode;
            primitive.clear();
            break;
        case Event::Vertex: primitive.push_back(Place(view, stack.Top(), e.pos, rgba, e.st)); break;
        case Event::End: SplitPrimitive(mode, primitive, expected.pieces, expected.error); break;
        case Event::Call:
            stack.Follow(e.call);
            if (e.call.kind == ModelCall::Color) {
                for (int k = 0; k < 3; ++k) rgba[k] = std::clamp(e.call.v[k], 0.0f, 1.0f);
                rgba[3] = 1.0f;
            }
            if (e.call.kind == ModelCall::Texture) expected.skin = static_cast<GLuint>(e.call.v[0]);
            break;
        }
    }
    expected.depth = stack.Depth();
    return expected;
}

// The box of every vertex the sink placed, as the view's cube.
View ViewAround(const std::vector<Event>& events) {
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    CallStack stack;
    for (const Event& e : events) {
        if (e.kind == Event::Call) stack.Follow(e.call);
        if (e.kind != Event::Vertex) continue;
        const std::array<float, 4> p = Transform(stack.Top(), e.pos.data());
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    View view{{0.5f * (lo[0] + hi[0]), 0.5f * (lo[1] + hi[1]), 0.5f * (lo[2] + hi[2])}, 1.0f};
    for (int k = 0; k < 3; ++k) view.half = std::max(view.half, 0.6f * (hi[k] - lo[k]));
    return view;
}

// A triangle or a line as OpenGL reported it.
struct Drawn {
    int vertices;
    Corner corners[3];
};

// What OpenGL reported in feedback mode (GL_3D_COLOR_TEXTURE: 3 + 4 + 4
// values a vertex), or why it cannot be read.
std::vector<Drawn> ReadFeedback(const std::vector<GLfloat>& buffer, GLint used, std::string& error) {
    std::vector<Drawn> drawn;
    constexpr int kValues = 11;
    if (used < 0) error = "the feedback buffer overflowed";
    for (GLint i = 0; i < used && error.empty();) {
        const GLint token = static_cast<GLint>(buffer[i++]);
        Drawn d{};
        if (token == GL_POLYGON_TOKEN) {
            d.vertices = static_cast<int>(buffer[i++]);
            if (d.vertices != 3) error = "a polygon of " + std::to_string(d.vertices) + " vertices";
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            d.vertices = 2;
        } else {
            error = "OpenGL received something other than polygons and lines (token " + std::to_string(token) + ")";
        }
        if (!error.empty()) break;
        for (int k = 0; k < d.vertices; ++k, i += kValues) {
            const GLfloat* v = &buffer[i];
            std::copy(v, v + 3, d.corners[k].win);
            std::copy(v + 3, v + 7, d.corners[k].rgba);
            std::copy(v + 7, v + 9, d.corners[k].st);
        }
        drawn.push_back(d);
    }
    return drawn;
}

// One fish of the species, from seed: built, swum a while, then held at a
// turn and tilt that no axis lines up with, so every matrix call counts.
// Drawn into the sink when one is set, else into OpenGL.
void DrawSwimmingFish(int species, const DrawArgs& args) {
    plat::srand(static_cast<unsigned>(100 + species));
    CFishBlueTang::s_nMouthTick = 0;  // the mouth timer the whole class shares
    Held fish(*FindFishClass(GetSpecies(species).model));
    fish->SetBounds(-85, 85, 30, -22, -41, 0);
    fish->m_fX = 1;
    fish->m_fY = 5;
    fish->m_fZ = -30;
    {
        StreamSink unseen;
        for (int frame = 0; frame < 24; ++frame) fish.Draw(args);
    }
    fish->m_fYaw = fish->m_fYawTarget = 37.0f;
    fish->m_fPitch = fish->m_fPitchTarget = 11.0f;
    fish.Draw(args);
}

void OrthoAround(const View& view) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(view.centre[0] - view.half, view.centre[0] + view.half, view.centre[1] - view.half,
            view.centre[1] + view.half, -(view.centre[2] + view.half), -(view.centre[2] - view.half));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Matches what OpenGL drew to the sink's pieces in order; the first
// mismatch, or "" when every piece came out whole and nothing else did.
std::string Compare(const Expected& expected, const std::vector<Drawn>& drawn) {
    std::size_t next = 0;
    for (std::size_t p = 0; p < expected.pieces.size(); ++p) {
        const Piece& piece = expected.pieces[p];
        std::vector<bool> used(piece.corners.size(), false);
        for (int t = 0; t < piece.count; ++t, ++next) {
            if (next >= drawn.size())
                return "OpenGL drew " + std::to_string(drawn.size()) + " primitives, fewer than the sink's pieces";
            if (drawn[next].vertices != piece.vertices)
                return "primitive " + std::to_string(next) + " (piece " + std::to_string(p) + ") has " +
                       std::to_string(drawn[next].vertices) + " vertices, not " + std::to_string(piece.vertices);
            for (int k = 0; k < piece.vertices; ++k) {
                const Corner& c = drawn[next].corners[k];
                const auto match = std::find_if(piece.corners.begin(), piece.corners.end(),
                                                [&](const Corner& e) { return Same(e, c); });
                if (match == piece.corners.end()) {
                    std::string near = "the piece's first vertex at " + Describe(piece.corners[0]);
                    return "primitive " + std::to_string(next) + " (piece " + std::to_string(p) + ") has a vertex at " +
                           Describe(c) + " that the sink did not send; " + near;
                }
                used[match - piece.corners.begin()] = true;
            }
        }
        for (std::size_t k = 0; k < used.size(); ++k) {
            const bool repeated = std::any_of(piece.corners.begin(), piece.corners.end(), [&](const Corner& e) {
                return &e != &piece.corners[k] && Same(e, piece.corners[k]);
            });
            if (!used[k] && !repeated)
                return "piece " + std::to_string(p) + " lost its vertex at " + Describe(piece.corners[k]);
        }
    }
    if (next != drawn.size())
        return "OpenGL drew " + std::to_string(drawn.size() - next) + " primitives beyond the sink's pieces";
    return "";
}

TEST(ModelsThroughOpenGL, EverySpeciesReachesOpenGLAsTheSinkSeesIt) {
    TestGlContext gl(kViewport, kViewport);
    if (!gl.Available()) GTEST_SKIP() << "no offscreen OpenGL context";
    glViewport(0, 0, kViewport, kViewport);
    glDisable(GL_CULL_FACE);
    GLuint plants[18];
    glGenTextures(18, plants);
    std::vector<GLfloat> buffer(1u << 22);

    int species = 0;
    for (int s = 0; s < kSpeciesTableSize; ++s) {
        if (!FindFishClass(GetSpecies(s).model)) continue;
        const DrawArgs args = SpeciesDrawArgs(s, plants);
        const std::string label = "species " + std::to_string(s) + " (" + FindFishClass(GetSpecies(s).model)->name +
                                  ", variant " + std::to_string(args.variant) + ")";

        std::vector<Event> events;
        {
            StreamSink sink;
            DrawSwimmingFish(s, args);
            events = sink.events;
        }
        const View view = ViewAround(events);
        const Expected expected = FollowSink(events, view);
        ASSERT_EQ(expected.error, "") << label;

        OrthoAround(view);
        glColor4fv(kStartColour);
        glBindTexture(GL_TEXTURE_2D, kStartSkin);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
        glRenderMode(GL_FEEDBACK);
        DrawSwimmingFish(s, args);
        const GLint used = glRenderMode(GL_RENDER);
        std::string error;
        const std::vector<Drawn> drawn = ReadFeedback(buffer, used, error);
        ASSERT_EQ(error, "") << label;

        EXPECT_EQ(Compare(expected, drawn), "") << label;
        GLint skin = -1, depth = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &skin);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(static_cast<GLuint>(skin), expected.skin) << label << ": the skin bound last";
        EXPECT_EQ(static_cast<std::size_t>(depth), expected.depth) << label << ": the matrix stack's depth";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << label;
        ++species;
    }
    EXPECT_EQ(species, kSpeciesTableSize) << "every species has its class";
    glDeleteTextures(18, plants);
}

}  // namespace
