/*
 * Makes launchers and thrown weapons ready to fire: it finds the pooled projectiles by name, gives
 * them a lifetime and, for most kinds, an effect to end in, and fills the weapon's behaviour with
 * speeds, sounds and links. rigProjectiles picks the Rig method by the weapon's concrete type, and
 * Rig::pool notes in passing each projectile that hurts, which becomes the result. Launch values
 * are multiplied by masses read from the bodies, so pieces and pools must exist with their bodies
 * before this runs. Flashes, pops and blasts are made here once, inactive, each with its own
 * timer.
 */
#include "content/weapons/ProjectileRig.h"

#include <memory>
#include <string_view>
#include "arena/DestroyInTime.h"
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "content/SceneBasics.h"
#include "content/weapons/AbilitySounds.h"
#include "content/weapons/WeaponArt.h"
#include "fighter/EffectPushNote.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/projectile/Arc.h"
#include "weapons/projectile/Bazouka.h"
#include "weapons/projectile/BombEffector.h"
#include "weapons/projectile/BombExplosion.h"
#include "weapons/projectile/Boomerang.h"
#include "weapons/projectile/BoomerangPiece.h"
#include "weapons/projectile/Gun.h"
#include "weapons/projectile/Shuriken.h"
#include "weapons/projectile/Sniper.h"
#include "weapons/projectile/arrow.h"
#include "weapons/projectile/ball.h"
#include "weapons/projectile/bomb.h"

namespace ka {
namespace {

// Launch speeds in metres per second; a shot's impulse is its projectile's mass times its speed.
struct ShotTable {
    // Multiplied by the projectile's mass where it is used: at a mass of 0.05 the gun gets 26 *
    // 0.05 = 1.3. Changing a projectile's mass therefore leaves its launch speed alone.
    float gunSpeed = 26;
    float sniperSpeed = 22;
    float sniperHeavySpeed = 32;
    float rocketSpeed = 16;
    float arrowSpeed = 22;
    float bombSpeed = 9;
    // Where the muzzles sit along each weapon, from the grip.
    float gunMuzzle = 1.2f;
    // Follows the drawing at the weapon's scale: the sniper's barrel is drawn to x = 1.4, and 1.4
    // * 1.4 = 1.96. A launcher that is redrawn or rescaled needs its muzzle changed here too.
    float sniperMuzzle = 1.95f;
    float bazookaMuzzle = 1.15f;
    // How far the launcher is nudged along the aim by a shot (metres per step at the move's speed).
    float launcherNudge = 6;
    // Aimed weapons are turned to the aim; the handling force only lifts the arm a little.
    float aimedHandling = 0.25f;
    // Steps a muzzle flash lasts.
    int flashSteps = 4;
    // Steps a projectile flies before it is taken back untouched.
    int bulletLife = 120;
    int arrowLife = 200;
    int starLife = 110;
    // The bomb's timer is also handed to its BombExplosion, so this is a real fuse and not just a
    // time to tidy up.
    int bombFuse = 150;
    // The fighter's speed along the aim in the bow's and the shuriken's ghost dashes.
    float bowDash = 11;
    float shurikenDash = 12;
    // The boomerang: the throw's speed, the homing strength and the catch. It glides (little
    // gravity, a little drag), so that the pull home carries it back from wherever it flew.
    float boomerangThrow = 18;
    float boomerangHoming = 2.5f;
    float boomerangCatch = 5;
    float boomerangGlide = 0.2f;
    float boomerangDrag = 0.3f;
    // Explosions push the opponent's parts away.
    float blastRadius = 1.6f;
    float blastForce = 260;
    // The length of the push alone; the picture of the blast has its own timer of 14 steps.
    int blastSteps = 6;
    // Shared by the heavy shots of the gun and the bazooka. The ordinary sniper and rocket damages
    // are not in this table: they come from Sniper::kShotDamage and Bazouka::kRocketDamage.
    float heavyDamage = 0.15f;
    float sniperHeavyDamage = 0.01f;
    float arrowDamage = 0.09f;
    float bulletDamage = 0.05f;
    float starDamage = 0.07f;
    float bombDamage = 0.17f;
    // One push for every pooled projectile, whatever its damage.
    float projectilePush = 4;
};
constexpr ShotTable kShots{};

constexpr Color kSmokeStart{0.55f, 0.55f, 0.58f, 0.7f};
constexpr Color kSmokeEnd{0.8f, 0.8f, 0.82f, 0};
constexpr Color kFlameStart{1.0f, 0.85f, 0.3f, 1};
constexpr Color kFlameEnd{1.0f, 0.25f, 0.05f, 0};
constexpr Color kBlastCore{1.0f, 0.8f, 0.3f, 0.85f};
constexpr Color kBlastRim{1.0f, 0.4f, 0.1f, 0.6f};
constexpr Color kDashIndicator{1.0f, 0.5f, 0.05f};
constexpr Color kString{0.95f, 0.95f, 0.9f};
// Also the reference for the bow's string, which is drawn at 18 - 5 = 13.
constexpr int kEffectOrder = 18;

// A name shorter than the prefix is simply no match: substr then yields the whole name, and the
// comparison fails.
bool startsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

// Keeps the order of `pools`, which matters to callers that take front() or at(i). Matching only
// the start lets pooled copies carry a suffix, while "SuperBalleBleu" is not taken for "BalleBleu"
// because it begins differently. A new pool whose name begins with an existing pool's name would
// be picked up under both.
std::vector<GameObject*> named(const std::vector<GameObject*>& pools, std::string_view blue, std::string_view red) {
    std::vector<GameObject*> out;
    for (GameObject* o : pools) {
        if (startsWith(o->name, blue) || startsWith(o->name, red)) out.push_back(o);
    }
    return out;
}

// The braces choose the vector's iterator-range constructor, which makes one Ref from each pointer
// in the same order.
std::vector<Ref<GameObject>> refs(const std::vector<GameObject*>& objects) { return {objects.begin(), objects.end()}; }

// Without a body the answer is 0, and an impulse computed from it is 0 as well.
float mass(const GameObject& o) {
    const auto* body = o.getComponent<RigidBody>();
    return body ? body->mass() : 0;
}

// Particles end at 30 percent of their starting size, so 0.12 shrinks to 0.036. Bursts that go all
// round pass a spread of 180, directed jets 20 to 40.
Particles& emitter(GameObject& o, Color start, Color end, float rate, float life, float size, float speed, float spread) {
    auto& p = o.addComponent<Particles>();
    p.startColor = start;
    p.trailColor = end;
    p.rate = rate;
    p.lifetime = life;
    p.startSize = size;
    p.endSize = size * 0.3f;
    p.speed = speed;
    p.spread = spread;
    p.sortingOrder = kEffectOrder;
    return p;
}

// A short burst of sparks, shown where a projectile ends.
GameObject& popEffect(Scene& scene, const char* name, float size) {
    // Switched off before the emitter is added, so that no sparks show until a projectile ends.
    // One pop serves a whole pool, so two projectiles ending within its 9 steps share the same
    // object.
    GameObject& o = scene.createObject(name);
    o.setActive(false);
    emitter(o, kFlameStart, kFlameEnd, 400, 0.2f, size, 4, 180);
    o.addComponent<DestroyInTime>().timeToDesactive = 9;
    return o;
}

// A blast: a ring of fire and smoke, and for a few steps a push on the opponent's parts.
GameObject& blast(Scene& scene, const char* name, bool red) {
    // The picture is an object of its own because it outlasts the push: 14 steps against 6. On a
    // single object one timer would end both together.
    GameObject& flash = scene.createObject(std::string(name) + " Effet");
    flash.setActive(false);
    auto& look = flash.addComponent<SpriteRenderer>();
    Sprite s;
    // The larger disc goes first so that the core lies over the rim. Their radii are 1.44 and
    // 0.96, both inside the push's 1.6.
    s.circle(kShots.blastRadius * 0.9f, kBlastRim);
    s.circle(kShots.blastRadius * 0.6f, kBlastCore);
    look.sprite = std::make_shared<const Sprite>(std::move(s));
    look.sortingOrder = kEffectOrder;
    emitter(flash, kFlameStart, kSmokeEnd, 300, 0.45f, 0.3f, 6, 180);
    flash.addComponent<DestroyInTime>().timeToDesactive = 14;

    // Off before its trigger exists, so that an unused blast never reaches the physics world.
    GameObject& o = scene.createObject(name);
    o.setActive(false);
    o.setLayer(red ? layer::kRedWeapon : layer::kBlueWeapon);
    auto& area = o.addComponent<CircleCollider>();
    area.setTrigger(true);
    area.setRadius(kShots.blastRadius);
    auto& push = o.addComponent<PointEffector>();
    push.forceMagnitude = kShots.blastForce;
    // A single bit, for the other side's body layer: a red blast pushes blue parts and leaves the
    // shooter's own alone. This choice and the object's layer above must stay opposite.
    push.colliderMask = 1u << (red ? layer::kBlueBody : layer::kRedBody);
    auto& note = o.addComponent<EffectPushNote>();
    note.push = &push;
    note.RedSide = red;
    o.addComponent<DestroyInTime>().timeToDesactive = kShots.blastSteps;
    // Links the push to its picture. The caller gets only the pushing object back and never
    // handles the flash.
    o.addComponent<BombEffector>().Effet = &flash;
    return o;
}

// Bullets and rockets: each ends in a pop, or in `explosion` when given.
void fitBullets(const std::vector<GameObject*>& shots, GameObject& explosion, int life) {
    // All shots passed in share the one explosion. A caller that wants a blast for each shot
    // passes them one at a time, as bazooka() does.
    for (GameObject* shot : shots) {
        shot->addComponent<ball>().shootExplosion = &explosion;
        shot->addComponent<DestroyInTime>().timeToDesactive = life;
    }
}

AudioClipPtr shotSound(const char* name, AbilitySound kind, float pitch, std::uint32_t seed) {
    return AbilitySounds::clip(name, kind, pitch, seed);
}

// The state of one rigging run. It holds references to the caller's vectors, scene and fighter, so
// it must not outlive the call that made it; pool() fills `rigged` as the methods go.
struct Rig {
    Scene& scene;
    const std::vector<GameObject*>& pieces;
    const std::vector<GameObject*>& pools;
    FighterParts& fighter;
    bool red;
    ProjectileRigging rigged;

    // Names the objects created here for the right side; pool() instead accepts either colour.
    const char* side(const char* blue, const char* redName) const { return red ? redName : blue; }
    // The pooled objects of that name, hurting with `damage` through the weapons' hit path.
    std::vector<GameObject*> pool(std::string_view blue, std::string_view redName, float damage) {
        // Either colour matches, so everything in `pools` is taken to belong to this fighter. Each
        // call appends to `hurting`, so a name should be asked for once: a second call would list
        // the same projectiles twice.
        std::vector<GameObject*> found = named(pools, blue, redName);
        for (GameObject* o : found) rigged.hurting.push_back({o, damage, kShots.projectilePush});
        return found;
    }
    GameObject& child(GameObject& parent, const char* name, Vec2 at) {
        // Offsets are written for blue, and y is mirrored for red: the gun's smoke at (1.2, 0.1)
        // goes to (1.2, -0.1). The object is not switched off here; callers that want it hidden do
        // that themselves.
        GameObject& o = scene.createObject(name, &parent.transform());
        o.transform().setLocalPosition(Vec3{at.x, red ? -at.y : at.y, -0.02f});
        return o;
    }
    // The flash at a launcher's muzzle: on the weapon, so that it goes with it; each shot moves it
    // to the muzzle and restarts it.
    GameObject& muzzleFlash(GameObject& weapon, float size) {
        GameObject& o = child(weapon, "Flash", {});
        auto& look = o.addComponent<SpriteRenderer>();
        Sprite fire;
        // Both stars are shifted forward by 0.6 of the size, 0.13 for the gun's 0.22, so that the
        // fire lies mostly ahead of the muzzle instead of over the barrel.
        weapon_art::star(fire, {size * 0.6f, 0}, size, size * 0.4f, 6, kBlastRim);
        weapon_art::star(fire, {size * 0.6f, 0}, size * 0.55f, size * 0.25f, 6, kBlastCore);
        look.sprite = std::make_shared<const Sprite>(std::move(fire));
        look.sortingOrder = kEffectOrder;
        o.addComponent<DestroyInTime>().timeToDesactive = kShots.flashSteps;
        o.setActive(false);
        return o;
    }

    // Where a bullet rifle's shots come from and how they leave: the pooled ordinary and heavy
    // bullets, sharing one impact, fired from the muzzle with a flash.
    struct BulletPools {
        // `all` holds the ordinary shots only; the heavy ones are in `big`.
        std::vector<GameObject*> all, big;
    };
    // Callers fill this by position, so the order counts: ordinary, heavy, impact, with blue
    // before red each time.
    struct BulletNames {
        const char *blue, *red, *heavyBlue, *heavyRed, *impactBlue, *impactRed;
    };
    BulletPools bullets(WeaponControl& control, ProjectileLauncher& shots, const BulletNames& n, float damage,
                        float heavyDamage, float impactSize, float muzzle, float flashSize) {
        // Scales the value already there, so it must run once for each weapon: a second run would
        // leave a sixteenth instead of a quarter.
        control.maniment *= kShots.aimedHandling;
        BulletPools p{pool(n.blue, n.red, damage), pool(n.heavyBlue, n.heavyRed, heavyDamage)};
        GameObject& pop = popEffect(scene, side(n.impactBlue, n.impactRed), impactSize);
        fitBullets(p.all, pop, kShots.bulletLife);
        fitBullets(p.big, pop, kShots.bulletLife);
        // The launcher is given the ordinary shots only. The heavy ones go back to the caller,
        // which puts them in the behaviour's own SuperBullet fields.
        shots.arrow = refs(p.all);
        shots.muzzle = muzzle;
        shots.flash = &muzzleFlash(*pieces.front(), flashSize);
        return p;
    }

    void gun(Gun& g) {
        auto [all, big] = bullets(g.control, g.shots,
                                  {"BalleBleu", "BalleRouge", "SuperBalleBleu", "SuperBalleRouge", "Impact Balle Bleu",
                                   "Impact Balle Rouge"},
                                  kShots.bulletDamage, kShots.heavyDamage, 0.12f, kShots.gunMuzzle, 0.22f);
        // Needs at least one bullet in the pool. The first one's mass stands for all, so the
        // bullets of a pool have to weigh the same to leave at the same speed.
        g.Speed = kShots.gunSpeed * mass(*all.front());
        // at() throws if there are fewer than three heavy bullets, so these lines and the gun's
        // `.count = 3` in the weapon table go together.
        g.SuperBullet = big.at(0);
        g.SuperBullet1 = big.at(1);
        g.SuperBullet2 = big.at(2);
        GameObject& smoke = child(*pieces.front(), "Fumer", {kShots.gunMuzzle, 0.1f});
        emitter(smoke, kSmokeStart, kSmokeEnd, 18, 0.9f, 0.18f, 1.2f, 20);
        // Taking Gun's own constant keeps the smoke as long as the reload when that is retuned.
        smoke.addComponent<DestroyInTime>().timeToDesactive = Gun::kReload;
        smoke.setActive(false);
        g.Fumer = &smoke;
        g.PowerAbility = shotSound("GunShot", AbilitySound::Boom, 260, 404);
        g.control.speed = kShots.launcherNudge;
    }

    void sniper(Sniper& g) {
        auto [all, big] = bullets(g.control, g.shots,
                                  {"BalleSniperBleu", "BalleSniperRouge", "SuperBalleSniperBleu", "SuperBalleSniperRouge",
                                   "Impact Sniper Bleu", "Impact Sniper Rouge"},
                                  Sniper::kShotDamage, kShots.sniperHeavyDamage, 0.14f, kShots.sniperMuzzle, 0.26f);
        // With masses of 0.05 and 0.1 the two values come to 22 * 0.05 = 1.1 and -32 * 0.1 = -3.2.
        g.Speed = kShots.sniperSpeed * mass(*all.front());
        // Turned end for end, so sent backwards along its own axis: out of the muzzle.
        g.SpeedUltime = -kShots.sniperHeavySpeed * mass(*big.front());
        g.SuperBullet = big.front();
        g.PowerAbility = shotSound("SniperShot", AbilitySound::Boom, 200, 421);
        g.control.speed = kShots.launcherNudge;
    }

    void bazooka(Bazouka& g) {
        g.control.maniment *= kShots.aimedHandling;
        std::vector<GameObject*> all = pool("RoquetteBleu", "RoquetteRouge", Bazouka::kRocketDamage);
        std::vector<GameObject*> big = pool("SuperRoquetteBleu", "SuperRoquetteRouge", kShots.heavyDamage);
        for (GameObject* rocket : all) {
            // A blast for each rocket, so that rockets ending close together have a push and a
            // flash each. The heavy pool shares one.
            GameObject& boom = blast(scene, side("Explosion Roquette Bleu", "Explosion Roquette Rouge"), red);
            fitBullets({rocket}, boom, kShots.bulletLife);
        }
        GameObject& bigBoom = blast(scene, side("Explosion SuperRoquette Bleu", "Explosion SuperRoquette Rouge"), red);
        // Scales the pushing object only; its flash is a separate object, not a child, and is not
        // touched by this line.
        bigBoom.transform().setLocalScale(Vec2{1.4f, 1.4f});
        fitBullets(big, bigBoom, kShots.bulletLife);
        g.shots.arrow = refs(all);
        g.shots.muzzle = kShots.bazookaMuzzle;
        g.shots.flash = &muzzleFlash(*pieces.front(), 0.36f);
        g.SpeedBull = kShots.rocketSpeed * mass(*all.front());
        g.SuperBullet = big.front();
        GameObject& flash = child(*pieces.front(), "SuperShootParticle", {kShots.bazookaMuzzle, 0.15f});
        emitter(flash, kFlameStart, kSmokeEnd, 450, 0.45f, 0.55f, 6, 40);
        auto& burst = flash.addComponent<SpriteRenderer>();
        Sprite fire;
        weapon_art::star(fire, {}, 0.55f, 0.22f, 7, kBlastRim);
        weapon_art::star(fire, {}, 0.32f, 0.14f, 7, kBlastCore);
        burst.sprite = std::make_shared<const Sprite>(std::move(fire));
        burst.sortingOrder = kEffectOrder;
        flash.addComponent<DestroyInTime>().timeToDesactive = 12;
        flash.setActive(false);
        // Loose, so that it stays where the rocket left even as the tube recoils.
        flash.transform().setParent(nullptr);
        g.SuperShootParticle = &flash;
        g.mainHing = pieces.front()->getComponent<HingeJoint>();
        g.PowerAbility = shotSound("RocketShot", AbilitySound::Jet, 120, 426);
        g.control.speed = kShots.launcherNudge;
    }

    void bow(Arc& g) {
        g.control.maniment *= kShots.aimedHandling;
        std::vector<GameObject*> arrows = pool("FlecheBleu", "FlecheRouge", kShots.arrowDamage);
        GameObject& pop = popEffect(scene, side("Impact Fleche Bleu", "Impact Fleche Rouge"), 0.12f);
        for (GameObject* a : arrows) {
            auto& flight = a->addComponent<arrow>();
            flight.shootExplosion = &pop;
            a->addComponent<DestroyInTime>().timeToDesactive = kShots.arrowLife;
        }
        g.SuperBullet = refs(arrows);
        g.nock = 0;
        // Divided by Arc::kHeavy, so that a shot of Speed times kHeavy leaves at the full
        // arrowSpeed.
        g.Speed = kShots.arrowSpeed * mass(*arrows.front()) / Arc::kHeavy;
        GameObject& bowPiece = *pieces.front();
        // The string's ends sit on the tips of the drawn bow, at (-0.05, 0.95) and (-0.05, -0.95)
        // in its look, so the two have to change together.
        GameObject& top = child(bowPiece, "AttachFil1", {-0.05f, 0.95f});
        GameObject& bottom = child(bowPiece, "AttachFil2", {-0.05f, -0.95f});
        GameObject& stringObject = child(bowPiece, "Fil", {});
        auto& string = stringObject.addComponent<Line>();
        // Three points allow two straight halves, with a middle where the string can bend. All
        // start at zero.
        string.points = {{}, {}, {}};
        string.startWidth = string.endWidth = 0.045f;
        string.startColor = string.endColor = kString;
        string.sortingOrder = kEffectOrder - 5;
        g.AttachFil1 = &top;
        g.AttachFil2 = &bottom;
        g.fil = &string;
        // The back arm draws; the front hand holds the bow.
        g.AvantBras = fighter.root->findChild("BrasHaut 2")->getComponent<RigidBody>();
        g.Bras = fighter.root->findChild("BrasBas 2")->getComponent<RigidBody>();
        g.AvantBras2 = fighter.root->findChild("BrasHaut")->getComponent<RigidBody>();
        g.dash = kShots.bowDash;
        g.PlayerParent = fighter.root;
        g.PowerAbility = shotSound("BowDraw", AbilitySound::Twang, 140, 407);
    }

    void thrownBomb(bomb& g) {
        std::vector<GameObject*> bombs = pool("BombBleu", "BombRouge", kShots.bombDamage);
        const AudioClipPtr bang = shotSound("BombBang", AbilitySound::Boom, 50, 415);
        for (GameObject* b : bombs) {
            auto& fuse = b->addComponent<DestroyInTime>();
            fuse.timeToDesactive = kShots.bombFuse;
            auto& explode = b->addComponent<BombExplosion>();
            // Each bomb has its own blast, since several can have their fuses running at once. The
            // sound is one clip shared by all.
            explode.Explosion = &blast(scene, side("Explosion Bombe Bleu", "Explosion Bombe Rouge"), red);
            explode.fuse = &fuse;
            explode.PowerAbilityEXPLOSE = bang;
        }
        g.SuperBullet = refs(bombs);
        g.Speed = kShots.bombSpeed * mass(*bombs.front());
        g.control.speed = kShots.launcherNudge;
    }

    void shuriken(Shuriken& g) {
        std::vector<GameObject*> stars = pool("EtoileBleu", "EtoileRouge", kShots.starDamage);
        // Stars get a timer and nothing else: no impact effect or blast is attached to them.
        for (GameObject* star : stars) star->addComponent<DestroyInTime>().timeToDesactive = kShots.starLife;
        g.Montagne = refs(stars);
        GameObject& piece = *pieces.front();
        GameObject& flame = child(piece, "fire", {0.3f, 0});
        emitter(flame, kFlameStart, kFlameEnd, 90, 0.4f, 0.35f, 2.5f, 40);
        // Neither the flame nor the indicator below gets a timer, so once switched on they stay
        // until the behaviour switches them off.
        flame.setActive(false);
        g.fire = &flame;
        GameObject& indicator = child(piece, "FireCooldownIndic", {0.3f, 0});
        auto& look = indicator.addComponent<SpriteRenderer>();
        Sprite s;
        s.circle(0.11f, kDashIndicator);
        look.sprite = std::make_shared<const Sprite>(std::move(s));
        look.sortingOrder = kEffectOrder;
        indicator.setActive(false);
        g.FireCooldownIndic = &indicator;
        g.PlayerParent = fighter.root;
        g.dashSpeed = kShots.shurikenDash;
        g.PowerAbilityUltime = shotSound("ShurikenDash", AbilitySound::Flame, 180, 428);
    }

    void boomerang(Boomerang& g) {
        GameObject& sparks = popEffect(scene, side("Impact Boomerang Bleu", "Impact Boomerang Rouge"), 0.14f);
        // One hand for each entry of `g.pair`, in order: the front hand takes the first piece. The
        // array has two entries, so a larger pair would need more hands here.
        RigidBody* hands[2] = {fighter.frontHand, fighter.root->findChild("BrasBas 2")->getComponent<RigidBody>()};
        for (size_t i = 0; i < g.pair.size(); ++i) {
            // The pieces themselves fly, so there is no pool and nothing is added to `hurting`.
            // at() throws if the weapon has fewer pieces than the pair needs.
            GameObject& piece = *pieces.at(i);
            auto& b = piece.addComponent<BoomerangPiece>();
            b.Boom = piece.getComponent<RigidBody>();
            b.BoomGrab = piece.getComponent<HingeJoint>();
            b.BoomStat = piece.getComponent<CollisionWeapon>();
            b.bras = hands[i];
            b.retrunspeed = kShots.boomerangHoming;
            b.catchDistance = kShots.boomerangCatch;
            b.explosion = &sparks;
            b.Boom->setGravityScale(kShots.boomerangGlide);
            b.Boom->setLinearDrag(kShots.boomerangDrag);
            g.pair[i] = &b;
        }
        // Linked after the loop because each needs the other's BoomerangPiece, and the second does
        // not exist during the first pass.
        g.pair[0]->AutreBoomerang = g.pair[1];
        g.pair[1]->AutreBoomerang = g.pair[0];
        // One impulse for both, taken from the first piece: they leave at the same 18 only if they
        // weigh the same.
        g.control.speed = kShots.boomerangThrow * mass(*pieces.front());
    }
};

}  // namespace

ProjectileRigging rigProjectiles(WeaponBehaviour& weapon, const std::vector<GameObject*>& pieces,
                                        const std::vector<GameObject*>& pools, FighterParts& fighter) {
    // The values follow the order of Rig's fields. PlayerOneOrTwo is true for the red side.
    Rig rig{weapon.scene(), pieces, pools, fighter, fighter.playerDirection->PlayerOneOrTwo, {}};
    // The casts are tried in turn, and a weapon of none of these types passes through unchanged
    // with an empty list. A boomerang's list is empty too, although it is rigged.
    if (auto* w = dynamic_cast<Gun*>(&weapon)) rig.gun(*w);
    if (auto* w = dynamic_cast<Sniper*>(&weapon)) rig.sniper(*w);
    if (auto* w = dynamic_cast<Bazouka*>(&weapon)) rig.bazooka(*w);
    if (auto* w = dynamic_cast<Arc*>(&weapon)) rig.bow(*w);
    if (auto* w = dynamic_cast<bomb*>(&weapon)) rig.thrownBomb(*w);
    if (auto* w = dynamic_cast<Shuriken*>(&weapon)) rig.shuriken(*w);
    if (auto* w = dynamic_cast<Boomerang*>(&weapon)) rig.boomerang(*w);
    return rig.rigged;
}

}  // namespace ka
