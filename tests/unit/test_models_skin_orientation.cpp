// Every textured part of every model class takes its skin the way round the
// painter lays it: a body's head end and back, a fin's root, an eye's top.
// A mirrored projection stays inside its rectangle, so the check is of
// direction: the painter logs what it lays where (which way a body's frame
// runs, where a fin's rays start), and across the vertices of a still fish
// the skin coordinate must rise where the place does.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include "engine/Species.h"
#include "models/FishAmagoMesh.h"
#include "models/FishAngelMesh.h"
#include "models/FishTurquoiseDiscusMesh.h"
#include "model_matrix.h"
#include "models_test_util.h"
#include "skins/PaintedSpecies.h"
#include "skins/PartLog.h"
#include "skins/SpeciesLooks.h"

namespace {

using assetgen::Across;
using assetgen::LoggedPart;
using assetgen::PartKind;

// A vertex on the fish skin in the model's own axes (x from the head back,
// out the distance from the midplane, z up) with its skin coordinate.
struct SkinVertex {
    float x, out, z;
    float s, t;
    int primitive;  // the strip (or other primitive) it was drawn in
};

// Follows the draw's matrix calls and keeps the vertices drawn with the
// fish's skin bound (after a kind binds a picture of its own, none) where
// the model puts them. A part a kind turns into a place of its own (a fin
// carried as a tail) shows its skin as the kind designs it, not as its
// projection runs: its vertices are left out.
class SkinSink : public VertexSink {
public:
    SkinSink() : m_previous(SetVertexSink(this)) {}
    ~SkinSink() override { SetVertexSink(m_previous); }

    void Begin(unsigned) override { ++m_primitive; }
    void End() override {}
    void Vertex(const float p[3], float, float, float, float s, float t) override {
        const Level& level = m_stack.back();
        if (!m_onSkin || level.placed) return;
        const Matrix& m = level.m;
        float w[3];
        for (int r = 0; r < 3; ++r) w[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
        // The frame turns model z up to the tank's y; turned back.
        vertices.push_back({w[0], std::fabs(w[2]), w[1], s, t, m_primitive});
    }
    void Call(const ModelCall& call) override {
        const float* v = call.v;
        Level& level = m_stack.back();
        switch (call.kind) {
        case ModelCall::Push: m_stack.push_back(level); break;
        case ModelCall::Pop: m_stack.pop_back(); break;
        case ModelCall::Rotate:
            // After the frame's turn of model z up (and its tilt, none at rest).
            if (++m_turns > 1 && v[0] != 0.0f) level.placed = true;
            level.m = Times(level.m, Turn(v[0], v[1], v[2], v[3]));
            break;
        case ModelCall::Scale:
            level.m = Times(level.m, {v[0], 0, 0, 0, 0, v[1], 0, 0, 0, 0, v[2], 0, 0, 0, 0, 1});
            break;
        case ModelCall::Translate:
            level.placed = true;
            level.m = Times(level.m, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, v[0], v[1], v[2], 1});
            break;
        case ModelCall::Texture: m_onSkin = false; break;
        case ModelCall::Color: break;
        }
    }

    std::vector<SkinVertex> vertices;

private:
    struct Level {
        Matrix m;
        bool placed;
    };
    VertexSink* m_previous;
    std::vector<Level> m_stack{{kIdentity, false}};
    int m_turns = 0;
    int m_primitive = 0;
    bool m_onSkin = true;
};

// A still fish of the species, heading 0, drawn once.
std::vector<SkinVertex> DrawnOnSkin(int species) {
    static const unsigned kPlants[18] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    plat::srand(2);
    Held fish(*FindFishClass(GetSpecies(species).model));
    fish->SetBounds(-85, 85, 30, -22, -41, 0);
    fish->m_fX = 10;
    StillFish(*fish, 4);
    SkinSink sink;
    fish.Draw(SpeciesDrawArgs(species, kPlants));
    return sink.vertices;
}

// What the species' painter lays where.
std::vector<LoggedPart> PaintedLayout(int species) {
    std::vector<LoggedPart> parts;
    assetgen::SetPartLog(&parts);
    assetgen::Image skin;
    assetgen::PaintClassSkin(species, skin);
    assetgen::SetPartLog(nullptr);
    return parts;
}

bool Inside(const SkinRect& r, float s, float t) {
    return s >= r.s0 - 1e-3f && s <= r.s1 + 1e-3f && t >= r.t0 - 1e-3f && t <= r.t1 + 1e-3f;
}

// The part a skin coordinate shows: the last one painted there, as the
// skin repeats in t.
const LoggedPart* PartAt(const std::vector<LoggedPart>& parts, float s, float t) {
    const float once = t - std::floor(t) + 1.0f;
    for (auto p = parts.rbegin(); p != parts.rend(); ++p)
        if (Inside(p->area, s, t) || Inside(p->area, s, once)) return &*p;
    return nullptr;
}

// The part each vertex's strip shows: the one most of its points show, so
// a strip reaching into a rectangle painted over its own stays whole. The
// parts lie in paint order, nullptr (no part) first.
std::vector<const LoggedPart*> PartsOfStrips(const std::vector<LoggedPart>& parts,
                                             const std::vector<SkinVertex>& drawn) {
    std::map<int, std::map<const LoggedPart*, int>> votes;
    for (const SkinVertex& v : drawn) ++votes[v.primitive][PartAt(parts, v.s, v.t)];
    std::vector<const LoggedPart*> of;
    for (const SkinVertex& v : drawn) {
        const auto& counts = votes[v.primitive];
        // A tie goes to the part painted later, which shows where both lie.
        of.push_back(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                         return a.second < b.second || (a.second == b.second && a.first < b.first);
                     })->first);
    }
    return of;
}

// The skin coordinate of a vertex within its part's rectangle, as the skin
// repeats in t.
float T(const SkinVertex& v, const LoggedPart& p) {
    return Inside(p.area, v.s, v.t) ? v.t : v.t - std::floor(v.t) + 1.0f;
}
float S(const SkinVertex& v, const LoggedPart&) { return v.s; }
float FrameU(const SkinVertex& v, const LoggedPart& p) { return (v.s - p.frame.s0) / (p.frame.s1 - p.frame.s0); }
float FrameV(const SkinVertex& v, const LoggedPart& p) { return (T(v, p) - p.frame.t0) / (p.frame.t1 - p.frame.t0); }

using Body = std::vector<SkinVertex>;
float Along(const SkinVertex& v, const Body&) { return v.x; }
float Up(const SkinVertex& v, const Body&) { return v.z; }
float Out(const SkinVertex& v, const Body&) { return v.out; }
float In(const SkinVertex& v, const Body&) { return -v.out; }
float FromBody(const SkinVertex& v, const Body& body) {
    float nearest = 1e9f;
    for (const SkinVertex& b : body) nearest = std::min(nearest, std::hypot(v.x - b.x, v.out - b.out, v.z - b.z));
    return nearest;
}

// How far out from a fin's root the painter lays a skin coordinate: across
// the rectangle away from the edge its rays start beyond (both edges when
// they start beyond a corner), or out from where they start when that is
// on the rectangle.
float OutFromRoot(const SkinVertex& v, const LoggedPart& fin) {
    const SkinRect& r = fin.area;
    const float ds = fin.s < r.s0 ? 1.0f : fin.s > r.s1 ? -1.0f : 0.0f;
    const float dt = fin.t < r.t0 ? 1.0f : fin.t > r.t1 ? -1.0f : 0.0f;
    if (ds == 0.0f && dt == 0.0f) return std::hypot(v.s - fin.s, T(v, fin) - fin.t);
    return ds * v.s + dt * T(v, fin);
}

// One way a part must run: its skin coordinate `skin` rises with the place
// `place` across the part's vertices (the body's vertices at hand).
struct Direction {
    const char* what;
    float (*place)(const SkinVertex&, const Body&);
    float (*skin)(const SkinVertex&, const LoggedPart&);
};

const Direction kHeadToTail{"head to tail", Along, FrameU};

// The ways each kind of part runs, by the painter's word: a fin's root is
// its point nearest the body.
std::vector<Direction> DirectionsOf(const LoggedPart& p) {
    switch (p.kind) {
    case PartKind::Side: return {kHeadToTail, {"belly up to back", Up, FrameV}};
    case PartKind::Flat:
        if (p.across == Across::ToMidline) return {kHeadToTail, {"rim in to midline", In, FrameV}};
        if (p.across == Across::ToRim) return {kHeadToTail, {"midline out to rim", Out, FrameV}};
        return {kHeadToTail};
    case PartKind::Eye: return {{"top up", Up, T}, {"front to the head", Along, S}};
    case PartKind::Patch: return {{"shade up", Up, T}};
    case PartKind::Fin: return {{"root out to rim", FromBody, OutFromRoot}};
    case PartKind::Plain: return {};
    }
    return {};
}

// Pearson's correlation of two lists; 0 where either does not vary, as
// then nothing runs either way.
float Correlation(const std::vector<float>& a, const std::vector<float>& b) {
    const std::size_t n = a.size();
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
    ma /= n, mb /= n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa < 1e-10 || bb < 1e-10 ? 0.0f : static_cast<float>(ab / std::sqrt(aa * bb));
}

// How clearly a part must run against the painter to count as mirrored: a
// mirror gives about -1; a part whose places barely tell its way (a row of
// finlets, a few points off the body) lies near 0 either way. A body is
// judged piece by piece (the body, each jaw), and a small piece (a lip's
// few columns) only when it is plainly mirrored.
constexpr float kAgainst = -0.1f;
constexpr float kPieceAgainst = -0.5f;

float Correlation(const std::vector<SkinVertex>& vertices, const Direction& d, const LoggedPart& part,
                  const Body& body) {
    std::vector<float> place, skin;
    for (const SkinVertex& v : vertices) {
        place.push_back(d.place(v, body));
        skin.push_back(d.skin(v, part));
    }
    return Correlation(place, skin);
}

// The pieces of a body's part: runs of strips of one size, as a mesh emits
// its bands one after another.
std::vector<std::vector<SkinVertex>> Pieces(const std::vector<SkinVertex>& vertices) {
    std::map<int, std::vector<SkinVertex>> strips;
    for (const SkinVertex& v : vertices) strips[v.primitive].push_back(v);
    std::vector<std::vector<SkinVertex>> pieces;
    std::size_t size = 0;
    for (const auto& [primitive, strip] : strips) {
        if (pieces.empty() || strip.size() != size) pieces.emplace_back();
        size = strip.size();
        pieces.back().insert(pieces.back().end(), strip.begin(), strip.end());
    }
    return pieces;
}

// Whether the part runs against the way d says, and the measure that tells.
bool RunsAgainst(const std::vector<SkinVertex>& vertices, const Direction& d, const LoggedPart& part,
                 const Body& body, float& measure) {
    measure = Correlation(vertices, d, part, body);
    if (measure < kAgainst) return true;
    if (part.kind != PartKind::Side && part.kind != PartKind::Flat) return false;
    for (const std::vector<SkinVertex>& piece : Pieces(vertices)) {
        measure = Correlation(piece, d, part, body);
        if (measure < kPieceAgainst) return true;
    }
    return false;
}

// Parts whose places do not tell their root: a fin a variant shrinks
// toward the body's axis or sinks into the back has its root inside the
// body, farther from its surface than its tip; a variant drawing the first
// half of a fan draws a sliver along its leading edge.
struct Unjudged {
    FishModel model;
    int variant;
    const SkinRect& part;
};
const Unjudged kUnjudged[] = {
    {FishModel::TurquoiseDiscus, 4, FishTurquoiseDiscusSkin::kPectoral},
    {FishModel::Amago, 7, FishAmagoSkin::kDorsal},
    {FishModel::Amago, 8, FishAmagoSkin::kDorsal},
    {FishModel::Angel, 4, FishAngelSkin::kBellyFins},
};

bool Judged(int species, const LoggedPart& part) {
    const SpeciesEntry& entry = GetSpecies(species);
    return std::none_of(std::begin(kUnjudged), std::end(kUnjudged), [&](const Unjudged& u) {
        return u.model == entry.model && u.variant == entry.variant && std::strcmp(u.part.part, part.area.part) == 0;
    });
}

struct Finding {
    std::string what;
    float measure;
};

// Each painted part of the species' draw checked in every way its kind
// runs: the parts that run against the painter, with the measure that says so.
std::vector<Finding> MisdirectedParts(int species) {
    const std::vector<LoggedPart> layout = PaintedLayout(species);
    const std::vector<SkinVertex> drawn = DrawnOnSkin(species);
    std::map<const LoggedPart*, std::vector<SkinVertex>> byPart;
    Body body;
    const std::vector<const LoggedPart*> partOf = PartsOfStrips(layout, drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const SkinVertex& v = drawn[i];
        const LoggedPart* p = partOf[i];
        if (!p) continue;
        byPart[p].push_back(v);
        if (p->kind == PartKind::Side || p->kind == PartKind::Flat) body.push_back(v);
    }
    std::vector<Finding> wrong;
    for (const auto& [part, vertices] : byPart) {
        if (!Judged(species, *part)) continue;
        for (const Direction& d : DirectionsOf(*part)) {
            float measure = 0.0f;
            if (RunsAgainst(vertices, d, *part, body, measure))
                wrong.push_back({std::string(part->area.part) + " (" + d.what + ")", measure});
        }
    }
    return wrong;
}

TEST(ModelSkins, EveryClassHasAPaintedSpecies) {
    for (int m = 0; m < static_cast<int>(FishModel::Count); ++m) {
        const FishModel model = static_cast<FishModel>(m);
        const auto painted = [&](const assetgen::PaintedSpecies& p) { return GetSpecies(p.species).model == model; };
        EXPECT_TRUE(std::any_of(std::begin(assetgen::kPaintedSpecies), std::end(assetgen::kPaintedSpecies), painted))
            << FindFishClass(model)->name;
    }
}

TEST(ModelSkins, EveryPartRunsAsThePainterLaysIt) {
    for (const assetgen::PaintedSpecies& painted : assetgen::kPaintedSpecies) {
        const int species = painted.species;
        std::ostringstream found;
        for (const Finding& f : MisdirectedParts(species)) found << "\n  " << f.what << ": " << f.measure;
        EXPECT_TRUE(found.str().empty()) << painted.className << ", species " << species << " (variant "
                                         << GetSpecies(species).variant << "):" << found.str();
    }
}

}  // namespace
