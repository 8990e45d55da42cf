#include "fighter/ComputerTactics.h"

#include <algorithm>
#include <cmath>
#include "platform/physics/Physics.h"

namespace ka {
namespace {

constexpr int kGroundLayer = 10;
constexpr float kPi = 3.14159265f;
// Within this much beyond its reach a melee fighter starts its swing.
constexpr float kSwingLead = 1.2f;
// The stick is on the opponent within about 2.5 degrees.
constexpr float kStraightAim = 0.999f;
// From this level on (the first that fires abilities by choice) a let-go waits for its moment.
constexpr int kFirstTimedRelease = 4;
// From the same level on it meets an opponent's weapon within this distance of its torso.
constexpr float kGuardRange = 5;
// How far to each side a fighter off the ground looks for ground to get back to.
constexpr float kReturnLooks[] = {1.0f, 2.0f, 3.5f, 5.0f};

// How far to each side it looks for a spot with nothing solid between it and the opponent.
constexpr float kAroundLooks[] = {1.0f, 2.0f, 3.0f, 4.5f, 6.0f, 8.0f};

// How far across a gap it looks for ground to bound onto, and how high it climbs on the way.
constexpr float kLeapSpans[] = {3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f};
constexpr float kLeapRise = 1.5f;
// A bound across a gap climbs at least this steeply: flatter, a wide gap swallows it.
constexpr float kBoundClimb = 0.6f;
// Steps a bound begun after a long spell with no hit is kept up: across a 7 m gap.
constexpr int kBoundSteps = 60;
// A bound that has gone this many steps is over the far side once ground is this near below.
constexpr int kBoundLeaveSteps = 15;
constexpr float kLandedDepth = 3.0f;
// From this level on a computer carries a bound through.
constexpr int kFirstBoundCarried = 7;
// How far toward the opponent a weapon held up at a lip still leans.
constexpr float kHeldUpLean = 0.2f;

float sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

ComputerTactics::Skill ComputerTactics::skillFor(int level) {
    float t = std::clamp((static_cast<float>(level) - 1) / 8, 0.0f, 1.0f);
    Skill skill;
    skill.swingArc = 15 + 15 * t;
    skill.swingSteps = static_cast<int>(std::lround(30 - 8 * t));
    skill.timesRelease = level >= kFirstTimedRelease;
    skill.keepsReach = true;
    skill.crowdedShare = 0.7f + 0.1f * t;
    skill.carriesBounds = level >= kFirstBoundCarried;
    skill.guardRange = level >= kFirstTimedRelease ? kGuardRange : 0;
    return skill;
}

void ComputerTactics::setUp(const ComputerStyle& style, int level) {
    style_ = style;
    skill_ = skillFor(level);
    guard_ = ComputerGuard(style.swings ? skill_.guardRange : 0);
}

bool ComputerTactics::groundBelow(const Physics& physics, Vec2 at, float depth) {
    return physics.raycast(at, at - Vec2{0, depth}, 1u << kGroundLayer).collider != nullptr;
}

bool ComputerTactics::groundBetween(const Physics& physics, Vec2 from, Vec2 to) {
    return physics.raycast(from, to, 1u << kGroundLayer).collider != nullptr;
}

ComputerTactics::Steer ComputerTactics::steer(const View& view, const Physics& physics) {
    Steer steer;
    if (!view.opponentSeen) return steer;
    if (view.chasing) {
        float toward = walkToward(view);
        float dx = view.opponent.x - view.self.x;
        if (toward == 0) {
            steer.move = {};
        } else if (toward == sign(dx)) {
            steer.move = view.chase;
        } else {
            steer.move = {toward, 0};
        }
        if (float around = wayAround(view, physics); around != 0) steer.move = {around, 0};
        steer.move = carryThroughBound(keepOnGround(steer.move, view, physics), view, physics);
    } else if (Vec2 off = offANarrowPerch(view, physics); off != Vec2{}) {
        steer.move = off;
        steer.backsFromEdge = true;
    } else if (float back = awayFromLip(view, physics); back != 0) {
        steer.move = {back, 0};
        steer.backsFromEdge = true;
    } else {
        steer.move = view.bent;
        if (view.holding) steer.move = keepOnGround(steer.move, view, physics);
    }
    steer.aim = aimAt(view);
    // At a lip its weapon must not drag it over either: it is held up.
    bool opponentNear = (view.opponent - view.self).length() < style_.reach + kSwingLead;
    if (!opponentNear && (steer.backsFromEdge || (view.chasing && awayFromLip(view, physics) != 0))) {
        steer.aim = unitOrZero(Vec2{steer.aim.x * kHeldUpLean, 1});
    }
    Vec2 straight = unitOrZero(view.opponent - view.self);
    if (view.letGoWanted && (!skill_.timesRelease || releaseFits(view, (view.opponent - view.self).length()))) {
        if (aimedLastStep_) {
            steer.aim = {};
            steer.letGo = true;
        } else {
            // One step straight at the opponent first: the ability goes the way the stick last pointed.
            steer.aim = straight;
        }
    }
    aimedLastStep_ = steer.aim != Vec2{} && dot(steer.aim, straight) > kStraightAim;
    return steer;
}

// -1 or 1 to walk that way along the ground, 0 to stand.
float ComputerTactics::walkToward(const View& view) const {
    float dx = view.opponent.x - view.self.x;
    if (!skill_.keepsReach) return sign(dx);
    float distance = (view.opponent - view.self).length();
    if (style_.keepAway > 0 && !impatient(view)) {
        if (distance < style_.keepAway) return -sign(dx);
        if (distance > std::max(style_.releaseRange, style_.keepAway + 2)) return sign(dx);
        return 0;
    }
    if (distance > style_.reach) return sign(dx);
    if (distance < style_.reach * skill_.crowdedShare) return -sign(dx);
    return 0;
}

// No step off the ground of its own accord; off it already (knocked over an edge, or landing),
// back toward the nearest ground.
Vec2 ComputerTactics::keepOnGround(Vec2 move, const View& view, const Physics& physics) {
    boundTaken_ = false;
    if (!groundBelow(physics, view.self, kSafeDrop)) {
        for (float look : kReturnLooks) {
            for (float side : {sign(view.opponent.x - view.self.x), -sign(view.opponent.x - view.self.x)}) {
                if (groundBelow(physics, view.self + Vec2{side * look, 0}, kSafeDrop)) return {side, 0};
            }
        }
        return move;
    }
    if (Vec2 off = offANarrowPerch(view, physics); off != Vec2{}) return off;
    if (float back = awayFromLip(view, physics); back != 0) return {back, 0};
    if (std::abs(move.x) < 0.1f) return move;
    float side = sign(move.x);
    if (groundBelow(physics, view.self + Vec2{side * kEdgeLookAhead, 0}, dropItTakes(view))) return move;
    // A gap toward an opponent beyond it: across in one climbing bound, if there is ground to land on.
    float beyond = std::abs(view.opponent.x - view.self.x);
    if (side == sign(view.opponent.x - view.self.x)) {
        for (float span : kLeapSpans) {
            if (span > beyond + kEdgeLookAhead) break;
            if (groundBelow(physics, view.self + Vec2{side * span, kLeapRise}, kSafeDrop + kLeapRise)) {
                boundTaken_ = true;
                return unitOrZero(Vec2{side, std::max(kLeapRise / span * 2, kBoundClimb)});
            }
        }
    }
    return {};
}

// A bound across a gap begun after a long spell with no hit is carried through: otherwise the
// lip it leaves pulls it back a step later, and it never gets across.
Vec2 ComputerTactics::carryThroughBound(Vec2 move, const View& view, const Physics& physics) {
    if (boundStepsLeft_ > 0) {
        --boundStepsLeft_;
        // Over ground again, once well on its way: landed.
        bool landed = boundStepsLeft_ < kBoundSteps - kBoundLeaveSteps && groundBelow(physics, view.self, kLandedDepth);
        if (!landed) return boundMove_;
        boundStepsLeft_ = 0;
    }
    if (boundTaken_ && skill_.carriesBounds && impatient(view)) {
        boundStepsLeft_ = kBoundSteps;
        boundMove_ = move;
    }
    return move;
}

// Right at a lip toward the opponent it steps back; a little farther off it stands.
float ComputerTactics::awayFromLip(const View& view, const Physics& physics) const {
    float toward = sign(view.opponent.x - view.self.x);
    float drop = dropItTakes(view);
    if (groundBelow(physics, view.self + Vec2{toward * kEdgeMargin, 0}, drop)) return 0;
    return groundBelow(physics, view.self - Vec2{toward * kEdgeMargin, 0}, drop) ? -toward : 0;
}

// Ground ending on both sides within a step (a ledge crumbling away under it, a perch): off
// in a climbing bound to the nearest ground that goes on, the opponent's way first.
Vec2 ComputerTactics::offANarrowPerch(const View& view, const Physics& physics) const {
    // Only a bound from the ground: in the air it would climb on and on.
    if (!view.standing || groundBelow(physics, view.self + Vec2{kEdgeMargin, 0}, kSafeDrop) ||
        groundBelow(physics, view.self - Vec2{kEdgeMargin, 0}, kSafeDrop)) {
        return {};
    }
    float toward = sign(view.opponent.x - view.self.x);
    for (float span : kLeapSpans) {
        for (float side : {toward, -toward}) {
            if (groundBelow(physics, view.self + Vec2{side * span, kLeapRise}, kSafeDrop + kLeapRise)) {
                return unitOrZero(Vec2{side, kLeapRise / span * 2});
            }
        }
    }
    return {};
}

// No weapon reaches through a platform: under one (or on one) with the opponent on its other
// face, it walks out to where the way is open, the side it took kept until it is.
float ComputerTactics::wayAround(const View& view, const Physics& physics) {
    if (!groundBetween(physics, view.self, view.opponent)) {
        aroundSide_ = 0;
        return 0;
    }
    if (aroundSide_ != 0) return aroundSide_;
    float toward = sign(view.opponent.x - view.self.x);
    for (float look : kAroundLooks) {
        for (float side : {toward, -toward}) {
            Vec2 spot = view.self + Vec2{side * look, 0};
            if (groundBelow(physics, spot, dropItTakes(view)) && !groundBetween(physics, spot, view.opponent)) {
                aroundSide_ = side;
                return side;
            }
        }
    }
    return 0;
}

Vec2 ComputerTactics::aimAt(const View& view) {
    Vec2 straight = view.opponent - view.self;
    float distance = straight.length();
    straight.y += style_.lobPerMetre * distance;
    Vec2 base = view.bent;
    if (view.chasing || view.holding) base = guard_.line(view.self, unitOrZero(straight), view.opponentWeapon);
    if (!style_.swings || distance > style_.reach + kSwingLead || base == Vec2{}) return base;
    swingStep_ = (swingStep_ + 1) % std::max(skill_.swingSteps, 1);
    float phase = 2 * kPi * static_cast<float>(swingStep_) / static_cast<float>(std::max(skill_.swingSteps, 1));
    return rotate(base, skill_.swingArc * portable::sin(phase));
}

bool ComputerTactics::releaseFits(const View& view, float distance) const {
    return view.ownReady && !view.opponentShielded && distance <= style_.releaseRange &&
           distance >= style_.releaseMinimum;
}

}  // namespace ka
