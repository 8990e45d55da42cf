#pragma once
#include <optional>
#include "fighter/ComputerGuard.h"
#include "fighter/ComputerStyle.h"
#include "platform/Math.h"

namespace ka {

class Physics;

// How a duel computer carries out the decision in force on one physics step: where it walks
// (to its weapon's reach, a launcher off to its range, never off an edge of its own accord) and
// where it points its weapon (through the opponent when in reach, against the opponent's weapon
// when that comes near, at the opponent to release, once its own weapon can fire). The
// decision itself (chase, wander, shield, jump, idle, let go) is the decision routine's; the skill
// with which it is carried out grows with the level.
class ComputerTactics {
public:
    // What the skill of a level allows.
    struct Skill {
        // Half the arc a swing sweeps, degrees, and the steps of one swing there and back.
        float swingArc = 0;
        int swingSteps = 24;
        // Holds a let-go until the weapon points at an opponent in range and not shielded.
        bool timesRelease = false;
        // Stands at its reach instead of walking into the opponent.
        bool keepsReach = false;
        // Steps back from an opponent nearer than this share of its reach.
        float crowdedShare = 0;
        // After a long spell with no hit, carries a bound across a gap through to the far side.
        bool carriesBounds = false;
        // Meets the opponent's weapon with its own once it comes this near (0: never).
        float guardRange = 0;
    };
    static Skill skillFor(int level);

    // What the computer sees this step.
    struct View {
        // Its own upper torso and the opponent's torso.
        Vec2 self;
        Vec2 opponent;
        // The unit direction from its control point to the opponent.
        Vec2 chase;
        // The chase bent by the decision's offsets, as the decision routine leaves it.
        Vec2 bent;
        // The decision in force moves the fighter toward the opponent (a plain chase).
        bool chasing = false;
        // The decision holds the stick up or down (a jump or a shield charge).
        bool holding = false;
        // The decision wants the weapon let go.
        bool letGoWanted = false;
        bool opponentShielded = false;
        // Nothing to chase: the computer stands, its weapon stick at rest.
        bool opponentSeen = true;
        // Its feet are on the ground this moment (not merely within the recently-grounded window).
        bool standing = true;
        // Steps since either fighter last took a hit from the other (or since the fight began).
        int stepsWithoutHit = 0;
        // Where the opponent's weapon is, when it has one.
        std::optional<Vec2> opponentWeapon;
        // Its own weapon would fire its ability if let go now (armed, its gauge full).
        bool ownReady = true;
    };

    struct Steer {
        // The fighter's direction (movement and legs), length 0 or 1.
        Vec2 move;
        // The weapon stick, length 0 or 1; 0 lets an armed ability go.
        Vec2 aim;
        bool letGo = false;
        // It steps back from a lip: it moves even when the decision stands it still.
        bool backsFromEdge = false;
    };

    void setUp(const ComputerStyle& style, int level);
    const ComputerStyle& style() const { return style_; }
    const Skill& skill() const { return skill_; }

    Steer steer(const View& view, const Physics& physics);

    // Whether the ground goes on below a point: a solid arena collider within this depth.
    static bool groundBelow(const Physics& physics, Vec2 at, float depth);
    // Whether arena ground stands between two points (one fighter on a platform, the other under it).
    static bool groundBetween(const Physics& physics, Vec2 from, Vec2 to);

    // A horizontal move is refused where it would walk off the ground: looked at this far ahead.
    static constexpr float kEdgeLookAhead = 2.2f;
    // Nearer than this to a lip it steps back from it.
    static constexpr float kEdgeMargin = 1.1f;
    // Deeper than this below the torso, the ground ahead is a drop it keeps away from.
    static constexpr float kSafeDrop = 7.0f;
    // After this many steps with no hit either way it presses on: a launcher closes in, and it
    // drops from a high perch to ground as deep as kBoldDrop below.
    static constexpr int kPatienceSteps = 400;
    static constexpr float kBoldDrop = 12.0f;

private:
    float walkToward(const View& view) const;
    static bool impatient(const View& view) { return view.stepsWithoutHit > kPatienceSteps; }
    // How deep a drop ahead it will still step down.
    static float dropItTakes(const View& view) { return impatient(view) ? kBoldDrop : kSafeDrop; }
    Vec2 keepOnGround(Vec2 move, const View& view, const Physics& physics);
    Vec2 carryThroughBound(Vec2 move, const View& view, const Physics& physics);
    // The way back from a lip it stands at toward the opponent, or 0.
    float awayFromLip(const View& view, const Physics& physics) const;
    Vec2 offANarrowPerch(const View& view, const Physics& physics) const;
    // The way along the ground to where nothing solid stands between it and the opponent, or 0.
    float wayAround(const View& view, const Physics& physics);
    Vec2 aimAt(const View& view);
    bool releaseFits(const View& view, float distance) const;

    ComputerStyle style_;
    Skill skill_;
    ComputerGuard guard_;
    int swingStep_ = 0;
    // The last step's weapon stick pointed straight at the opponent.
    bool aimedLastStep_ = false;
    // The side it goes round ground in the way by, kept until the way is open.
    float aroundSide_ = 0;
    // This step's move is a bound across a gap; one being carried through, and for how long.
    bool boundTaken_ = false;
    Vec2 boundMove_;
    int boundStepsLeft_ = 0;
};

}  // namespace ka
