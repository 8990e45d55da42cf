#include "content/weapons/WeaponArming.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>
#include "arena/DestroyInTime.h"
#include "content/FighterPrefab.h"
#include "content/HitSounds.h"
#include "content/JoystickPrefab.h"
#include "content/SceneBasics.h"
#include "content/accessories/FaceAccessories.h"
#include "content/weapons/GrapnelRig.h"
#include "content/weapons/InkRig.h"
#include "content/weapons/MeleeFittings.h"
#include "content/weapons/PortalPrefab.h"
#include "content/weapons/PowerFittings.h"
#include "content/weapons/ProjectileRig.h"
#include "content/weapons/WeaponBehaviours.h"
#include "content/weapons/WeaponBuilder.h"
#include "content/weapons/WeaponFittings.h"
#include "content/GameLayers.h"
#include "content/weapons/AbilitySounds.h"
#include "fighter/EffectPushNote.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RightJoystick.h"
#include "platform/Scene.h"
#include "platform/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "state/barre.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/accessories/SkinBleu.h"
#include "weapons/accessories/SkinRouge.h"
#include "weapons/flail/Pinceau.h"
#include "weapons/mechanics/PortalGun.h"
#include "weapons/mechanics/grappin.h"
#include "weapons/weaponChoose.h"

namespace ka {
namespace {

// The handling force per kilogram of weapon: the stick swings a weapon at about this many g
// (stronger, and a swinging weapon lifts its fighter off the ground).
constexpr float kHandlingPerKilogram = 8 * 9.81f / 0.02f;

constexpr int kImpactSparks = 14;
constexpr int kImpactLife = 20;  // steps
constexpr scene_basics::SparkLook kImpactSparkLook{0.35f, 0.22f, 7, 180, 50};

constexpr Color kIndicatorRim{0.08f, 0.08f, 0.10f};
// Higher than the 14 that WeaponBuilder gives the weapon sprites, so a gem is drawn over the piece
// it sits on.
constexpr int kIndicatorOrder = 16;
constexpr float kIndicatorDepth = -0.01f;

// Adds up the bodies of all pieces, since the hand has to swing the whole weapon. Objects without
// a RigidBody count for nothing, and an empty list gives 0.
float weaponMass(const std::vector<GameObject*>& objects) {
    float total = 0;
    for (GameObject* o : objects) {
        if (auto* body = o->getComponent<RigidBody>()) total += body->mass();
    }
    return total;
}

// The sparks a blow throws: pre-placed, moved to the contact and switched on.
GameObject& impactEffect(Scene& scene, const char* name) {
    GameObject& o = scene.createObject(name);
    scene_basics::sparks(o, kImpactSparkLook);
    o.addComponent<DestroyInTime>().timeToDesactive = kImpactLife;
    // Off from the start, so nothing sparks before the first blow.
    o.setActive(false);
    return o;
}

void giveHits(const std::vector<GameObject*>& objects, const WeaponFitting& fitting, FighterParts& own,
              FighterParts& opponent, barre* opponentBar, bool red, GameObject& effect) {
    for (GameObject* o : objects) {
        if (!o->compareTag("arme")) continue;
        auto& hit = o->addComponent<CollisionWeapon>();
        // The layers already keep a weapon off its own fighter; the side filter would also drop
        // the other side's weapon, and weapons must clash.
        hit.AttackOnlyEnnemy = false;
        hit.BlueObject = !red;
        hit.RedObject = red;
        hit.DAMAGE = fitting.damage;
        hit.chocpowerWeapon = fitting.clashPush;
        hit.chocpowerTete = hit.chocpowerMember = hit.chocpowerSmallMember = fitting.push;
        hit.PlayerBout = &own.controlPoint->gameObject();
        hit.CorpsDeAutreStick = opponent.upperTorso;
        hit.AutreJoueur = opponentBar;
        hit.collision = &effect;
        hit.impactParticles = kImpactSparks;
        const HitSounds::Clips& clips = HitSounds::clips();
        hit.CoupArme = clips.clash[0];
        hit.CoupArme2 = clips.clash[1];
        hit.CoupArme3 = clips.clash[2];
        hit.CoupCorps = clips.body[0];
        hit.CoupCorps2 = clips.body[1];
        hit.CoupCorps3 = clips.body[2];
    }
}

// The outer circle has radius 0.5, so the sprite is one unit across and the gem's local scale is
// directly its diameter. The middle is pure white so that a tint shows in its own colour, while
// the near-black rim stays dark.
SpritePtr indicatorLook() {
    Sprite s;
    s.circle(0.5f, kIndicatorRim);
    s.circle(0.36f, Color{1, 1, 1});
    return std::make_shared<const Sprite>(std::move(s));
}

// The ready indicators: gems on the weapon drawn white and tinted by the control model, or the
// piece's own sprite.
void fitIndicators(WeaponControl& c, const std::vector<GameObject*>& objects, const WeaponFitting& fitting, bool red) {
    // One immutable sprite shared by every gem of both fighters; the tint belongs to each
    // renderer.
    static const SpritePtr look = indicatorLook();
    for (const IndicatorPlace& place : fitting.indicators) {
        // at() throws if the fitting names a piece the weapon lacks; a negative number becomes a
        // huge index and throws as well.
        GameObject& piece = *objects.at(static_cast<size_t>(place.piece));
        if (place.ownSprite) {
            c.readyIndicator.emplace_back(piece.getComponent<SpriteRenderer>());
            continue;
        }
        // As a child of the piece, the gem moves with it and takes on its scale: a diameter of 0.1
        // on a piece built at 1.55 shows as 0.155.
        GameObject& gem = piece.scene().createObject("symboleUlt", &piece.transform());
        // The weapon is turned, not reflected, on the red side: the gem swaps sides across its axis.
        gem.transform().setLocalPosition(Vec3{place.at.x, red ? -place.at.y : place.at.y, kIndicatorDepth});
        gem.transform().setLocalScale(Vec2{place.diameter, place.diameter});
        auto& r = gem.addComponent<SpriteRenderer>();
        r.sprite = look;
        r.sortingOrder = kIndicatorOrder;
        c.readyIndicator.emplace_back(&r);
    }
}

// The repelling area on the weapon's last piece, off and without force: the weapons that repel
// set their force and radius at start-up, which switches it on.
void fitRepellingArea(Scene& scene, WeaponControl& c, GameObject& piece, bool red) {
    GameObject& area = scene.createObject("KnockBack", &piece.transform());
    area.setLayer(piece.layer());
    auto& bound = area.addComponent<CircleCollider>();
    bound.setTrigger(true);
    auto& push = area.addComponent<PointEffector>();
    push.forceMagnitude = 0;
    push.colliderMask = 1u << (red ? layer::kBlueBody : layer::kRedBody);
    auto& note = area.addComponent<EffectPushNote>();
    note.push = &push;
    note.RedSide = red;
    area.setActive(false);
    c.KnockBack = &push;
    c.KnockBackTaille = &bound;
}

// The weapons whose mechanics need more of the scene than the control model: their own parts.
void rigMechanics(WeaponBehaviour& behaviour, const std::vector<GameObject*>& objects,
                  const std::vector<GameObject*>& pools, FighterParts& fighter) {
    // The casts test the behaviour's real class, not the weapon's index, so a weapon moved to
    // another index keeps its rig. A behaviour of none of these classes passes through unchanged.
    if (auto* hook = dynamic_cast<grappin*>(&behaviour)) rigGrapnel(*hook, objects, fighter);
    if (auto* gun = dynamic_cast<PortalGun*>(&behaviour)) PortalPrefab::armGun(*gun, pools);
    if (auto* brush = dynamic_cast<Pinceau*>(&behaviour)) rigPaintBrush(*brush, objects, pools, fighter);
}

// The objects a weapon's fitting placed from this creation position on outside its own pieces
// (its effects and its shots' blasts, loose or on the fighter): what the pieces carry goes with
// them, these go with the weapon. Each is taken at its top, its children with it.
std::vector<Ref<GameObject>> placedOutsidePieces(const Scene& scene, size_t from, const std::vector<GameObject*>& pieces) {
    const auto& all = scene.objects();
    std::unordered_set<const GameObject*> placed;
    for (size_t i = from; i < all.size(); ++i) placed.insert(all[i].get());
    auto onPiece = [&](const GameObject* o) {
        for (; o; o = o->parentObject()) {
            if (std::find(pieces.begin(), pieces.end(), o) != pieces.end()) return true;
        }
        return false;
    };
    std::vector<Ref<GameObject>> outside;
    for (size_t i = from; i < all.size(); ++i) {
        GameObject* o = all[i].get();
        if (!placed.contains(o->parentObject()) && !onPiece(o)) outside.emplace_back(o);
    }
    return outside;
}

// The pools weaponChoose keeps a list of by name; every other weapon's objects go in its general one.
bool hasNamedPools(int index) {
    // These must be the same indices that armFighters copies into the named lists. One missing
    // here would put its pool in two lists; one missing there would leave its pool in none.
    for (int named : {7, 15, 16, 25, 27, 30}) {
        if (index == named) return true;
    }
    return false;
}

void giveBehaviours(const SideWeapons& weapons, FighterParts& fighter, FighterParts& opponent, barre* opponentBar,
                    bool red, const JoystickSets& sticks, GameObject& effect, weaponChoose& choose) {
    for (int index = 1; index <= kWeaponCount; ++index) {
        const std::vector<GameObject*>& objects = weapons.weapons[static_cast<size_t>(index)];
        const WeaponEntry* entry = WeaponCatalogue::find(index);
        if (objects.empty() || !entry) continue;
        const WeaponFitting& fitting = weaponFitting(index);
        const size_t firstPlaced = objects.front()->scene().objectCount();
        giveHits(objects, fitting, fighter, opponent, opponentBar, red, effect);
        // The brush's falling ink crates hurt like a weapon.
        giveHits(inkSolids(weapons.pools[static_cast<size_t>(index)]), fitting, fighter, opponent, opponentBar, red,
                 effect);
        WeaponBehaviour* behaviour = addWeaponBehaviour(*objects.at(static_cast<size_t>(fitting.behaviourPiece)), entry->behaviour);
        if (!behaviour) continue;
        WeaponControl& c = behaviour->control;
        fitIndicators(c, objects, fitting, red);
        fitRepellingArea(objects.front()->scene(), c, *objects.back(), red);
        if (fitting.grabPiece >= 0) c.BoomGrab = objects.at(static_cast<size_t>(fitting.grabPiece))->getComponent<HingeJoint>();
        // Seeded by the index, so every weapon has its own sound.
        c.PowerAbility = AbilitySounds::clip(entry->behaviour.data(), fitting.sound, fitting.soundPitch,
                                             static_cast<std::uint32_t>(100 + index));
        c.PlayerOneOrTwo = red;
        c.isBlue = !red;
        c.leftJoystick = sticks.leftWeapon;
        c.rightJoystick = sticks.rightWeapon;
        c.DirPlayer = fighter.playerDirection;
        c.rb = objects.front()->getComponent<RigidBody>();
        c.Bras = fighter.frontHand;
        c.maniment = weaponMass(objects) * kHandlingPerKilogram * fitting.handling;
        c.speed = c.maniment;
        rigMechanics(*behaviour, objects, weapons.pools[static_cast<size_t>(index)], fighter);
        if (auto* hook = dynamic_cast<grappin*>(behaviour); hook && hook->GrabStatic) {
            giveHits({hook->GrabStatic.get()}, fitting, fighter, opponent, opponentBar, red, effect);
        }
        const std::vector<GameObject*>& pools = weapons.pools[static_cast<size_t>(index)];
        ProjectileRigging projectiles = rigProjectiles(*behaviour, objects, pools, fighter);
        // Bullets, arrows, bombs and stars hurt through the same path as the weapon itself.
        for (const ProjectileHit& shot : projectiles.hurting) {
            WeaponFitting shotFitting = fitting;
            shotFitting.damage = shot.damage;
            shotFitting.push = shot.push;
            giveHits({shot.shot}, shotFitting, fighter, opponent, opponentBar, red, effect);
        }
        auto hurts = [&](GameObject& o) { giveHits({&o}, fitting, fighter, opponent, opponentBar, red, effect); };
        const MeleeContext context{objects.front()->scene(), fighter, red, objects, pools, hurts};
        fitMeleeWeapon(index, *behaviour, context);
        fitPowerWeapon(index, *behaviour, context);
        weaponChoose::OwnedObjects owned{index, red, placedOutsidePieces(objects.front()->scene(), firstPlaced, objects)};
        if (!hasNamedPools(index)) owned.objects.insert(owned.objects.end(), pools.begin(), pools.end());
        if (!owned.objects.empty()) choose.WeaponObjects.push_back(std::move(owned));
    }
}

// Wraps each raw pointer in a Ref, keeping the order; an empty pool gives an empty list.
std::vector<Ref<GameObject>> refs(const std::vector<GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

void armFighters(Scene& scene, FighterParts& blue, FighterParts& red, const JoystickSets& sticks, FightBars bars) {
    // Both sides are built before anything is wired, so every piece and pool already exists when
    // giveBehaviours looks it up.
    WeaponSet set = buildWeapons(scene, blue, red);
    auto& choose = scene.createObject("WeaponChoose").addComponent<weaponChoose>();
    // Each side gets the other's bar: blue weapons lower bars.red and red weapons lower bars.blue.
    // The impact effect is made once per side here and shared by all its weapons.
    giveBehaviours(set.blue, blue, red, bars.red, false, sticks, impactEffect(scene, "Impact Bleu"), choose);
    giveBehaviours(set.red, red, blue, bars.blue, true, sticks, impactEffect(scene, "Impact Rouge"), choose);

    auto pools = [&](const SideWeapons& side, int index) { return refs(side.pools[static_cast<size_t>(index)]); };
    // The indices from here down to 30 are the ones in hasNamedPools; change both together.
    choose.FlecheBLeu = pools(set.blue, 7);
    choose.FlecheRouge = pools(set.red, 7);
    choose.BombBleu = pools(set.blue, 15);
    choose.BombRouge = pools(set.red, 15);
    choose.PortalBleu = pools(set.blue, 16);
    choose.PortalRouge = pools(set.red, 16);
    choose.LightSaberBleu = pools(set.blue, 25);
    choose.LightSaberRouge = pools(set.red, 25);
    choose.PiocheBleu = pools(set.blue, 27);
    choose.PiocheRouge = pools(set.red, 27);
    choose.EncreBleu = pools(set.blue, 30);
    choose.EncreRouge = pools(set.red, 30);
    // Blue's accessories go in `array` by their SkinBleu component and red's in `array2` by
    // SkinRouge, each in the order they were built.
    for (GameObject* a : buildFaceAccessories(scene, blue)) choose.array.emplace_back(a->getComponent<SkinBleu>());
    for (GameObject* a : buildFaceAccessories(scene, red)) choose.array2.emplace_back(a->getComponent<SkinRouge>());
}

}  // namespace ka
