/*
 * Provides the movement shared by every fish model: a heading (yaw), a pitch, a target for each, a
 * speed, and a box the fish stays in. Turns change only the targets. MoveStep updates the
 * direction flags, advances the position along the current yaw and the target pitch, then calls
 * KeepInBox, which turns the fish back at each wall and records the wall. Per-class behaviour
 * comes from Traits(): wall push-back, yaw wrapping, speed and size limits, wander timing and hull
 * constants. UpdateHullBox derives the head, the tail and two boxes from the targets and from the
 * flags MoveStep set.
 */
#include "engine/FishBase.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace {

// pi/180 as a single-precision constant, as the movement step uses it.
constexpr float kDegToRadF = 0.017453292f;

}  // namespace

// The targets start at a pitch of 0..44 and a yaw of 0..179. randomTicks 1 or 2 also randomises
// one or two wave ticks. State 8 is the only state in which Wander acts.
void CFishBase::InitSwimming(int size, float speed, int randomTicks) {
    m_bActive = 1;
    m_nSize = size;
    m_bFinFlag = 1;
    m_fSpeed = speed;
    m_fPitchTarget = static_cast<float>(plat::rand() % 45);
    m_fYawTarget = static_cast<float>(plat::rand() % 180);
    if (randomTicks > 0) m_wave[1].tick = plat::rand() % 15;
    if (randomTicks > 1) m_wave[2].tick = plat::rand() % 15;
    m_nWanderTick = plat::rand() % 200;
    m_nState = 8;
}

void CFishBase::MoveStep() {
    // A heading outside one full turn either way jumps to the half turn.
    if (m_fYaw > 360.0f) m_fYaw = 180.0f;
    // A yaw of 370 becomes 180, and -400 becomes -180.
    if (m_fYaw < -360.0f) m_fYaw = -180.0f;
    UpdateDirFlags();
    // While the yaw is more than 15 degrees from its target at a wall that IsSideWall accepts, the
    // fish stays put this step. Its flags are already updated at this point.
    if (std::fabs(m_fYaw - m_fYawTarget) > 15.0f && IsSideWall(m_nWall)) return;

    const double a = m_fYaw * kDegToRadF;
    const double b = m_fPitchTarget * kDegToRadF;
    const double s = m_fSpeed;
    const int wall = m_nWall;
    // Only magnitudes are computed here; the flags choose the sign. A fish on a wall makes no
    // further move into that wall. Yaw 0 at speed 1 gives dx 1 and dz 0, and HeadsNegX(0) makes x
    // decrease.
    const float dx = static_cast<float>(std::fabs(std::cos(a) * s));
    const float dz = static_cast<float>(std::fabs(std::sin(a) * s));
    if (m_bHeadNegX) {
        if (wall != kWallMinX) m_fX -= dx;
    } else if (wall != kWallMaxX) {
        m_fX += dx;
    }
    if (m_bHeadPosZ) {
        if (wall != kWallFront) m_fZ += dz;
    } else if (wall != kWallBack) {
        m_fZ -= dz;
    }
    // The climb follows the target pitch, not the current one.
    m_fY += static_cast<float>(std::sin(b) * s);
    KeepInBox();
}

namespace {

// True for yaw in -90..90, 270..360 or -360..-270. So 120 heads toward +x.
bool HeadsNegX(float yaw) {
    return (yaw >= 0.0f && yaw <= 90.0f) || (yaw >= 270.0f && yaw <= 360.0f) ||
           (yaw >= -90.0f && yaw <= 0.0f) || (yaw >= -360.0f && yaw <= -270.0f);
}

// True for yaw in 0..180 or -360..-180. So -90 heads toward -z.
bool HeadsPosZ(float yaw) {
    return (yaw >= 0.0f && yaw <= 180.0f) || (yaw >= -360.0f && yaw <= -180.0f);
}

}  // namespace

void CFishBase::UpdateDirFlags() {
    const bool negX = HeadsNegX(m_fYaw);
    const bool posZ = HeadsPosZ(m_fYaw);
    m_bHeadNegX = negX;
    m_bHeadPosX = !negX;
    m_bHeadPosZ = posZ;
    m_bHeadNegZ = !posZ;
    // A pitch of exactly 0 sets neither the up flag nor the down flag.
    m_bPitchUp = m_fPitch > 0.0f;
    m_bPitchDown = m_fPitch < 0.0f;

    const bool targetNegX = HeadsNegX(m_fYawTarget);
    const bool targetPosZ = HeadsPosZ(m_fYawTarget);
    m_bTargetNegX = targetNegX;
    m_bTargetPosX = !targetNegX;
    m_bTargetPosZ = targetPosZ;
    m_bTargetNegZ = !targetPosZ;
    m_bTargetUp = m_fPitchTarget > 0.0f;
    m_bTargetDown = m_fPitchTarget < 0.0f;
}

void CFishBase::KeepInBox() {
    // The x and z limits hold only while the target still points out of the
    // box: a fish that has already turned back is not pulled in.
    const float push = Traits().wallPushBack;
    m_nWall = kNoWall;
    // With m_fMinX -80 and push 2, a fish at x -81 whose target still points to -x has its target
    // turned around and its x set to -78.
    if (m_fX < m_fMinX && m_bTargetNegX) {
        TurnYaw(0.0f, false, kTurnAround);
        m_nWall = kWallMinX;
        m_fX = m_fMinX + push;
    }
    if (m_fX > m_fMaxX && m_bTargetPosX) {
        TurnYaw(0.0f, false, kTurnAround);
        m_nWall = kWallMaxX;
        m_fX = m_fMaxX - push;
    }
    // The back limit is twice m_fFrontZ. Within 10 units of either z limit the speed eases toward
    // 0.1 in steps of 0.01. With a front of -30, the limits are -60 and -30, and slowing starts
    // below -50 and above -40.
    if (m_fZ < 2.0f * m_fFrontZ + 10.0f) EaseSpeed(0.01f, 0.1f);
    if (m_fZ < 2.0f * m_fFrontZ && m_bTargetNegZ) {
        TurnYaw(0.0f, false, kTurnAside);
        m_nWall = kWallBack;
        m_fZ = 2.0f * m_fFrontZ;
    }
    if (m_fZ > m_fFrontZ - 10.0f) EaseSpeed(0.01f, 0.1f);
    if (m_fZ > m_fFrontZ && m_bTargetPosZ) {
        TurnYaw(0.0f, true, kTurnAside);
        m_nWall = kWallFront;
        m_fZ = m_fFrontZ;
    }
    // Top and bottom clamp whatever the target says, and they negate the pitch target.
    if (m_fY >= m_fMaxY) {
        TurnPitch(0.0f, false, kTurnBack);
        m_fY = m_fMaxY;
        // Later checks overwrite m_nWall, so only the last wall hit in the order x, back, front,
        // top, bottom is recorded.
        m_nWall = kWallTop;
        EaseSpeed(0.1f, 0.1f);
    }
    if (m_fY <= m_fMinY) {
        TurnPitch(0.0f, true, kTurnBack);
        m_fY = m_fMinY;
        m_nWall = kWallBottom;
        EaseSpeed(0.1f, 0.1f);
    }
}

void CFishBase::TurnYaw(float amount, bool flag, int kind) {
    // A turn in progress is never redirected, not even by the clamp.
    if (std::fabs(m_fYaw - m_fYawTarget) > 0.1) return;

    float t = m_fYawTarget;
    // Signed step: away from the side the heading points to when flag
    // agrees with m_bHeadNegX, toward it otherwise.
    const auto signedStep = [&](float r) { return (flag == (m_bHeadNegX != 0)) ? t - r : t + r; };
    switch (kind) {
    case kTurnAtRandom: {
        // Some classes draw and discard one number first, which shifts the value r receives.
        if (Traits().randomTurnDropsDraw) plat::rand();  // drawn and dropped
        const float r = static_cast<float>(plat::rand() % 170);
        // Turns by 0..169 degrees toward 180: a target of 200 with r 50 becomes 150, and a target
        // of 100 becomes 150.
        t = t > 180.0f ? t - r : t + r;
        break;
    }
    case kTurnAround:
        t = t > 180.0f ? t - 180.0f : t + 180.0f;
        break;
    case kTurnAside:
        t = signedStep(static_cast<float>(plat::rand() % 15));
        break;
    case kTurnOutOfBand:
        // Only inside the band: 100 becomes 190, 200 becomes 110, -10 and 0 become -100 and -90,
        // and -200 becomes -110.
        if (InDepthBand()) {
            if (t > 0.0f && t <= 180.0f) t += 90.0f;
            else if (t > 180.0f) t -= 90.0f;
            else if (t >= -180.0f) t -= 90.0f;
            else t += 90.0f;
        }
        break;
    case kTurnFromNeighbour:
        t = signedStep(static_cast<float>(plat::rand() % 10 + 10));
        break;
    case kTurnHalf:
        t = signedStep(180.0f);
        break;
    case kTurnBy:
        // Uses whole degrees of |amount|, so 12.7 turns by 12.
        t = signedStep(static_cast<float>(static_cast<int>(std::fabs(amount))));
        break;
    default:
        break;
    }
    // Wrap jumps to the opposite limit, so 370 becomes -360; otherwise 370 is clamped to 360.
    if (Traits().yawRange == YawRange::Wrap) {
        if (t > 360.0f) t = -360.0f;
        if (t < -360.0f) t = 360.0f;
    } else {
        t = std::clamp(t, -360.0f, 360.0f);
    }
    m_fYawTarget = t;
}

void CFishBase::TurnPitch(float amount, bool up, int kind) {
    float p = m_fPitchTarget;
    switch (kind) {
    case kTurnBy:
        // Refuses when either direction would pass ±90, whichever way up points. For example, p 40
        // with amount 60 gives 100 and returns with nothing changed.
        if (p + amount > 90.0f || p - amount < -90.0f) return;
        p = up ? p + amount : p - amount;
        break;
    case kTurnAtRandom: {
        const float r = static_cast<float>(plat::rand() % 15 + 15);
        // Moves by 15..29 toward the other sign: p 10 with r 20 becomes -10, and p 0 rises by r.
        p = p > 0.0f ? p - r : p + r;
        break;
    }
    case kTurnBack:
        p = -p;
        break;
    case kTurnFromNeighbour:
        p = up ? p + 1.0f : p - 1.0f;
        break;
    default:
        break;
    }
    // Every pitch target that gets this far ends within ±45.
    m_fPitchTarget = std::clamp(p, -45.0f, 45.0f);
}

void CFishBase::Wander() {
    const WanderTraits& w = Traits().wander;
    if (!w.enabled || m_nState != 8 || m_bSelected || m_bFeeding) return;
    const int old = m_nWanderTick++;
    // The check uses the value before the increment, so with threshold 100 it fires once the
    // counter was 101. The counter then restarts at rand() % restart, so restart must be positive.
    if (old <= w.threshold) return;

    m_nWanderTick = plat::rand() % w.restart;
    float v;
    if (w.speed == WanderSpeed::Tenths) {
        // Tenths gives a speed target of 0.1..0.4 eased by 0.05; otherwise the target is
        // 0.10..0.19 eased by 0.01.
        v = static_cast<float>((plat::rand() % 4 + 1) * 0.1);
        EaseSpeed(0.05f, v);
    } else {
        v = static_cast<float>((plat::rand() % 10) * 0.01 + 0.1);
        EaseSpeed(0.01f, v);
    }
    // New random turns start only when the current yaw turn is done. The two z bands turn the yaw
    // toward opposite sides.
    if (std::fabs(m_fYaw - m_fYawTarget) < 0.01) {
        if (m_fZ > -75.0f && m_fZ < -60.0f) TurnYaw(0.0f, true, kTurnAtRandom);
        if (m_fZ > -90.0f && m_fZ < -75.0f) TurnYaw(0.0f, false, kTurnAtRandom);
        TurnPitch(0.0f, false, kTurnAtRandom);
    }
    bool fin;
    switch (w.fin) {
    case WanderFin::Close: fin = true; break;
    case WanderFin::Random: fin = plat::rand() % 2 != 0; break;
    default: fin = !m_bFinFlag; break;
    }
    m_bFinFlag = fin;
    // The same speed value v feeds all three wave parameters.
    SetWaveParams(v, v, v, fin);
}

// A top of 30 and a bottom of -22 give m_fMaxY 40 and m_fMinY -17.
void CFishBase::SetBounds(float xmin, float xmax, float top, float bottom, float front, float z2) {
    const FishTraits& t = Traits();
    m_fMinX = xmin + t.boundsInsetX;
    m_fMaxX = xmax - t.boundsInsetX;
    m_fMaxY = top + 10.0f;
    m_fMinY = bottom + 5.0f;
    m_fFrontZ = front;
    m_fZ2 = z2;
    if (t.boundsClearWall) m_nWall = kNoWall;
    InitHullPoints();
}

// Speed 0.05 with step 0.1 and target 0.1 rises to 0.15, then falls back to 0.05.
void CFishBase::EaseSpeed(float step, float target) {
    // A step that overshoots is taken back in the same call, so the speed
    // settles one step short of a target that is not a whole number of
    // steps away.
    if (m_fSpeed < target) m_fSpeed += step;
    if (m_fSpeed > target) m_fSpeed -= step;
    m_fSpeed = std::clamp(m_fSpeed, Traits().speedMin, Traits().speedMax);
}

void CFishBase::ChangeSize(float amount, bool grow) {
    const FishTraits& t = Traits();
    // Whole mode adds or subtracts amount and truncates: size 3 grown by 1 becomes 4, clamped to
    // sizeMin..sizeMax. Other modes scale amount by sizeStep.
    if (t.sizeMode == SizeMode::Whole) {
        const float changed = grow ? m_nSize + amount : m_nSize - amount;
        const int size = static_cast<int>(changed);
        m_nSize = std::clamp(size, static_cast<int>(t.sizeMin), static_cast<int>(t.sizeMax));
        return;
    }
    const double delta = static_cast<double>(amount) * t.sizeStep;
    double size = grow ? m_fSize + delta : m_fSize - delta;
    if (size > t.sizeMax) size = t.sizeMax;
    if (size < t.sizeMin) size = t.sizeMin;
    m_fSize = static_cast<float>(size);
}

// Real uses m_fSize, ScaledReal uses m_nSize times m_fSize, and every other mode uses m_nSize.
float CFishBase::SizeFactor() const {
    switch (Traits().sizeMode) {
    case SizeMode::Real: return m_fSize;
    case SizeMode::ScaledReal: return static_cast<float>(m_nSize) * m_fSize;
    default: return static_cast<float>(m_nSize);
    }
}

void CFishBase::InitHullPoints() {
    const HullConstants& h = Traits().hull;
    m_fHullLength = h.length;
    m_fHullWidth = h.width;
    m_fHullHeight = h.height;
    // The order is +x, -x, +y, -y, +z, -z halves: length lies along x, height along y and width
    // along z.
    const float box[6] = {h.length / 2, -h.length / 2, h.height / 2, -h.height / 2, h.width / 2, -h.width / 2};
    std::copy(box, box + 6, m_boxTight);
    std::copy(box, box + 6, m_boxPadded);
    std::copy(h.head, h.head + 3, m_ptHead);
    std::copy(h.tail, h.tail + 3, m_ptTail);
    std::copy(h.top, h.top + 3, m_ptTop);
    std::copy(h.bottom, h.bottom + 3, m_ptBottom);
    m_bSelected = 0;
}

void CFishBase::UpdateHullBox() {
    // The extents follow the target heading and pitch; which end is the head
    // follows the direction flags MoveStep has just set.
    const double size = SizeFactor();
    const double radians = Traits().hullRadiansPerDegree;
    const double p = m_fPitchTarget * radians;
    const double y = m_fYawTarget * radians;
    // g is half the scaled length. t, h and l are its projections on x, y and z. At yaw 0 and
    // pitch 0, t = g and h = l = 0, and the head lies at x - g because yaw 0 heads toward -x.
    const double g = size * m_fHullLength / 2;
    const double t = g * std::fabs(std::cos(y) * std::cos(p));
    const double h = g * std::fabs(std::sin(p));
    const double l = g * std::fabs(std::sin(y));
    const double o = std::fabs(std::cos(p)) * size * m_fHullHeight / 2;
    const double r = std::fabs(std::cos(y)) * size * m_fHullWidth / 2;

    const double dx = m_bHeadNegX ? -t : t;
    const double dy = m_bPitchUp ? h : -h;
    const double dz = m_bHeadNegZ ? -l : l;
    m_ptHead[0] = static_cast<float>(m_fX + dx);
    m_ptHead[1] = static_cast<float>(m_fY + dy);
    m_ptHead[2] = static_cast<float>(m_fZ + dz);
    m_ptTail[0] = static_cast<float>(m_fX - dx);
    m_ptTail[1] = static_cast<float>(m_fY - dy);
    m_ptTail[2] = static_cast<float>(m_fZ - dz);

    // The y and z extents take the larger of the body's projection and its half cross-section.
    const double ey = std::max(h, o);
    const double ez = std::max(l, r);
    const double tight[6] = {m_fX + t, m_fX - t, m_fY + ey, m_fY - ey, m_fZ + ez, m_fZ - ez};
    // The padded box widens x by g, and y and z by a quarter of height and width. Even indexes are
    // maxima and move outward, odd ones move down.
    const double pad[3] = {g, size * m_fHullHeight / 4, size * m_fHullWidth / 4};
    for (int i = 0; i < 6; ++i) {
        const double widen = (i % 2 == 0) ? pad[i / 2] : -pad[i / 2];
        m_boxTight[i] = static_cast<float>(tight[i]);
        m_boxPadded[i] = static_cast<float>(tight[i] + widen);
    }
}

// Covers -90 < z < -60, except exactly -75; Wander uses the two halves separately.
bool CFishBase::InDepthBand() const {
    return (m_fZ > -75.0f && m_fZ < -60.0f) || (m_fZ > -90.0f && m_fZ < -75.0f);
}

// The wobble moves one step toward the pitch target's sign, gets a random kick of extraSteps when
// rand() % odds is 0 or 1, and is then held within ±m_fWobbleLimit. Odds must be positive, and
// with odds 1 only the upward kick can happen.
void CFishBase::Wobble(int odds, float extraSteps) {
    m_fWobble += m_fPitchTarget > 0.0f ? m_fWobbleStep : -m_fWobbleStep;
    if (plat::rand() % odds == 0) m_fWobble += extraSteps * m_fWobbleStep;
    if (plat::rand() % odds == 1) m_fWobble -= extraSteps * m_fWobbleStep;
    if (m_fWobble > m_fWobbleLimit) m_fWobble = m_fWobbleLimit;
    if (m_fWobble < -m_fWobbleLimit) m_fWobble = -m_fWobbleLimit;
}
