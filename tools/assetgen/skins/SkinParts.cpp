/*
 * Paints the parts of a fish skin onto a SkinCanvas: body flanks from an outline and a look, fins
 * as fans of rays round a pivot, eyes as nested ellipses, and flat skin patches. BodyColour builds
 * a body pixel in a fixed order: countershading by height within the outline, marking layers,
 * scale rims, lateral line, gill cover, round shading, then noise. Each painter first offers its
 * part to LogPart and paints nothing when that returns true. PaintJawedSkin chains them into a
 * whole skin, painting the eye last.
 */
#include "skins/SkinParts.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "skins/ClassSkins.h"
#include "skins/PartLog.h"
#include "skins/SkinMarkings.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;
// The dark green-blue of the tank water that shows through thin fins.
constexpr Rgb kWater = Hex(0x1a2830);

// Lower and upper edge of the outline at u, by straight runs between points.
void OutlineAt(const BodyShape& shape, float u, float& bottom, float& top) {
    // The outline must be sorted by u. A u before the first point or after the last takes that end
    // point's edges. Example with the red betta's outline: u 0.03 lies halfway between (0, 0.25,
    // 0.45) and (0.06, 0.1, 0.75), giving bottom 0.175 and top 0.6.
    const OutlinePoint* o = shape.outline;
    if (u <= o[0].u) {
        bottom = o[0].bottom, top = o[0].top;
        return;
    }
    for (std::size_t i = 1; i < shape.points; ++i) {
        if (u <= o[i].u) {
            const float k = (u - o[i - 1].u) / (o[i].u - o[i - 1].u);
            bottom = o[i - 1].bottom + (o[i].bottom - o[i - 1].bottom) * k;
            top = o[i - 1].top + (o[i].top - o[i - 1].top) * k;
            return;
        }
    }
    bottom = o[shape.points - 1].bottom, top = o[shape.points - 1].top;
}

// Countershading: a dark back through the flank to a pale belly.
Rgb Countershade(const SkinLook& look, float w) {
    // From w 0.45 to 0.55 both branches give the plain flank colour, a flat band between the two
    // ramps.
    if (w < 0.45f) return Mix(Hex(look.belly), Hex(look.flank), SmoothStep(0.08f, 0.45f, w));
    return Mix(Hex(look.flank), Hex(look.back), SmoothStep(0.55f, 0.95f, w));
}

// Roundness: the body turns away toward its outline and the back is in
// its own shade; a soft sheen runs along the upper flank.
Rgb ShadeRound(Rgb c, float w) {
    // round is 0.62 at w 0 or 1 and 1 at w 0.5. Above w 0.8 the back loses up to a further 12%,
    // and a white sheen of up to 0.09 peaks at w 0.66.
    const float round = 0.62f + 0.38f * std::pow(std::max(0.0f, std::sin(kPi * Clamp01(w))), 0.55f);
    c = c * (round * (1.0f - 0.12f * SmoothStep(0.8f, 1.0f, w)));
    return c + Hex(0xffffff) * (0.09f * std::exp(-std::pow((w - 0.66f) / 0.09f, 2.0f)));
}

// The gill cover's rear edge, bowed back at mid-height; the face in front of
// it takes the head colour.
Rgb GillCover(Rgb c, const SkinLook& look, const BodyShape& shape, float u, float w) {
    // A gillU of 0 or less, as in the shapes made here with 0, turns off both the head colour and
    // the gill line.
    if (shape.gillU <= 0.0f) return c;
    // The edge sits at gillU - 0.012 at the belly and the back, and bows out to gillU + 0.013 at
    // mid-height.
    const float edge = shape.gillU + 0.025f * std::sin(kPi * Clamp01(w)) - 0.012f;
    if (look.head) c = Mix(c, Hex(look.head) * (0.7f + 0.45f * w), 0.9f * (1.0f - SmoothStep(edge - 0.02f, edge, u)));
    const float line = std::fabs(u - edge);
    const float inBody = SmoothStep(0.05f, 0.2f, w) * (1.0f - SmoothStep(0.85f, 0.97f, w));
    // The line darkens by up to 35%, within 0.008 of the edge, and only between w 0.05 and 0.97.
    return c * (1.0f - 0.35f * (1.0f - SmoothStep(0.0f, 0.008f, line)) * inBody);
}

}  // namespace

Rgb ApplyMarkings(Rgb c, const SkinLook& look, const BodySpot& at, bool fin) {
    for (int k = 0; k < 3; ++k) {
        const MarkingLayer& layer = look.layers[k];
        // A fin point skips layers meant only for the body, and a body point skips layers meant
        // only for fins. BodyAndFins layers reach both. Later layers lie over earlier ones.
        if (layer.kind == Marking::None || (fin ? layer.where == Where::Body : layer.where == Where::Fins)) continue;
        float halo = 0.0f;
        // Seeds 97 apart give each layer its own pattern, even when two layers share a kind.
        const float cover = MarkingCover(layer, at, look.seed + 97u * static_cast<std::uint32_t>(k), &halo);
        // The halo is mixed in before the spot's own colour, so the spot lies over its ring.
        if (halo > 0.0f) c = Mix(c, Hex(layer.halo), halo);
        c = Mix(c, Hex(layer.colour), cover);
    }
    return c;
}

Rgb BodyColour(const SkinPoint& p, const BodyShape& shape, const SkinLook& look) {
    float bottom = 0.0f, top = 1.0f;
    OutlineAt(shape, p.u, bottom, top);
    // across is 0 on the outline's lower edge and 1 on its upper edge. The 0.02 floor keeps a
    // pinched outline from dividing by zero.
    const float across = Clamp01((p.v - bottom) / std::max(top - bottom, 0.02f));
    // From above, the back lies along the spine and the flanks toward both
    // edges; the belly never shows.
    const float w = shape.topView ? 0.5f + 0.5f * (1.0f - std::fabs(2.0f * across - 1.0f)) : across;
    // The markings use across, not w, so in a top view they run from edge to edge instead of
    // mirroring about the spine. For example, across 0.25 gives w 0.75 but still marks row 0.25.
    const BodySpot at{p.u, across, p.s, p.t};
    Rgb c = Countershade(look, w);
    c = ApplyMarkings(c, look, at, false);
    const float rim = ScaleRim(p.s, p.t, look.scaleSize);
    // Without a scaleRim colour, rims only darken the skin by up to 22%. With one, they take up to
    // 80% of that colour, and the densest rims darken a further 30%.
    c = look.scaleRim ? Mix(c, Hex(look.scaleRim), 0.8f * rim) * (1.0f - 0.3f * SmoothStep(0.85f, 1.0f, rim))
                      : c * (1.0f - 0.22f * rim);
    // The lateral line runs only behind gillU and wavers by up to 0.04 round lateralW.
    if (shape.lateralW > 0.0f && p.u > shape.gillU) {
        const float line = std::fabs(w - shape.lateralW - 0.04f * std::sin(p.u * 5.0f));
        c = c * (1.0f - 0.18f * (1.0f - SmoothStep(0.004f, 0.018f, line)));
    }
    c = GillCover(c, look, shape, p.u, w);
    // A top view shades by across, so the roundness falls off evenly toward both edges from the
    // spine.
    c = ShadeRound(c, shape.topView ? across : w);
    return c * (0.95f + 0.1f * Fbm(p.s * 90.0f, p.t * 90.0f, 2, look.seed + 3u));
}

void PaintBody(SkinCanvas& canvas, const SkinRect& area, const SkinRect& frame,
               const BodyShape& shape, const SkinLook& look) {
    // A top-view shape is logged as Flat and any other as Side; a true result from LogPart skips
    // the painting.
    if (LogPart({shape.topView ? PartKind::Flat : PartKind::Side, area, frame})) return;
    canvas.Paint(area, frame, [&](const SkinPoint& p, Rgb& c) { c = BodyColour(p, shape, look); });
}

void PaintBodyWithJaws(SkinCanvas& canvas, const SideView& body, const SideView& lowerJaw, const SideView& upperJaw,
                       const BodyShape& shape, const SkinLook& look) {
    // The jaws go first, each in the frame FrameAround gives, then the body. The body's painter
    // overwrites each pixel, so the body wins any pixels the rectangles share.
    for (const SideView* jaw : {&lowerJaw, &upperJaw})
        PaintBody(canvas, jaw->rect, FrameAround(jaw->rect, jaw->box, body.box), shape, look);
    PaintBody(canvas, body.rect, body.rect, shape, look);
}

void PaintFin(SkinCanvas& canvas, const SkinRect& area, const FinShape& shape, const SkinLook& look) {
    const float ps = area.s0 + shape.pivotU * (area.s1 - area.s0);
    const float pt = area.t0 + shape.pivotV * (area.t1 - area.t0);
    if (LogPart({PartKind::Fin, area, {}, ps, pt})) return;
    // The reach of the rectangle from the pivot: nearest point and farthest
    // corner, and the angles the corners are seen at.
    const float ns = std::clamp(ps, area.s0, area.s1), nt = std::clamp(pt, area.t0, area.t1);
    // near is 0 when the pivot lies inside the rectangle.
    const float near = std::hypot(ns - ps, nt - pt);
    float far = 0.0f, aLo = 1e9f, aHi = -1e9f;
    const float mid = std::atan2(0.5f * (area.t0 + area.t1) - pt, 0.5f * (area.s0 + area.s1) - ps);
    for (float cs : {area.s0, area.s1}) {
        for (float ct : {area.t0, area.t1}) {
            far = std::max(far, std::hypot(cs - ps, ct - pt));
            float a = std::atan2(ct - pt, cs - ps) - mid;
            // Angles are taken from the direction to the rectangle's centre and wrapped into
            // -pi..pi. This keeps a fan that straddles atan2's seam in one continuous range
            // aLo..aHi.
            a = a > kPi ? a - 2.0f * kPi : (a < -kPi ? a + 2.0f * kPi : a);
            aLo = std::min(aLo, a), aHi = std::max(aHi, a);
        }
    }
    // A finClarity of 1 mixes in 45% of the water colour, and every fin then gets 6% white.
    const Rgb membrane = Mix(Mix(Hex(look.fin), kWater, 0.45f * look.finClarity), Hex(0xffffff), 0.06f);
    const Rgb ray = Hex(look.fin) * 0.72f;
    canvas.Paint(area, [&](const SkinPoint& p, Rgb& c) {
        // r runs from 0 at the rectangle's nearest point to the pivot to 1 at its farthest corner.
        const float r = Clamp01((std::hypot(p.s - ps, p.t - pt) - near) / std::max(far - near, 1e-4f));
        float a = std::atan2(p.t - pt, p.s - ps) - mid;
        a = a > kPi ? a - 2.0f * kPi : (a < -kPi ? a + 2.0f * kPi : a);
        // The corner span holds shape.rays intervals, with a ray on each whole phase. fromRay is 0
        // on a ray and 0.5 midway between two.
        const float phase = (a - aLo) / std::max(aHi - aLo, 1e-4f) * shape.rays;
        const float fromRay = std::fabs(phase - std::round(phase));
        const float width = shape.spiny ? 0.16f : 0.09f;
        // Rays fade to 55% of their strength at the far end.
        const float onRay = (1.0f - SmoothStep(width, width + 0.14f, fromRay)) * (0.55f + 0.45f * (1.0f - r));
        c = Mix(membrane, ray, onRay * (shape.spiny ? 0.95f : 0.7f));
        if (shape.spiny) c = c * (1.0f - 0.25f * SmoothStep(0.3f, 0.5f, fromRay) * SmoothStep(0.6f, 1.0f, r));
        // Fins pass u and w of 0.5, so a layer's row and span windows judge every fin point as
        // mid-body.
        c = ApplyMarkings(c, look, BodySpot{0.5f, 0.5f, p.s, p.t}, true);
        // Near the root the fin takes up to 55% of the flank colour. From r 0.72 out it takes 75%
        // of finEdge, glassy fins darken by up to 28% at the tip, and the noise is stretched along
        // s.
        c = Mix(c, Hex(look.flank), 0.55f * (1.0f - SmoothStep(0.0f, 0.22f, r)));
        c = Mix(c, Hex(look.finEdge), 0.75f * SmoothStep(0.72f, 0.95f, r));
        c = c * (1.0f - 0.28f * look.finClarity * SmoothStep(0.88f, 1.0f, r));
        c = c * (0.96f + 0.08f * Fbm(p.s * 120.0f, p.t * 60.0f, 2, look.seed + 5u));
    });
}

EyeShape EyeFilling(const SkinRect& area) {
    // The rim fills the rectangle and the iris takes 62% of it. For example, amago's eye, s
    // 0.322..0.461, gets rs 0.0695 and an iris radius of 0.0431.
    const float rs = 0.5f * (area.s1 - area.s0), rt = 0.5f * (area.t1 - area.t0);
    return {area.s0 + rs, area.t0 + rt, rs * 0.62f, rt * 0.62f, rs, rt};
}

void PaintEye(SkinCanvas& canvas, const SkinRect& area, const EyeShape& eye, const SkinLook& look,
              bool onBody) {
    // An eye painted over a body lies as the body does: it covers no part
    // of its own.
    const LoggedPart logged = onBody ? LoggedPart{PartKind::Plain, {"eye on the body", 0.0f, 0.0f, 0.0f, 0.0f}}
                                     : LoggedPart{PartKind::Eye, area, {}, eye.s, eye.t};
    // An eye on the body is logged as a Plain part with a zero rectangle. It gets no socket
    // colour, so the body's pixels stay outside the eye.
    if (LogPart(logged)) return;
    const Rgb socket = Mix(Hex(look.flank), Hex(look.back), 0.4f) * 0.8f;
    const Rgb iris = Hex(look.iris);
    canvas.Paint(area, [&](const SkinPoint& p, Rgb& c) {
        const float ds = p.s - eye.s, dt = p.t - eye.t;
        const float q = std::hypot(ds / eye.rimS, dt / eye.rimT);    // 1 at the rim
        const float qi = std::hypot(ds / eye.irisS, dt / eye.irisT);  // 1 at the iris edge
        if (!onBody) c = socket;
        const float inside = 1.0f - SmoothStep(0.9f, 1.0f, q);
        // Pixels at or past the rim keep the socket colour, or the body's colour for an eye on the
        // body.
        if (inside <= 0.0f) return;
        // From the rim in: a dark ring, a silvery cornea, the iris, the pupil.
        Rgb e = Mix(Hex(0xc8ccc8), iris, 0.45f) * (0.8f + 0.25f * (dt / eye.rimT));
        e = Mix(e, Hex(0x15181c), SmoothStep(0.72f, 0.95f, q));
        // 23 radial streaks vary the iris by up to ±10%.
        const float streak = 0.9f + 0.1f * std::sin(std::atan2(dt, ds) * 23.0f);
        const Rgb irisShade = iris * ((0.75f + 0.35f * Clamp01(0.5f + dt / eye.irisT)) * streak);
        e = Mix(e, irisShade, 1.0f - SmoothStep(0.9f, 1.05f, qi));
        // The pupil fills qi below 0.5 and fades out by 0.6.
        e = Mix(e, Hex(0x07080c), 1.0f - SmoothStep(0.5f, 0.6f, qi));
        // The glint centre sits 0.3 iris radii toward -s and 0.32 toward +t, and the glint fades
        // between 0.12 and 0.24 of the iris radii from it.
        const float glint = std::hypot((ds + 0.3f * eye.irisS) / eye.irisS, (dt - 0.32f * eye.irisT) / eye.irisT);
        e = Mix(e, Hex(0xffffff), 0.95f * (1.0f - SmoothStep(0.12f, 0.24f, glint)));
        c = Mix(c, e, inside);
    });
}

void PaintSkinPatch(SkinCanvas& canvas, const SkinRect& area, const SkinLook& look, float wBottom,
                    float wTop) {
    // A patch whose wTop is not above wBottom is logged as Plain.
    if (LogPart({wTop > wBottom ? PartKind::Patch : PartKind::Plain, area})) return;
    canvas.Paint(area, [&](const SkinPoint& p, Rgb& c) {
        // w runs linearly up the patch. For example, the red devil's lower jaw, 0.1..0.45, has w
        // 0.275 halfway up.
        const float w = wBottom + (wTop - wBottom) * p.v;
        c = ShadeRound(Countershade(look, w), w) * (0.95f + 0.1f * Fbm(p.s * 90.0f, p.t * 90.0f, 2, look.seed));
    });
}

Image PaintJawedSkin(const SkinLook& look, const JawedSkin& skin) {
    SkinCanvas canvas(kClassSkinWidth, kClassSkinHeight);
    PaintBodyWithJaws(canvas, skin.body, skin.lowerJaw, skin.upperJaw, skin.shape, look);
    // Fins are painted in table order, and each lies over what came before where rectangles meet.
    // Tail fins take TailLook's colours.
    for (std::size_t i = 0; i < skin.finCount; ++i) {
        const FinPaint& fin = skin.fins[i];
        PaintFin(canvas, fin.area, fin.shape, fin.tail ? TailLook(look) : look);
    }
    // extra, when set, paints after the fins and before the eye, so the eye stays on top.
    if (skin.extra) skin.extra(canvas, look);
    PaintEye(canvas, skin.eye, EyeFilling(skin.eye), look, false);
    return canvas.Finish();
}

}  // namespace assetgen
