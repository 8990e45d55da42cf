#include "content/weapons/WeaponArming.h"

#include <algorithm>
#include <array>
#include <vector>
#include "arena/DestroyInTime.h"
#include "content/FighterPrefab.h"
#include "content/HitSounds.h"
#include "content/JoystickPrefab.h"
#include "content/SceneBasics.h"
#include "content/accessories/FaceAccessories.h"
#include "content/weapons/GrapnelRig.h"
#include "content/weapons/InkRig.h"
#include "content/weapons/PortalPrefab.h"
#include "content/weapons/WeaponBehaviours.h"
#include "content/weapons/WeaponBuilder.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RightJoystick.h"
#include "platform/Scene.h"
#include "platform/physics/RigidBody.h"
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

// What a blow does: health taken per damaging contact (before the part's factor) and the push
// factors; heavier weapons hit harder.
constexpr float kDamagePerKilogram = 0.09f;
constexpr float kMinDamage = 0.06f, kMaxDamage = 0.2f;
constexpr float kPush = 25;
constexpr int kImpactSparks = 14;
constexpr int kImpactLife = 20;  // steps
constexpr scene_basics::SparkLook kImpactSparkLook{0.35f, 0.22f, 7, 180, 50};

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
    o.setActive(false);
    return o;
}

void giveHits(const std::vector<GameObject*>& objects, FighterParts& own, FighterParts& opponent, barre* opponentBar,
              bool red, GameObject& effect) {
    float damage = std::clamp(weaponMass(objects) * kDamagePerKilogram, kMinDamage, kMaxDamage);
    for (GameObject* o : objects) {
        if (!o->compareTag("arme")) continue;
        auto& hit = o->addComponent<CollisionWeapon>();
        hit.AttackOnlyEnnemy = true;
        hit.BlueObject = !red;
        hit.RedObject = red;
        hit.DAMAGE = damage;
        hit.chocpowerWeapon = hit.chocpowerTete = hit.chocpowerMember = hit.chocpowerSmallMember = kPush;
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

// The weapons whose mechanics need more of the scene than the control model: their own parts.
void rigMechanics(WeaponBehaviour& behaviour, const std::vector<GameObject*>& objects,
                  const std::vector<GameObject*>& pools, FighterParts& fighter) {
    if (auto* hook = dynamic_cast<grappin*>(&behaviour)) rigGrapnel(*hook, objects, fighter);
    if (auto* gun = dynamic_cast<PortalGun*>(&behaviour)) PortalPrefab::armGun(*gun, pools);
    if (auto* brush = dynamic_cast<Pinceau*>(&behaviour)) rigPaintBrush(*brush, objects, pools, fighter);
}

void giveBehaviours(const SideWeapons& weapons, FighterParts& fighter, FighterParts& opponent, barre* opponentBar,
                    bool red, const JoystickSets& sticks, GameObject& effect) {
    for (int index = 1; index <= kWeaponCount; ++index) {
        const std::vector<GameObject*>& objects = weapons.weapons[static_cast<size_t>(index)];
        const WeaponEntry* entry = WeaponCatalogue::find(index);
        if (objects.empty() || !entry) continue;
        giveHits(objects, fighter, opponent, opponentBar, red, effect);
        // The brush's falling ink crates hurt like a weapon.
        giveHits(inkSolids(weapons.pools[static_cast<size_t>(index)]), fighter, opponent, opponentBar, red, effect);
        WeaponBehaviour* behaviour = addWeaponBehaviour(*objects.front(), entry->behaviour);
        if (!behaviour) continue;
        WeaponControl& c = behaviour->control;
        c.PlayerOneOrTwo = red;
        c.isBlue = !red;
        c.leftJoystick = sticks.leftWeapon;
        c.rightJoystick = sticks.rightWeapon;
        c.DirPlayer = fighter.playerDirection;
        c.rb = objects.front()->getComponent<RigidBody>();
        c.Bras = fighter.frontHand;
        c.maniment = weaponMass(objects) * kHandlingPerKilogram;
        c.speed = c.maniment;
        rigMechanics(*behaviour, objects, weapons.pools[static_cast<size_t>(index)], fighter);
    }
}

std::vector<Ref<GameObject>> refs(const std::vector<GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

}  // namespace

void armFighters(Scene& scene, FighterParts& blue, FighterParts& red, const JoystickSets& sticks, FightBars bars) {
    WeaponSet set = buildWeapons(scene, blue, red);
    giveBehaviours(set.blue, blue, red, bars.red, false, sticks, impactEffect(scene, "Impact Bleu"));
    giveBehaviours(set.red, red, blue, bars.blue, true, sticks, impactEffect(scene, "Impact Rouge"));

    auto& choose = scene.createObject("WeaponChoose").addComponent<weaponChoose>();
    auto pools = [&](const SideWeapons& side, int index) { return refs(side.pools[static_cast<size_t>(index)]); };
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
    for (GameObject* a : buildFaceAccessories(scene, blue)) choose.array.emplace_back(a->getComponent<SkinBleu>());
    for (GameObject* a : buildFaceAccessories(scene, red)) choose.array2.emplace_back(a->getComponent<SkinRouge>());
}

}  // namespace ka
