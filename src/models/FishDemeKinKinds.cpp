#include <cstddef>
#include <initializer_list>

#include "models/FishDemeKin.h"

// The kind drawings of CFishDemeKin as recipes: which parts, in which
// proportions, bent with the body or placed rigidly under the fish's
// heading, and which ornaments in which colour and picture. Each piece's
// own placement is applied in the order written, on a matrix of its own.
namespace {

enum class Act : unsigned char {
    BodySet,         // body and both jaws, in proportions a, b, c
    Domes,           // both eye globes, bent, in proportions a, b, c
    Dorsal,          // the dorsal fin, bent
    DorsalRigid,     // plain ...
    DorsalSerrated,  // ... or saw-edged
    FrontFins,
    MidFins,
    RearFins,
    TailLobes,
    Ellipsoid,
    FlatEllipsoid,
    Cone,
    GrowthShape,     // an eye's shape in the head growth's skin colour
    Picture,         // binds the kind's plant picture
    NoPicture,       // binds none
    Colour,          // a, b, c
    UnderHeading,    // until End: turned by the fish's heading
    UnderHeadStation,  // until End: turned by the heading of station 0
    UnderScale,      // until End: scaled by a, b, c
    End,
};

// One step of a piece's placement: translate by, rotate by x degrees about
// an axis, or scale by.
struct Step {
    char op;  // 'T', 'X', 'Y', 'Z' or 'S'
    float x, y, z;
};
constexpr Step T(float x, float y, float z) { return {'T', x, y, z}; }
constexpr Step Rx(float d) { return {'X', d, 0, 0}; }
constexpr Step Ry(float d) { return {'Y', d, 0, 0}; }
constexpr Step Rz(float d) { return {'Z', d, 0, 0}; }
constexpr Step S(float x, float y, float z) { return {'S', x, y, z}; }

struct Piece {
    Act act;
    bool rigid;
    float a, b, c;
    Step place[11];
    int steps;
};

constexpr Piece Do(Act act, float a = 1, float b = 1, float c = 1) { return {act, false, a, b, c, {}, 0}; }
constexpr Piece Rigid(Act act) { return {act, true, 1, 1, 1, {}, 0}; }
constexpr Piece Placed(Act act, std::initializer_list<Step> place, bool rigid = false) {
    Piece p{act, rigid, 1, 1, 1, {}, 0};
    for (const Step& s : place) p.place[p.steps++] = s;
    return p;
}
constexpr Piece RigidPlaced(Act act, std::initializer_list<Step> place) { return Placed(act, place, true); }
constexpr Piece Colour(float r, float g, float b) { return Do(Act::Colour, r, g, b); }
constexpr Piece ColourBytes(int r, int g, int b) { return Colour(r / 255.0f, g / 255.0f, b / 255.0f); }
constexpr Piece UnderScale(float a, float b, float c) { return Do(Act::UnderScale, a, b, c); }
constexpr Piece kUnderHeading = Do(Act::UnderHeading);
constexpr Piece kEnd = Do(Act::End);
constexpr Piece kPicture = Do(Act::Picture);
constexpr Piece kPlainBody = Do(Act::BodySet);
constexpr Piece kPlainDomes = Do(Act::Domes);
constexpr Piece D = Do(Act::Dorsal), FR = Do(Act::FrontFins), MI = Do(Act::MidFins), RE = Do(Act::RearFins),
                TL = Do(Act::TailLobes);
constexpr Piece kWhite = Colour(1, 1, 1);
constexpr Piece kBlack = Colour(0, 0, 0);

// The enlarged middle pair carried behind the body as a single tail.
constexpr Piece kMidFinTail = RigidPlaced(Act::MidFins, {T(13.5f, 0, 34), Ry(-18), S(2, 1.5f, 1.5f)});

// The plain telescope eye: its eye globes on the bent body, every fin.
constexpr Piece kStandard[] = {kPlainBody, kPlainDomes, D, FR, MI, RE, TL};

// A head growth in two lumps over the forehead.
constexpr Piece kKind0[] = {
    kPlainBody,
    kUnderHeading, Placed(Act::GrowthShape, {S(1, 0.5f, 0.5f), T(-1, 4, -6), Rx(-74)}), kEnd,
    kUnderHeading, Placed(Act::GrowthShape, {S(1.5f, 1.5f, 0.8f), T(11, 4.65f, -6), Rx(-74)}), kEnd,
    D, FR, MI, RE, TL,
};

// Four sacs beside the head with the eyes ahead of them.
constexpr Piece kKind1[] = {
    UnderScale(1, 0.5f, 0.8f),
    kPlainBody, D, FR, MI, RE, TL,
    kPicture,
    kUnderHeading,
    Placed(Act::Ellipsoid, {T(-29.5f, 17.5f, 3.5f), Rx(6), Ry(40), Rz(-14), S(0.2f, 0.4f, 0.3f)}),
    Placed(Act::Ellipsoid, {T(-29.5f, 17.5f, -3.5f), Rx(6), Ry(-40), Rz(-14), S(0.2f, 0.4f, 0.3f)}),
    Placed(Act::Ellipsoid, {T(-29.5f, -17.5f, 3.5f), Rx(6), Ry(40), Rz(14), S(0.2f, 0.4f, 0.3f)}),
    Placed(Act::Ellipsoid, {T(-29.5f, -17.5f, -3.5f), Rx(6), Ry(-40), Rz(14), S(0.2f, 0.4f, 0.3f)}),
    kBlack,
    Placed(Act::FlatEllipsoid, {T(-34, -11.5f, -1), Rx(-6), S(0.1f, 0.2f, 0.2f)}),
    Placed(Act::FlatEllipsoid, {T(-34, 11.5f, -1), Rz(-26), S(0.1f, 0.2f, 0.2f)}),
    kWhite,
    kEnd,
    kEnd,
};

// No dorsal fin, a rounded back, a broad tail.
constexpr Piece kKind2[] = {
    UnderScale(1, 0.8f, 0.85f),
    kPlainBody, FR, RE, UnderScale(1, 1.3f, 1.2f), TL, kEnd,
    kEnd,
    kPicture,
    kUnderHeading, Placed(Act::Ellipsoid, {T(-15, 0, 6), Rx(-92), Ry(-182), S(0.5f, 0.2f, 0.2f)}), kEnd,
};

// The telescope eye slimmed.
constexpr Piece kKind3[] = {UnderScale(1, 0.8f, 0.7f), kPlainBody, D, FR, MI, RE, TL, kPlainDomes, kEnd};

// A horn of skin over the back.
constexpr Piece kKind5[] = {
    kPlainBody, D, FR, MI, RE, TL,
    kUnderHeading,
    Placed(Act::Cone, {T(-49, -15, -24), Rx(2), Ry(-52), Rz(-152), T(-16, 2, 28), Rx(-20), Ry(-2), T(-18, 7.5f, -28),
                       Rx(-154), Rz(252), S(2, 2, 1)}),
    kEnd,
};

// Eyes turned up to the sky, no dorsal fin.
constexpr Piece kKind6[] = {
    UnderScale(1, 1, 0.8f),
    kPlainBody, FR, MI, TL,
    kPicture,
    kUnderHeading,
    Placed(Act::Ellipsoid, {T(-32.5f, 9.5f, -3.5f), Rx(-48), Ry(-80), Rz(-134), S(0.1f, 0.2f, 0.2f)}),
    Placed(Act::Ellipsoid, {T(-32.5f, -9.5f, -3.5f), Rx(-48), Ry(-80), Rz(-134), S(0.1f, 0.2f, 0.2f)}),
    kBlack,
    Placed(Act::FlatEllipsoid, {T(-34.5f, 13.5f, -3.5f), Rx(12), Ry(-82), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::FlatEllipsoid, {T(-34.5f, -13.5f, -3.5f), Rx(12), Ry(-82), S(0.1f, 0.1f, 0.1f)}),
    kWhite,
    kEnd,
    kEnd,
};

// Two dorsal fins, one saw-edged, and a single tail.
constexpr Piece kKind7[] = {
    kUnderHeading,
    Placed(Act::DorsalSerrated, {T(1.5f, 0, -3.5f), Ry(-12), S(0.9f, 1, 1)}),
    Placed(Act::DorsalRigid, {T(-23.5f, 0, -5), Rz(-180), S(0.9f, 1, 1)}),
    UnderScale(1.1f, 0.8f, 0.85f), Rigid(Act::FrontFins), kEnd,
    kMidFinTail,
    RigidPlaced(Act::RearFins, {T(0, 0, -5.5f), Ry(48)}),
    kEnd,
    UnderScale(1.1f, 0.8f, 0.85f), kPlainBody, kEnd,
};

// A single tail and a pompom on the nose.
constexpr Piece kKind8[] = {
    Do(Act::BodySet, 1, 0.8f, 0.7f),
    kUnderHeading,
    Placed(Act::DorsalRigid, {T(-3.5f, 0, -1.5f), Ry(-26)}),
    kMidFinTail,
    RigidPlaced(Act::RearFins, {Ry(48), S(1, 1, 1.5f)}),
    UnderScale(1, 0.8f, 0.7f), Rigid(Act::FrontFins), kEnd,
    kEnd,
    kPicture,
    Do(Act::UnderHeadStation), Placed(Act::Ellipsoid, {T(-33, 0, -3), S(0.1f, 0.22f, 0.22f)}), kEnd,
};

// No dorsal fin.
constexpr Piece kKind9[] = {kPlainBody, FR, MI, RE, TL};

// A red crest of six points along the head.
constexpr Piece kKind10[] = {
    kPlainBody,
    kUnderHeading,
    Colour(1, 0, 0),
    Placed(Act::Cone, {T(-27.5f, 0, 4.7f), Rx(-50), Ry(58), S(1.4f, 1.5f, 0.4f)}),
    Placed(Act::Cone, {T(-29.5f, 0, 4.6f), Rx(-50), Ry(58), S(1.4f, 1.5f, 0.6f)}),
    Placed(Act::Cone, {T(-31.5f, 0, 4.5f), Rx(-50), Ry(58), S(1.4f, 1.5f, 0.6f)}),
    Placed(Act::Cone, {T(-33, 0, 4), Rx(-50), Ry(58), S(1.4f, 1.5f, 0.6f)}),
    Placed(Act::Cone, {T(-34.5f, 0, 3.5f), Rx(-50), Ry(58), S(1.4f, 1.5f, 0.6f)}),
    Placed(Act::Cone, {T(-36, 0, 3), Rx(-50), Ry(58), S(1.4f, 1.5f, 0.6f)}),
    kWhite,
    kEnd,
    D, FR, MI, RE, TL,
};

// Three lumps of hood over the head.
constexpr Piece kKind11[] = {
    kPlainBody, D, FR, MI, RE, TL,
    kPicture,
    kUnderHeading,
    Placed(Act::Ellipsoid, {T(-31, 0.5f, 2), Rx(102), Ry(-110), Rz(34), S(0.2f, 0.2f, 0.2f)}),
    Placed(Act::Ellipsoid, {T(-27, 0.5f, 3.5f), Rx(102), Ry(-110), Rz(34), S(0.2f, 0.2f, 0.2f)}),
    Placed(Act::Ellipsoid, {T(-34.5f, 0.5f, 0.5f), Rx(102), Ry(-110), Rz(34), S(0.15f, 0.15f, 0.15f)}),
    kEnd,
};

// Eye globes with a long dorsal fin and a single tail.
constexpr Piece kKind12[] = {
    Do(Act::BodySet, 1.1f, 0.8f, 0.85f),
    Do(Act::Domes, 1.1f, 0.8f, 0.85f),
    kUnderHeading,
    Placed(Act::DorsalRigid, {T(-8.5f, 0, -5), Ry(-30), S(2, 1, 1)}),
    kMidFinTail,
    RigidPlaced(Act::RearFins, {T(0, 0, -5.5f), Ry(48)}),
    UnderScale(1.1f, 0.8f, 0.85f), Rigid(Act::FrontFins), kEnd,
    kEnd,
};

// Eye globes on a low body, the double tail held rigid.
constexpr Piece kKind13[] = {
    Do(Act::BodySet, 1, 0.8f, 0.7f),
    Do(Act::Domes, 1, 0.8f, 0.7f),
    kUnderHeading,
    Placed(Act::DorsalRigid, {T(-3.5f, 0, -1.5f), Ry(-26)}),
    RigidPlaced(Act::RearFins, {Ry(48), S(1, 1, 1.5f)}),
    UnderScale(1, 0.8f, 0.7f), Rigid(Act::FrontFins), Rigid(Act::TailLobes), kEnd,
    kEnd,
};

// The plain goldfish: a single tail.
constexpr Piece kKind14[] = {
    Do(Act::BodySet, 1.1f, 0.8f, 0.85f),
    kUnderHeading,
    Placed(Act::DorsalRigid, {T(0, 0, -1), Ry(-10)}),
    kMidFinTail,
    RigidPlaced(Act::RearFins, {Ry(48), S(1.5f, 1, 1)}),
    UnderScale(1.1f, 0.8f, 0.85f), Rigid(Act::FrontFins), kEnd,
    kEnd,
};

// Bubble sacs under the eyes.
constexpr Piece kKind15[] = {
    kPlainBody, D, FR, MI, RE, TL,
    kUnderHeading,
    Do(Act::NoPicture),
    ColourBytes(177, 203, 189),
    Placed(Act::Ellipsoid, {T(-34.5f, -3.5f, -12.5f), Rx(136), Ry(-88), S(0.15f, 0.15f, 0.15f)}),
    Placed(Act::Ellipsoid, {T(-34.5f, 4, -12.5f), Rx(136), Ry(-88), S(0.15f, 0.15f, 0.15f)}),
    ColourBytes(255, 255, 255),
    kPicture,
    Placed(Act::FlatEllipsoid, {T(-27, 9.5f, -4.5f), Rx(58), Ry(-32), Rz(-158), S(0.2f, 0.2f, 0.2f)}),
    Placed(Act::FlatEllipsoid, {T(-27, -9.5f, -4.5f), Rx(58), Ry(-32), Rz(-158), S(0.2f, 0.2f, 0.2f)}),
    kEnd,
};

// A high sail of a dorsal fin swept back.
constexpr Piece kKind16[] = {
    kPlainBody, FR, MI, RE, TL,
    kUnderHeading, Placed(Act::DorsalRigid, {T(4.5f, 0, 2), Ry(-40), S(2, 1, 1)}), kEnd,
};

// Tall eye globes, two small dorsal fins.
constexpr Piece kKind18[] = {
    Do(Act::BodySet, 1, 0.8f, 0.7f),
    Do(Act::Domes, 1, 0.65f, 1.1f),
    kUnderHeading,
    Placed(Act::DorsalRigid, {T(-25.5f, 0, 0), Ry(40), Rz(-180), S(0.3f, 1, 1)}),
    Placed(Act::DorsalRigid, {T(3, 0, -0.5f), S(0.3f, 0.5f, 0.5f)}),
    RigidPlaced(Act::RearFins, {T(7.5f, 1, -2), Ry(60), S(0.5f, 1, 1.5f)}),
    UnderScale(1, 0.8f, 0.7f), Rigid(Act::FrontFins), Rigid(Act::TailLobes), kEnd,
    kEnd,
};

// A head covered in a hood of bumps, a single tail.
constexpr Piece kKind19[] = {
    Do(Act::BodySet, 1, 0.8f, 0.7f),
    kUnderHeading,
    Placed(Act::DorsalRigid, {T(-3.5f, 0, -1.5f), Ry(-26)}),
    kMidFinTail,
    RigidPlaced(Act::RearFins, {T(0, 0, 0.5f), Ry(48), S(1.5f, 1, 1)}),
    UnderScale(1, 0.8f, 0.7f), Rigid(Act::FrontFins), kEnd,
    kPicture,
    Placed(Act::Ellipsoid, {T(-35.5f, 0, -1), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-33, 0, 1), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-31, 0, 2), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-31, 4, 1), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-31, -4, 1), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-34.5f, 3, 0), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-34.5f, -3, 0), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-34, 4.5f, -6), Rx(-106), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-34, -4.5f, -6), Rx(-106), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-31, 6, -4), Rx(-68), Ry(-86), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-31, -6, -4), Rx(-68), Ry(-86), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-34.5f, 0, -8), Rx(-166), Rz(-100), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-26.5f, 6, 0.5f), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-26.5f, -6, 0.5f), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-27, 8, -4), Rx(116), Ry(20), Rz(66), S(0.1f, 0.1f, 0.1f)}),
    Placed(Act::Ellipsoid, {T(-27, -8, -4), Rx(116), Ry(20), Rz(66), S(0.1f, 0.1f, 0.1f)}),
    kEnd,
};

// The telescope eye with its globes drawn last.
constexpr Piece kKind20[] = {kPlainBody, D, FR, MI, RE, TL, kPlainDomes};

// A thin, deep body with a hump behind the head.
constexpr Piece kKind21[] = {
    Do(Act::BodySet, 1, 0.5f, 1),
    kUnderHeading,
    Placed(Act::DorsalRigid, {T(-2.5f, 0, 2), Ry(-4), S(1.1f, 1, 1)}),
    UnderScale(1, 0.5f, 1),
    Rigid(Act::FrontFins), Rigid(Act::MidFins), Rigid(Act::RearFins), Rigid(Act::TailLobes),
    kEnd,
    kPicture,
    Placed(Act::Ellipsoid, {T(-14.5f, -0.5f, 8.5f), Rx(-86), Ry(-184), Rz(4), S(0.4f, 0.2f, 0.3f)}),
    kEnd,
};

// A long low dorsal fin, no middle fins.
constexpr Piece kKind23[] = {
    Do(Act::BodySet, 1, 0.8f, 0.7f),
    kUnderHeading,
    RigidPlaced(Act::RearFins, {T(7.5f, 1, -2), Ry(60), S(0.5f, 1, 1.5f)}),
    Placed(Act::DorsalRigid, {T(-3, 0, -6.5f), Ry(-20), S(1.5f, 1, 1.2f)}),
    UnderScale(1, 0.8f, 0.7f), Rigid(Act::FrontFins), Rigid(Act::TailLobes), kEnd,
    kEnd,
};

struct Recipe {
    const Piece* pieces;
    std::size_t count;
};
template <std::size_t N>
constexpr Recipe R(const Piece (&pieces)[N]) {
    return {pieces, N};
}

// Kinds -1 to 24; kinds 4, 17, 22 and 24 share the drawing of 0, 14, 19
// and 8 (their skins tell them apart).
constexpr Recipe kRecipes[] = {
    R(kStandard), R(kKind0),  R(kKind1),  R(kKind2),  R(kKind3),  R(kKind0),  R(kKind5),  R(kKind6),  R(kKind7),
    R(kKind8),    R(kKind9),  R(kKind10), R(kKind11), R(kKind12), R(kKind13), R(kKind14), R(kKind15), R(kKind16),
    R(kKind14),   R(kKind18), R(kKind19), R(kKind20), R(kKind21), R(kKind19), R(kKind23), R(kKind8),
};
static_assert(sizeof kRecipes / sizeof kRecipes[0] == CFishDemeKin::kLastKind - CFishDemeKin::kFirstKind + 1,
              "one recipe per kind");

void ApplyPlacement(const Piece& p) {
    for (int i = 0; i < p.steps; ++i) {
        const Step& s = p.place[i];
        switch (s.op) {
        case 'T': CFishBase::Translate(s.x, s.y, s.z); break;
        case 'X': CFishBase::Rotate(s.x, 1, 0, 0); break;
        case 'Y': CFishBase::Rotate(s.x, 0, 1, 0); break;
        case 'Z': CFishBase::Rotate(s.x, 0, 0, 1); break;
        default: CFishBase::Scale(s.x, s.y, s.z); break;
        }
    }
}

}  // namespace

void CFishDemeKin::DrawKind(int kind, unsigned texture) {
    const Recipe& recipe = kRecipes[kind - kFirstKind];
    for (std::size_t i = 0; i < recipe.count; ++i) {
        const Piece& p = recipe.pieces[i];
        if (p.steps > 0) {
            PushMatrix();
            ApplyPlacement(p);
        }
        switch (p.act) {
        case Act::BodySet: DrawBodySet(p.a, p.b, p.c); break;
        case Act::Domes: DrawHeadDomes(p.a, p.b, p.c); break;
        case Act::Dorsal: DrawDorsalFin(); break;
        case Act::DorsalRigid: DrawDorsalFinRigid(false); break;
        case Act::DorsalSerrated: DrawDorsalFinRigid(true); break;
        case Act::FrontFins: DrawFrontFins(p.rigid); break;
        case Act::MidFins: DrawMidFins(p.rigid); break;
        case Act::RearFins: DrawRearFins(p.rigid); break;
        case Act::TailLobes: DrawTailLobes(p.rigid); break;
        case Act::Ellipsoid: DrawOrnament(FishDemeKinMesh::kEllipsoid); break;
        case Act::FlatEllipsoid: DrawOrnament(FishDemeKinMesh::kFlatEllipsoid); break;
        case Act::Cone: DrawCone(); break;
        case Act::GrowthShape: DrawHeadDomeShape(); break;
        case Act::Picture: BindTexture(texture); break;
        case Act::NoPicture: BindTexture(0); break;
        case Act::Colour: Color(p.a, p.b, p.c); break;
        case Act::UnderHeading:
            PushMatrix();
            Rotate(m_fYaw, 0, 0, 1);
            break;
        case Act::UnderHeadStation:
            PushMatrix();
            Rotate(m_waves.segAngle[0], 0, 0, 1);
            break;
        case Act::UnderScale:
            PushMatrix();
            Scale(p.a, p.b, p.c);
            break;
        case Act::End: PopMatrix(); break;
        }
        if (p.steps > 0) PopMatrix();
    }
}
