/*
 * Puts loose bodies, weapons or fighters' limbs in the way of the arenas' hazards inside the real
 * fight scene, runs physics steps and checks the outcome. HazardArena loads the scene, selects an
 * arena by index and finds hazards by path; a fresh one is built for every test and table case.
 * Fifty steps make a second, so a four-second spawner is checked shortly before and shortly after
 * step 200. Where exact input matters, a test skips the simulation and calls a hazard's contact or
 * frame method itself.
 */
#include <gtest/gtest.h>

#include <string>
#include "arena/BlockDes.h"
#include "arena/GareManager.h"
#include "arena/appTimeOrCol.h"
#include "arena/disemblr.h"
#include "arena/Createrrain.h"
#include "arena/MeteoreApparition.h"
#include "arena/Montagne.h"
#include "arena/PropulseurPosition.h"
#include "arena/MovibleObject.h"
#include "arena/Trap.h"
#include "arena/blockrepul.h"
#include "arena/chutebloc.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "fighter/HitRig.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "Harness.h"

namespace ka {
namespace {

// The fight scene on one arena index, its start-up done.
class HazardArena {
public:
    // The index has to be written between the load, after which the game manager exists, and the
    // first step, which completes the start-up with it. Failures are recorded with EXPECT, since
    // ASSERT returns from the function and cannot be used in a constructor. Step counts in the
    // tests therefore begin one step into the scene.
    explicit HazardArena(int index) {
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager::instance->map = index;
        h.steps(1);
    }
    // The path is taken below the arena's "Hazards" child: "Map5" with "Trap/Mine" looks up
    // "Hazards/Trap/Mine" under Map5. Both names must exist, because the result is returned as a
    // reference.
    GameObject& hazard(const std::string& arena, const std::string& path) {
        GameObject* root = h.scene().find(arena);
        EXPECT_NE(root, nullptr) << arena;
        GameObject* found = root ? root->findChild("Hazards/" + path) : nullptr;
        EXPECT_NE(found, nullptr) << arena << "/" << path;
        return *found;
    }
    // A loose dynamic box with a tag and a layer, dropped at a world point.
    RigidBody& drop(const std::string& tag, int layer, Vec2 at, Vec2 size = {0.5f, 0.5f}) {
        RigidBody* body = nullptr;
        h.build([&](Scene& s) {
            body = &test::floatingPart(s, "Colis", tag, layer, at);
            // Makes the part fall; a test that wants it to hang in place sets the scale back to 0.
            body->setGravityScale(1);
            body->gameObject().getComponent<BoxCollider>()->setSize(size);
        });
        return *body;
    }
    test::Harness h;
};

// The lift counts from the object's position and not from its upper edge, so it has to cover the
// part of the object above that point too.
Vec2 topOf(GameObject& o, float lift) { return o.transform().position().xy() + Vec2{0, lift}; }

// Index 1 is the meadow with its falling crates.
TEST(HazardsTest, AFallingCrateHitsTheFighterUnderIt) {
    HazardArena a(1);
    auto& spawner = *a.hazard("Map2", "Createrrain").getComponent<Createrrain>();
    ASSERT_EQ(spawner.blocs.size(), 3u);
    GameObject& head = *a.h.scene().find("Tete");
    Vec2 headAt = head.transform().position().xy();
    // Takes a crate from the spawner's pool and switches it on by hand, so the test need not wait
    // for the timer.
    GameObject& crate = *spawner.blocs.at(0);
    crate.transform().setPosition(headAt + Vec2{0, 3});
    crate.setActive(true);
    a.h.steps(40);
    EXPECT_GT(distance(head.transform().position().xy(), headAt), 0.3f) << "the head was knocked";
    EXPECT_LT(crate.transform().position().y, headAt.y + 2.5f) << "the crate came down";
}

TEST(HazardsTest, TheMeadowDropsItsFirstCrateAfterFourSeconds) {
    HazardArena b(1);
    auto& own = *b.hazard("Map2", "Createrrain").getComponent<Createrrain>();
    b.h.steps(195);
    // The first free crate being crate 0 shows that none has been handed out yet: with the
    // constructor's step this is step 196, just short of 200.
    EXPECT_EQ(own.blocs.firstInactive(), own.blocs.at(0));
    b.h.steps(10);
    EXPECT_TRUE(own.blocs.at(0)->activeSelf());
    // The tolerance allows for the few steps the crate may have been falling since it appeared.
    EXPECT_NEAR(own.blocs.at(0)->transform().position().y, own.ypos, 1);
}

// One box dropped on the mine: the tag and layer are given to the box, goesOff is the expected
// outcome, and what labels a failure.
struct MineCase {
    const char* what;
    const char* tag;
    int layer;
    bool goesOff;
};
constexpr MineCase kMineCases[] = {
    {"blue body", "membre", 8, true},
    {"red body", "tete", 11, true},
    {"a weapon", "arme", 9, true},
    {"a thrown weapon on the second layer", "arme", 18, true},
    {"an arena crate", "sol", 10, false},
};

TEST(HazardsTest, TheMineGoesOffUnderFightersAndWeaponsOnly) {
    for (const MineCase& c : kMineCases) {
        SCOPED_TRACE(c.what);
        HazardArena a(4);  // the beach
        GameObject& mine = a.hazard("Map5", "Trap/Mine");
        GameObject& blast = a.hazard("Map5", "Trap/explosion");
        a.drop(c.tag, c.layer, topOf(mine, 1.2f));
        // Sixty steps cover the fall, the explosion and its end, so the blast is expected to be
        // off again by the time it is checked.
        a.h.steps(60);
        EXPECT_EQ(!mine.activeSelf(), c.goesOff);
        if (!c.goesOff) continue;
        // The blast keeps its place after switching off, so its position still shows that it was
        // put where the mine stood.
        EXPECT_NEAR(blast.transform().position().x, mine.transform().position().x, 1e-3f);
        EXPECT_FALSE(blast.activeSelf()) << "the blast is short";
    }
}

TEST(HazardsTest, AMovingPlatformCarriesWhatStandsOnIt) {
    HazardArena a(16);  // the scaffold tower
    GameObject& platform = a.hazard("Map14", "MovibleObject");
    auto& mover = *platform.getComponent<MovibleObject>();
    RigidBody& load = a.drop("membre", 8, topOf(platform, 0.5f), {0.4f, 0.4f});
    float startX = platform.transform().position().x;
    // Runs through the opening pause and half of the outward leg, so the platform is caught on its
    // way out. The second call below adds the other half and the whole way back.
    a.h.steps(mover.timePauseMax + mover.time1Max / 2);
    float moved = platform.transform().position().x - startX;
    EXPECT_GT(moved, 1);
    // The load need not keep up fully: with the platform 2 units along, anything beyond 1.2 counts
    // as carried.
    EXPECT_GT(load.position().x - startX, moved * 0.6f) << "the load rode along";
    a.h.steps(mover.time1Max / 2 + mover.time2Max);
    EXPECT_NEAR(platform.transform().position().x, startX, 0.05f) << "and back";
}

TEST(HazardsTest, CrumblingLedgesGoAfterTheirFirstTouch) {
    HazardArena a(3);  // the pine forest
    GameObject& ledge = a.hazard("Map4", "chutebloc");
    a.drop("membre", 8, topOf(ledge, 1));
    a.h.steps(50);
    auto& crumble = *ledge.getComponent<chutebloc>();
    // Two looks at one process: after 50 steps the count is running and the ledge has begun to
    // shrink, and after 401 it has switched itself off.
    EXPECT_GT(crumble.time, 0);
    EXPECT_LT(ledge.transform().localScale().x, 1);
    a.h.steps(351);
    EXPECT_FALSE(ledge.activeSelf());
}

TEST(HazardsTest, TheBreakableBlockTakesSixteenBlowsAndBreaksOnTheSeventeenth) {
    HazardArena a(5);  // the temple
    GameObject& block = a.hazard("Map16", "BlockDes");
    auto& breakable = *block.getComponent<BlockDes>();
    RigidBody* blade = nullptr;
    RigidBody* foot = nullptr;
    a.h.build([&](Scene& s) {
        // Both parts hang far from the block, so the only blows are the contacts handed to it by
        // hand below.
        blade = &test::floatingPart(s, "Lame", "arme", 9, {40, 40});
        foot = &test::floatingPart(s, "Pied", "membre", 8, {42, 40});
    });
    breakable.contactBegin(test::touching(*foot, {{0, 0}}));
    EXPECT_FLOAT_EQ(breakable.Hp, 1) << "bodies do nothing";
    breakable.contactBegin(test::touching(*blade, {{0, 0}}));
    // One blow leaves 0.94, which fits a loss of 0.06 each: sixteen blows leave 0.04, and the
    // seventeenth goes below zero.
    EXPECT_NEAR(block.getComponent<SpriteRenderer>()->color.r, 0.94f, 1e-5f);
    for (int blow = 2; blow <= 16; ++blow) breakable.contactBegin(test::touching(*blade, {{0, 0}}));
    EXPECT_TRUE(block.activeSelf());
    breakable.contactBegin(test::touching(*blade, {{0, 0}}));
    EXPECT_FALSE(block.activeSelf());
    // Switching the block on again has to restore its strength, so that it can be broken anew.
    block.setActive(true);
    EXPECT_FLOAT_EQ(breakable.Hp, 1) << "whole again";
}

TEST(HazardsTest, TheBumperFlashesCyanAndFades) {
    HazardArena a(8);  // the crystal cave
    GameObject& bumper = a.hazard("Map9", "blockrepul");
    a.drop("membre", 8, topOf(bumper, 1.5f));
    auto& flash = *bumper.getComponent<blockrepul>();
    // Stops on the very step in which the flash begins, so the colour is read before it has had
    // time to fade. Without a touch the loop gives up after 80 steps and the colour check fails.
    for (int i = 0; i < 80 && flash.colorIntensity == 0; ++i) a.h.steps(1);
    Color c = bumper.getComponent<SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(c.r, 0);
    EXPECT_GT(c.g, 0.9f);
    a.h.steps(30);
    // Accepts anything from 0.049 to 0.151, so the flash must be mostly, but not wholly, gone.
    EXPECT_NEAR(flash.colorIntensity, 0.1f, 0.051f);
}

TEST(HazardsTest, TheVentLiftsWhatIsOverIt) {
    HazardArena a(24);  // the moon base
    GameObject& vent = a.hazard("Map24", "PropulseurPosition/Propulseur");
    RigidBody& load = a.drop("membre", 8, topOf(vent, 1.5f), {0.4f, 0.4f});
    a.h.steps(40);
    // The load started 1.5 above the vent, so it must have gained at least one unit against
    // gravity. The height is compared with where the vent is now, since the vent itself moves.
    EXPECT_GT(load.position().y, vent.transform().position().y + 2.5f);
}

TEST(HazardsTest, SteppingOnTheMoundSeedRaisesTheMound) {
    HazardArena a(17);  // the desert
    GameObject& seed = a.hazard("Map18", "Montagne/MontagneApp");
    GameObject& mound = a.hazard("Map18", "Montagne/Montagne");
    EXPECT_FALSE(mound.activeSelf());
    a.drop("membre", 8, topOf(seed, 1));
    a.h.steps(60);
    EXPECT_FALSE(seed.activeSelf());
    EXPECT_TRUE(mound.activeSelf());
    // Being switched on is not enough: the mound's size must have passed 1 as well.
    EXPECT_GT(mound.getComponent<Montagne>()->taille, 1);
}

// On the canyon (7) and the volcano (13) the first meteor starts high above the ceiling's usual
// place, 4 seconds in, and falls into the fight.
TEST(HazardsTest, MeteorsFallFromHighAboveIntoTheFight) {
    for (auto [index, arena] : {std::pair{7, "Map8"}, {13, "Map17"}}) {
        SCOPED_TRACE(arena);
        HazardArena a(index);
        auto& sky = *a.hazard(arena, "MeteoreApparition").getComponent<MeteoreApparition>();
        a.h.steps(195);
        EXPECT_EQ(sky.blocs.firstInactive(), sky.blocs.at(0));
        a.h.steps(10);
        GameObject& first = *sky.blocs.at(0);
        ASSERT_TRUE(first.activeSelf());
        EXPECT_GT(first.transform().position().y, 36) << "above the usual ceiling";
        Camera& camera = *Camera::main(a.h.scene());
        // Camera size is half the height of the view, and size times aspect is half its width. The
        // camera's place is read anew at each call, because it can move between steps, and only
        // the meteor's centre is tested.
        auto inView = [&] {
            Vec2 d = first.transform().position().xy() - camera.transform().position().xy();
            return std::abs(d.x) < camera.size * camera.aspect() && std::abs(d.y) < camera.size;
        };
        int steps = 0;
        for (; steps < 200 && !inView(); ++steps) a.h.steps(1);
        EXPECT_TRUE(inView()) << "the meteor reaches the fight";
        // Reaching the view switched off would not count: the meteor must not have burst on the
        // way.
        EXPECT_TRUE(first.activeSelf());
    }
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

// The moon base's vent is laid into the floor and climbs out of it half a unit a step.
TEST(HazardsTest, TheVentClimbsOutOfTheFloorHalfAUnitAStep) {
    HazardArena a(24);
    GameObject& vent = *a.hazard("Map24", "PropulseurPosition").findChild("Propulseur");
    std::vector<float> climbs;
    float y = vent.transform().position().y;
    for (int i = 0; i < 40; ++i) {
        a.h.steps(1);
        float now = vent.transform().position().y;
        // Steps without movement leave no entry, so a wait before the climb or a rest after it
        // does not matter. Every step that does move the vent has to be a full kClimb, the last
        // one included.
        if (now != y) climbs.push_back(now - y);
        y = now;
    }
    ASSERT_FALSE(climbs.empty()) << "it starts in the floor";
    for (float climb : climbs) EXPECT_FLOAT_EQ(climb, PropulseurPosition::kClimb);
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

// Arena 6's pods: the first appears 3 seconds in; one that touches nothing bursts 30 steps after
// it appeared, where it is; one that touches a fighter bursts at once and throws the fighter back.
TEST(HazardsTest, PodsBurstThirtyStepsAfterTheyAppearOrOnTheirFirstTouch) {
    HazardArena a(6);
    auto& spawner = *a.hazard("Map7", "appTimeOrCol").getComponent<Createrrain>();
    GameObject& pod = *spawner.blocs.at(0);
    auto& seed = *pod.getComponent<appTimeOrCol>();
    // The puff is a separate object that the pod refers to, so it can still be watched after the
    // pod has switched off.
    GameObject& puff = *seed.ObjectApparaitre;
    for (int i = 0; i < 200 && !pod.activeSelf(); ++i) a.h.steps(1);
    ASSERT_TRUE(pod.activeSelf());
    // Up where it starts, nothing is near it: it bursts on its own, 30 steps on.
    pod.getComponent<RigidBody>()->setGravityScale(0);
    int steps = 0;
    Vec2 last = pod.transform().position().xy();
    for (; steps < 40 && pod.activeSelf(); ++steps) {
        // Noted before each step, so after the loop it holds the place the pod had just before it
        // burst.
        last = pod.transform().position().xy();
        a.h.steps(1);
    }
    // The count includes the step in which the pod goes off, hence the one on top of kLastStep.
    EXPECT_EQ(steps, appTimeOrCol::kLastStep + 1);
    EXPECT_TRUE(puff.activeSelf());
    EXPECT_NEAR((puff.transform().position().xy() - last).length(), 0, 0.05f);
    a.h.steps(10);
    EXPECT_FALSE(puff.activeSelf()) << "a short puff";

    // The next one is put on the red fighter's head.
    GameObject& next = *spawner.blocs.at(0);
    for (int i = 0; i < 200 && !next.activeSelf(); ++i) a.h.steps(1);
    ASSERT_TRUE(next.activeSelf());
    RigidBody& head = *a.h.scene().find("Tete (3)")->getComponent<RigidBody>();
    // The pod is set up and to the left of the head, so being thrown away from it means moving
    // towards greater x, as checked at the end.
    next.transform().setPosition(head.position() + Vec2{-0.3f, 0.5f});
    a.h.steps(2);
    EXPECT_FALSE(next.activeSelf()) << "burst on touching";
    EXPECT_TRUE(puff.activeSelf());
    float before = head.position().x;
    a.h.steps(4);
    EXPECT_GT(head.position().x, before + 0.3f) << "thrown away from the puff";
}

// Arena 9's station: each light is red while its train is within 80 of the middle, 80 itself
// included, and dim green beyond; the upper train sweeps what is on its track.
TEST(HazardsTest, TheStationsLightsWarnOfTheTrainsAndTheUpperTrainSweeps) {
    HazardArena a(9);
    auto& alarm = *a.hazard("Map10", "GareManager").getComponent<GareManager>();
    SpriteRenderer& upper = *alarm.AlarmeHaut->getComponent<SpriteRenderer>();
    SpriteRenderer& lower = *alarm.AlarmeBas->getComponent<SpriteRenderer>();
    // The lights are set per frame and not per physics step, so a frame has to run before each
    // look at a colour.
    a.h.frame();
    EXPECT_EQ(upper.color, GareManager::kAway) << "the trains start far out";
    EXPECT_EQ(lower.color, GareManager::kAway);
    GameObject& train = *alarm.Train1;
    float start = train.transform().position().x;
    // The middle is x = 0, so the distance is the absolute x. The limit of 600 steps keeps a train
    // that never arrives from hanging the test.
    for (int i = 0; i < 600 && std::abs(train.transform().position().x) > GareManager::kNear; ++i) a.h.steps(1);
    EXPECT_GT(train.transform().position().x, start) << "it runs in";
    a.h.frame();
    EXPECT_EQ(upper.color, GareManager::kComing);
    EXPECT_EQ(lower.color, GareManager::kAway) << "the lower train keeps out of step";

    for (auto [x, colour] : {std::pair{80.0f, GareManager::kComing}, {80.01f, GareManager::kAway}, {-80.0f, GareManager::kComing}}) {
        // Only the alarm's own frame is run after the move, with no physics step between, so the
        // train is still at exactly 80 when its distance is judged. The case at -80 shows that the
        // side does not matter.
        alarm.Train2->transform().setPosition(Vec2{x, alarm.Train2->transform().position().y});
        alarm.frame();
        EXPECT_EQ(lower.color, colour) << x;
    }

    // A crate left on the upper track is swept along.
    Vec2 ahead = train.transform().position().xy() + Vec2{16, 0};
    RigidBody& crate = a.drop("Untagged", layer::kBlueBody, ahead);
    crate.setGravityScale(0);
    a.h.steps(40);
    EXPECT_GT(crate.position().x, ahead.x + 3);
}

// Arena 24's coils: the blue one stiffens the red fighter, limbs locked against turning, for 1.5
// seconds; it leaves the blue fighter alone; a second touch while the stun runs does nothing.
TEST(HazardsTest, ACoilStiffensTheOtherSidesFighterForOneAndAHalfSeconds) {
    HazardArena a(24);
    GameObject& blueCoil = *a.hazard("Map24", "disemblr").findChild("Bobine");
    auto& stun = *blueCoil.getComponent<disemblr>();
    // The coil's side comes from its layer: as a blue weapon it has to let the blue shin through
    // and catch the red one.
    EXPECT_EQ(blueCoil.layer(), layer::kBlueWeapon);
    a.h.steps(40);  // the fighters are let go
    GameObject& blue = *a.h.scene().find("Perso");
    GameObject& red = *a.h.scene().find("Perso 2");
    // Both fighters use the same part names, so each shin is looked up below its own fighter.
    RigidBody& redShin = *red.findChild("Pied")->getComponent<RigidBody>();
    RigidBody& blueShin = *blue.findChild("Pied")->getComponent<RigidBody>();
    Vec2 coilAt = blueCoil.transform().position().xy();

    blueShin.gameObject().transform().setPosition(coilAt);
    a.h.steps(2);
    EXPECT_FALSE(stun.Eletric) << "its own side passes";
    EXPECT_FALSE(blueShin.freezeRotation());

    redShin.gameObject().transform().setPosition(coilAt);
    a.h.steps(2);
    ASSERT_TRUE(stun.Eletric);
    EXPECT_EQ(stun.ParentStick.get(), &red);
    // A touch on one shin has to lock the whole fighter, so each body below its root is checked.
    for (RigidBody* part : red.getComponentsInChildren<RigidBody>()) EXPECT_TRUE(part->freezeRotation()) << part->gameObject().name;
    EXPECT_TRUE(stun.EffetLier->activeSelf()) << "sparks";
    // One and a half seconds are 75 steps. With the 2 steps after the move, this look comes at
    // step 72 at the latest, while the stun runs, and the next at about 78, when it must be over.
    a.h.steps(70);
    EXPECT_TRUE(redShin.freezeRotation());
    a.h.steps(6);
    EXPECT_FALSE(stun.Eletric);
    for (RigidBody* part : red.getComponentsInChildren<RigidBody>()) EXPECT_FALSE(part->freezeRotation()) << part->gameObject().name;
}

}  // namespace
}  // namespace ka
