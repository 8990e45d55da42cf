/*
 * Turns weapon definitions into scene objects: hinged bodies for a fight, pooled shots, or a
 * picture without physics. A GripFrame places each part from the hand, and mirrors the layout for
 * red by turning the object, so colliders, sprites and hinge limits must each be flipped to match.
 * buildWeapons does this for every weapon on both fighters, and what it builds starts inactive.
 * The lists keep the order of the definition, and other code finds pieces by their place in them.
 */
#include "content/weapons/WeaponBuilder.h"

#include <memory>
#include <string>
#include "arena/Effacable.h"
#include "content/FighterPrefab.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {
namespace {

// In front of the torso, just behind the front arm, so that the hand closes over the grip.
constexpr int kWeaponOrder = 14;
constexpr float kWeaponDepth = -0.05f;
// The margin as seen at the weapon's final size. addLook divides it by the scale, so at 1.4 it
// sets 0.025, which the object's scale brings back to 0.035.
constexpr float kOutlineMargin = 0.035f;
constexpr Color kOutlineColor{0.08f, 0.08f, 0.10f};
// Weapons tumble rather than skate when they hit the ground.
constexpr float kWeaponFriction = 0.5f;
constexpr float kWeaponAngularDrag = 0.5f;

constexpr Color kBlueSide{0.18f, 0.50f, 0.98f};
constexpr Color kRedSide{0.92f, 0.24f, 0.22f};

// Reads the fighter's PlayerDirection, which must be set before any weapon is built.
bool isRed(const FighterParts& fighter) { return fighter.playerDirection->PlayerOneOrTwo; }

// The grip frame seen from the world: at the hand, turned by the weapon's grip angle towards the
// fighter's facing. A red fighter faces left, so its weapons are the mirror image of the blue ones.
struct GripFrame {
    // A world position for fighting weapons. The picture uses {0, 0} instead, since its pieces are
    // placed relative to the hand.
    Vec2 hand;
    float gripAngle;
    bool mirrored;

    // Turns first and mirrors afterwards, so only x changes sign between the sides. At a grip
    // angle of 15, the point (1.85, 0) lands at (1.79, 0.48) from a blue hand and at (-1.79, 0.48)
    // from a red one.
    Vec2 point(Vec2 p) const {
        Vec2 w = rotate(p, gripAngle);
        return hand + Vec2{mirrored ? -w.x : w.x, w.y};
    }
    // Mirroring left to right sends a direction a to 180 - a, so 15 becomes 165. That is a turn
    // and not a reflection, and it leaves the object's own y axis upside down, which addShapes and
    // addLook make up for.
    float angle(float a) const { return mirrored ? 180.0f - (gripAngle + a) : gripAngle + a; }
};

// Finds the body that a piece hinges to. A piece held by another must come later in the definition
// than its holder, because at() throws for one not built yet. The back hand is looked up by its
// object name under the fighter's root, so renaming that object breaks weapons held there.
RigidBody* holderBody(const FighterParts& fighter, const WeaponPiece& piece, const std::vector<GameObject*>& built) {
    switch (piece.holder) {
        case Holder::FrontHand: return fighter.frontHand;
        case Holder::BackHand: return fighter.root->findChild("BrasBas 2")->getComponent<RigidBody>();
        case Holder::Piece: return built.at(static_cast<size_t>(piece.holderPiece))->getComponent<RigidBody>();
    }
    return nullptr;
}

// Only the two side colours are set; the wood, metal and other tones keep the palette's defaults,
// the same for both fighters.
WeaponPalette paletteFor(bool red) {
    WeaponPalette p;
    p.side = red ? kRedSide : kBlueSide;
    p.sideLight = red ? FighterSide::redSide().accent : FighterSide::blue().accent;
    return p;
}

WeaponPalette paletteFor(const FighterParts& fighter) { return paletteFor(isRed(fighter)); }

void addShapes(GameObject& o, const std::vector<PieceShape>& shapes, bool mirrored, bool trigger) {
    for (const PieceShape& s : shapes) {
        // The object is turned, not reflected, so a mirrored weapon's shapes swap sides across its axis.
        Vec2 centre{s.centre.x, mirrored ? -s.centre.y : s.centre.y};
        // Each case has to set this, because the shared settings after the switch go through it. A
        // new kind of shape needs its own case.
        Collider* c = nullptr;
        switch (s.kind) {
            case PieceShape::Capsule: {
                auto& capsule = o.addComponent<CapsuleCollider>();
                // Laid along the piece's +x axis, so size.x is the length and size.y the
                // thickness.
                capsule.setDirection(CapsuleCollider::Direction::Horizontal);
                capsule.setSize(s.size);
                c = &capsule;
                break;
            }
            case PieceShape::Box: {
                auto& box = o.addComponent<BoxCollider>();
                box.setSize(s.size);
                c = &box;
                break;
            }
            case PieceShape::Disc: {
                auto& disc = o.addComponent<CircleCollider>();
                // A disc gives its diameter in size.x and leaves size.y unused: 0.64 makes a
                // radius of 0.32.
                disc.setRadius(s.size.x * 0.5f);
                c = &disc;
                break;
            }
        }
        c->setOffset(centre);
        c->setFriction(kWeaponFriction);
        c->setTrigger(trigger);
    }
}

void addLook(GameObject& o, WeaponLook look, const WeaponPalette& palette, bool mirrored, float scale) {
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(look(palette));
    // The same outline on every weapon, however much larger it is built.
    r.setOutline(kOutlineMargin / scale, kOutlineColor);
    // Undoes the upside-down y axis of a red weapon, as the negated centres do for its colliders.
    // Dropping one of the two would part the drawing from the shapes.
    r.flipY = mirrored;
    r.sortingOrder = kWeaponOrder;
}

// Makes the bare body shared by pieces and pooled shots. `at` and `angle` are world values even
// when there is a parent. The mass is used as given and doesn't grow with the scale.
GameObject& weaponBody(Scene& scene, const char* name, const FighterParts& fighter, Transform* parent, Vec2 at,
                       float angle, float mass, float scale) {
    GameObject& o = scene.createObject(name, parent);
    o.setLayer(isRed(fighter) ? FighterSide::redSide().weaponLayer : FighterSide::blue().weaponLayer);
    o.transform().setPosition(Vec3{at, kWeaponDepth});
    o.transform().setRotation(angle);
    o.transform().setLocalScale(Vec2{scale, scale});
    auto& body = o.addComponent<RigidBody>();
    body.setMass(mass);
    body.setAngularDrag(kWeaponAngularDrag);
    return o;
}

}  // namespace

// The centre of the rounded end of the forearm, not its very tip. A capsule 0.2 wide and 1.0 long
// gives a reach of 0.4, so the hand is at (0, -0.4) in the forearm's own space. The forearm must
// have an upright CapsuleCollider.
Vec2 handPoint(const RigidBody& forearm) {
    const auto* capsule = forearm.gameObject().getComponent<CapsuleCollider>();
    float reach = (capsule->size().y - capsule->size().x) * 0.5f;
    return forearm.gameObject().transform().transformPoint({0, -reach});
}

// Uses the same grip frame, scale and look as buildWeapon, so the picture matches the real weapon,
// but adds no bodies, colliders or hinges and leaves the pieces active. Every piece is laid out
// from the one hand given, even one that a fight puts in the back hand.
std::vector<GameObject*> buildWeaponPicture(Scene& scene, const WeaponDefinition& weapon, Transform& hand, bool red,
                                            int sortingLayer) {
    const WeaponPalette palette = paletteFor(red);
    const GripFrame grip{{0, 0}, weapon.gripAngle, red};
    std::vector<GameObject*> built;
    for (const WeaponPiece& piece : weapon.pieces) {
        GameObject& o = scene.createObject(red ? piece.redName : piece.blueName, &hand);
        o.transform().setLocalPosition(Vec3{grip.point(piece.pivot * weapon.scale), kWeaponDepth});
        o.transform().setLocalRotation(grip.angle(piece.angle));
        o.transform().setLocalScale(Vec2{weapon.scale, weapon.scale});
        addLook(o, piece.look, palette, red, weapon.scale);
        o.getComponent<SpriteRenderer>()->sortingLayer = sortingLayer;
        built.push_back(&o);
    }
    return built;
}

// Returns one object per piece in the definition's order, which holderPiece and the fittings'
// piece numbers rely on.
std::vector<GameObject*> buildWeapon(Scene& scene, const WeaponDefinition& weapon, FighterParts& fighter) {
    const bool red = isRed(fighter);
    const WeaponPalette palette = paletteFor(fighter);
    std::vector<GameObject*> built;
    for (const WeaponPiece& piece : weapon.pieces) {
        RigidBody* holder = holderBody(fighter, piece, built);
        // A piece held in the back hand is laid out from that hand.
        const RigidBody& gripArm = piece.holder == Holder::BackHand ? *holder : *fighter.frontHand;
        const GripFrame grip{handPoint(gripArm), weapon.gripAngle, red};
        Vec2 pivot = grip.point(piece.pivot * weapon.scale);
        GameObject& o = weaponBody(scene, red ? piece.redName : piece.blueName, fighter, &fighter.root->transform(),
                                   pivot, grip.angle(piece.angle), piece.mass, weapon.scale);
        if (piece.hurts) o.tag = "arme";
        addShapes(o, piece.shapes, red, false);
        addLook(o, piece.look, palette, red, weapon.scale);
        o.addComponent<Effacable>();
        o.setActive(false);
        // Recorded before the hinge is made, so that a piece without one, which leaves the loop
        // early below, is still in the list and later pieces keep their numbers.
        built.push_back(&o);
        if (!piece.hinged) {
            // Held still where it was placed until its behaviour lets it go.
            auto& body = *o.getComponent<RigidBody>();
            body.setFreezeX(true);
            body.setFreezeY(true);
            body.setFreezeRotation(true);
            continue;
        }
        auto& hinge = o.addComponent<HingeJoint>();
        hinge.connectedBody = holder;
        // The object was placed at its pivot, so this puts the anchor at its own origin, and the
        // piece turns about that point.
        hinge.anchor = o.transform().inverseTransformPoint(pivot);
        // A lower limit above the upper one asks for a hinge that swings freely. For red the
        // limits are swapped as well as negated, to keep them in order: -10 to 25 becomes -25 to
        // 10.
        const bool limited = piece.lower <= piece.upper;
        hinge.setUseLimits(limited);
        if (limited) {
            // Upward on the mirrored side is the other way round.
            hinge.setLimits(red ? -piece.upper : piece.lower, red ? -piece.lower : piece.upper);
        }
    }
    return built;
}

// Builds `count` copies of each pool, one pool after another in a single list. They get no hinge
// and aren't frozen, so once switched on they move as free bodies.
std::vector<GameObject*> buildWeaponPools(Scene& scene, const WeaponDefinition& weapon, FighterParts& fighter) {
    const bool red = isRed(fighter);
    const WeaponPalette palette = paletteFor(fighter);
    // The grip angle is 0 here, so a parked shot takes only its pool's own angle, mirrored for
    // red: an angle of 0 faces a red shot to 180.
    const GripFrame parked{handPoint(*fighter.frontHand), 0, red};
    std::vector<GameObject*> built;
    for (const WeaponPool& pool : weapon.pools) {
        for (int i = 0; i < pool.count; ++i) {
            // Numbered from 0, so three blue bombs are "BombBleu 0" to "BombBleu 2".
            std::string name = std::string(red ? pool.redName : pool.blueName) + " " + std::to_string(i);
            // Loose in the scene: what carries a fighter (a portal, a teleport) leaves its shots behind.
            GameObject& o = weaponBody(scene, name.c_str(), fighter, nullptr, parked.point({}), parked.angle(pool.angle),
                                       pool.mass, weapon.scale);
            if (pool.hurts) o.tag = "arme";
            auto& body = *o.getComponent<RigidBody>();
            body.setGravityScale(pool.gravityScale);
            body.setFast(pool.fast);
            addShapes(o, pool.shapes, red, pool.trigger);
            addLook(o, pool.look, palette, red, weapon.scale);
            o.setActive(false);
            built.push_back(&o);
        }
    }
    return built;
}

// Builds every weapon for both fighters, not just the chosen ones. Slot k holds weapon k, and slot
// 0 stays empty.
WeaponSet buildWeapons(Scene& scene, FighterParts& blue, FighterParts& red) {
    WeaponSet set;
    for (int k = 1; k <= kWeaponCount; ++k) {
        const WeaponDefinition& weapon = weaponDefinition(k);
        // The pairs hold pointers, so copying them in the loop is harmless and the results are
        // written straight into `set`.
        for (auto [fighter, side] : {std::pair{&blue, &set.blue}, std::pair{&red, &set.red}}) {
            side->weapons[static_cast<size_t>(k)] = buildWeapon(scene, weapon, *fighter);
            side->pools[static_cast<size_t>(k)] = buildWeaponPools(scene, weapon, *fighter);
        }
    }
    return set;
}

}  // namespace ka
