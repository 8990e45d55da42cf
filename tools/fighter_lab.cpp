// Puts the training fighter through its paces headless and prints what it measured: standing,
// walking, the power jump, the shield, getting up after a knock-down and walking off a ledge;
// `falls` walks the blue fighter away from red on every arena of the fight and times how it
// leaves the floor, how the bout is scored and whether a wall ever keeps it in the air. Used to
// tune the rag doll; values given on the command line override the prefab's for that run.
//   fighter_lab [idle|walk|jump|shield|knock|ledge|falls|all] [--shots DIR]
//               [--cpmass M] [--lift L] [--speed S] [--legs DEG_PER_S] [--gravity SCALE]
#include <algorithm>
#include <cstdio>
#include <string>
#include "app/InputScriptFeeder.h"
#include "app/StickFingers.h"
#include "arena/DestroyInTime.h"
#include "content/FighterPrefab.h"
#include "content/GameScenes.h"
#include "content/SceneBasics.h"
#include "content/TrainingRig.h"
#include "content/report/FighterProbe.h"
#include "fighter/Equilibre.h"
#include "fighter/Jambe.h"
#include "fighter/Pied.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Screenshot.h"
#include "state/ArenaTable.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"

namespace ka {
namespace {

// Values from the command line; the defaults mean "keep the prefab's value". Lift uses -1000 for
// that instead of 0, so that a lift of zero or a moderately negative one can still be asked for.
struct Overrides {
    float cpMass = 0, speed = 0, legs = 0;
    float lift = -1000;
    float gravity = 0;
    std::string shots;
} overrides;

// The training rig with the overrides applied in its constructor, before a test takes its first
// step. Each test builds its own, so no test starts from the state another one left behind.
struct Lab : TrainingRig {
    Lab() : TrainingRig("/tmp/knockabout-fighter-lab") {
        if (overrides.cpMass > 0) controller().rb->setMass(overrides.cpMass);
        if (overrides.speed > 0) controller().speed = overrides.speed;
        for (Pied* p : engine().scene().findAll<Pied>()) {
            if (overrides.lift > -1000) p->puissanceJump = overrides.lift;
        }
        for (Jambe* j : engine().scene().findAll<Jambe>()) {
            if (overrides.legs > 0) j->revSpeed = overrides.legs;
        }
        if (overrides.gravity > 0) {
            // Gravity is scaled on every body under the fighter's root, so that all parts of the
            // rag doll fall alike.
            for (RigidBody* b : engine().scene().find("Perso")->getComponentsInChildren<RigidBody>()) {
                b->setGravityScale(overrides.gravity);
            }
        }
    }
    // Does nothing unless --shots was given, so the tests can call it freely.
    void shot(const char* name) {
        if (!overrides.shots.empty()) writeScreenshot(engine(), overrides.shots + "/" + name + ".png");
    }
};

// Stands still for 1500 steps of 0.02 s, which is 30 s. The rise is taken from the lowest foot, so
// lifting one foot while the other stays down does not count.
void idle() {
    Lab lab;
    float settled = lab.lowestFoot(), highest = settled;
    for (int i = 0; i < 1500; ++i) {
        lab.steps(1);
        highest = std::max(highest, lab.lowestFoot());
    }
    lab.shot("standing");
    FighterProbe& p = lab.probe();
    std::printf("idle 30 s: upright %.3f, feet touching %.3f, feet rise at most %.3f, head y %.2f..%.2f, drift %.2f\n",
                p.uprightFraction(), p.groundedFraction(), highest - settled, p.lowestHead, p.highestHead,
                p.distanceWalked());
}

// Holds the stick to the right for 250 steps. The position after step 50 starts the steady
// stretch, leaving the first second of getting up to speed out of it: from x = 2 at 1 s to x = 10
// at 5 s gives 8 / 4 = 2.00/s.
void walk() {
    Lab lab;
    float x0 = lab.lowerTorso().position().x, x1 = x0;
    for (int i = 1; i <= 250; ++i) {
        lab.hold({1, 0});
        lab.steps(1);
        if (i == 30) lab.shot("stride");
        if (i == 50) x1 = lab.lowerTorso().position().x;
    }
    float x5 = lab.lowerTorso().position().x;
    std::printf("walk right 5 s: distance %.2f, steady speed %.2f/s over the last 4 s (control point speed %.1f), "
                "upright %.3f\n",
                x5 - x0, (x5 - x1) / 4, lab.controller().speed, lab.probe().uprightFraction());
}

// Charges by holding the stick up until AbilityControl reaches 44, lets go, and then follows the
// head and feet for up to 400 steps (8 s). The cap of 200 held steps ends the charge even if the
// counter never gets there.
void jump() {
    Lab lab;
    float standHead = lab.head().position().y;
    int held = 0;
    while (lab.controller().AbilityControl < 44 && held < 200) {
        lab.hold({0, 1});
        lab.steps(1);
        ++held;
    }
    lab.hold({0, 1});
    lab.steps(1);  // the release step
    lab.release();
    float top = lab.head().position().y;
    int landed = -1, settled = -1;
    for (int i = 1; i <= 400; ++i) {
        lab.steps(1);
        top = std::max(top, lab.head().position().y);
        if (i == 25) lab.shot("jump");
        // The first five steps are skipped because the feet can still touch the floor just after
        // the release, which would count as a landing.
        if (landed < 0 && i > 5 && lab.grounded()) landed = i;
        // Settled needs a landing first, then an upright body with the head less than a tenth of
        // the fighter's height above where it stood. With landed = 60 and settled = 85 the report
        // says 1.20 s and 0.50 s.
        if (landed >= 0 && settled < 0 && lab.upright() && lab.head().position().y < standHead + 0.1f * fighterHeight()) settled = i;
    }
    std::printf("power jump: head %.2f above standing (%.2f heights), lands %.2f s after the release, "
                "upright and standing %.2f s after landing\n",
                top - standHead, (top - standHead) / fighterHeight(), landed * 0.02, (settled - landed) * 0.02);
}

// Holds the stick down until the bubble becomes active, for at most 100 steps (2 s), then releases
// it and waits 12 steps before reading whether the shield is still up and how many steps it has
// left.
void shield() {
    Lab lab;
    GameObject& bubble = *lab.controller().Shield;
    for (int i = 0; !bubble.activeSelf() && i < 100; ++i) {
        lab.hold({0, -1});
        lab.steps(1);
        if (i == 30) lab.shot("charging");
    }
    lab.release();
    lab.steps(12);
    lab.shot("shield");
    std::printf("shield: %s, life %d steps\n", bubble.activeSelf() ? "raised" : "not raised",
                bubble.getComponent<DestroyInTime>()->timeToDesactive);
}

void knock() {
    Lab lab;
    // As a heavy hit does: balance off for a while, and a shove.
    for (Equilibre* e : lab.engine().scene().findAll<Equilibre>()) e->stun = 100;
    // The shove goes to the left and is strongest on the upper torso, so that the body tips over.
    lab.upperTorso().addImpulse({-320, 30});
    lab.head().addImpulse({-60, 0});
    int flat = -1, up = -1;
    float lowestHead = lab.head().position().y;
    for (int i = 1; i <= 400; ++i) {
        lab.steps(1);
        if (i == 12) lab.shot("knocked");
        lowestHead = std::min(lowestHead, lab.head().position().y);
        // The order matters: the fighter has to be seen over before it can count as up again,
        // otherwise the first steps after the shove would pass as a recovery. Up also needs a foot
        // on the ground and the head above 0.7 of the fighter's height. A moment not reached in
        // 400 steps stays -1 and prints as -0.02 s.
        if (flat < 0 && !lab.upright()) flat = i;
        if (flat >= 0 && up < 0 && lab.upright() && lab.grounded() && lab.head().position().y > 0.7f * fighterHeight()) up = i;
    }
    std::printf("knock-down: over after %.2f s, head down to %.2f, upright again %.2f s after the knock\n", flat * 0.02,
                lowestHead, up * 0.02);
}

// Off the right edge of a high ledge onto the training ground below.
void ledge() {
    Lab lab;
    constexpr float kLedgeTop = 6, kLedgeEdge = 1.5f;
    // The block's centre is at x = -3.5 and it is 10 wide, so it ends at 1.5, the ledge edge;
    // centred at 5.5 and 1 high, its top is at 6.
    scene_basics::block(lab.engine().scene(), "Ledge", "sol", {kLedgeEdge - 5, kLedgeTop - 0.5f}, {10, 1},
                        {0.78f, 0.60f, 0.40f});
    lab.engine().scene().find("Perso")->transform().setPosition(Vec3{kLedgeEdge - 1.5f, kLedgeTop, 0});
    // One second to settle on the ledge before the walk begins.
    lab.steps(50);
    int left = -1, landed = -1;
    float fastestInOne = 0;
    for (int i = 1; i <= 400 && landed < 0; ++i) {
        lab.hold({1, 0});
        lab.steps(1);
        // Being past the edge is part of the test, so a stride that lifts both feet on the ledge
        // does not count as leaving it.
        if (left < 0 && !lab.grounded() && lab.lowerTorso().position().x > kLedgeEdge) left = i;
        if (left < 0) continue;
        if (i - left <= 50) fastestInOne = std::max(fastestInOne, -lab.lowerTorso().velocity().y);
        if (i == left + 15) lab.shot("ledge");
        // The height limit tells the ground from the ledge, whose top is at 6; a foot touching up
        // there is no landing.
        if (lab.grounded() && lab.lowestFoot() < 1) landed = i;
    }
    std::printf("ledge (%.1f high): torso falls at up to %.2f/s within 1 s of leaving the floor, "
                "on the ground below %.2f s after leaving it\n",
                kLedgeTop, fastestInOne, landed < 0 ? -1.0 : (landed - left) * 0.02);
}

// The fight scene on one arena, the blue movement stick held one way from the fighters' release.
struct ArenaRun {
    // The map is set after the scene is loaded, because the GameManager instance comes with it,
    // and before the first frame is run. The fixed seed makes runs comparable.
    explicit ArenaRun(int map) : engine_({.seed = 1, .dataDir = "/tmp/knockabout-fighter-lab", .scenes = &scenes_}) {
        registerGameScenes(scenes_);
        engine_.loadSceneNow("GamePlay");
        GameManager::instance->map = map;
        GameManager::instance->HealthBar = false;
    }
    Engine& engine() { return engine_; }
    // Called once per step: the first call puts the finger down and later ones move it. Without a
    // pad nothing is sent and down_ stays false, so release stays silent too.
    void hold(Vec2 direction) {
        GameObject* pad = StickFingers::findPad(engine_.scene(), InputScript::Stick::BlueMove);
        if (!pad) return;
        engine_.input().injectTouch(kFinger, down_ ? TouchAction::Move : TouchAction::Down,
                                    StickFingers::touchPoint(*pad, direction * 0.25f));
        down_ = true;
    }
    void release() {
        if (down_) engine_.input().injectTouch(kFinger, TouchAction::Up, {0, 0});
        down_ = false;
    }
    // Null until the first bout is recorded, which timeFall uses as its signal to stop. The
    // pointer goes into the report's own list, so read it before running more frames.
    const MatchReport::Bout* bout() const {
        auto* report = GameManager::instance->gameObject().getComponent<MatchReport>();
        return report && !report->bouts.empty() ? &report->bouts.front() : nullptr;
    }

private:
    static constexpr int kFinger = 11;
    // Declared before engine_, which is given its address: members are built in this order and
    // destroyed in reverse, so the registry outlives the engine.
    SceneRegistry scenes_;
    Engine engine_;
    bool down_ = false;
};

// Counted in steps, not seconds; -1 means it did not happen.
struct FallFigures {
    int leftFloor = -1, scored = -1;
    bool blueFell = false;
    int longestHover = 0;
};

// Blue is held `direction` from step `from` to step `until`; the run ends with the bout or after
// `steps`. A hover is a stretch with no foot on the ground and the torso neither rising nor falling.
FallFigures timeFall(int map, Vec2 direction, int from, int until, int steps) {
    ArenaRun run(map);
    Scene& scene = run.engine().scene();
    FighterProbe* probe = nullptr;
    for (FighterProbe* p : scene.findAll<FighterProbe>()) {
        if (p->side == "blue") probe = p;
    }
    FallFigures f;
    int hover = 0;
    bool grounded = true;
    for (int i = 0; i < steps && !run.bout(); ++i) {
        // The hold covers from up to but not including until: 30 and 75 give steps 30 to 74, or
        // 0.9 s. When until equals steps, the stick is held to the end of the run.
        if (i >= from && i < until) run.hold(direction);
        if (i == until) run.release();
        run.engine().runFrame(Engine::kStep);
        bool nowGrounded = probe->footGrounded(0) || probe->footGrounded(1);
        // Overwritten each time both feet leave the floor, so after the loop it holds the last
        // departure, the one that led to the fall.
        if (grounded && !nowGrounded) f.leftFloor = i;
        grounded = nowGrounded;
        float vy = probe->lowerTorso->velocity().y;
        // Any step with a foot down or a vertical speed of 0.5 or more starts the count again, so
        // only an unbroken stretch adds up.
        hover = i >= from && !grounded && std::abs(vy) < 0.5f ? hover + 1 : 0;
        f.longestHover = std::max(f.longestHover, hover);
    }
    if (const MatchReport::Bout* b = run.bout()) {
        f.scored = static_cast<int>(b->step);
        f.blueFell = !b->blueWon && b->how == MatchReport::How::Fall;
    }
    return f;
}

// Runs the pit of arena 13 first, then walks blue to the left on each arena in turn, for at most
// 1000 steps (20 s), and counts the arenas that hold it in the air or never end the bout.
void falls() {
    FallFigures pit = timeFall(13, {1, 0}, 30, 75, 1000);
    std::printf("arena 13 pit (as tools/fallout_pit.input): scored %.2f s after blue leaves the floor\n",
                pit.scored < 0 ? -1.0 : (pit.scored - pit.leftFloor) * 0.02);
    int hovering = 0, unscored = 0;
    for (int map = 0; map <= ArenaTable::kHighest; ++map) {
        // The random entry stands for no arena of its own.
        if (map == ArenaTable::kRandom) continue;
        FallFigures f = timeFall(map, {-1, 0}, 30, 1000, 1000);
        // to_string writes six decimals, so five characters turn 1.240000 into 1.240. The joined
        // string is a temporary that lives until printf returns, which keeps c_str valid.
        std::printf("arena %2d walking away: %s, longest hover %.2f s\n", map,
                    f.scored < 0 ? "no bout end in 20 s"
                                 : (std::string(f.blueFell ? "blue falls out" : "bout ends") + ", scored " +
                                    std::to_string((f.scored - f.leftFloor) * 0.02).substr(0, 5) +
                                    " s after blue leaves the floor")
                                       .c_str(),
                    f.longestHover * 0.02);
        // 25 steps of 0.02 s are the 0.5 s named in the summary.
        if (f.longestHover >= 25) ++hovering;
        if (f.scored < 0) ++unscored;
    }
    std::printf("walking away: %d arenas with a hover of 0.5 s or more, %d without a bout end\n", hovering, unscored);
}

}  // namespace
}  // namespace ka

int main(int argc, char** argv) {
    std::string what = "all";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so that the loop does not read the number
        // as a test name. At the end of the line it gives 0, which for all but --lift means no
        // override.
        auto value = [&] { return i + 1 < argc ? std::stof(argv[++i]) : 0.0f; };
        if (a == "--cpmass") ka::overrides.cpMass = value();
        else if (a == "--lift") ka::overrides.lift = value();
        else if (a == "--speed") ka::overrides.speed = value();
        else if (a == "--legs") ka::overrides.legs = value();
        else if (a == "--gravity") ka::overrides.gravity = value();
        else if (a == "--shots") ka::overrides.shots = i + 1 < argc ? argv[++i] : ".";
        else what = a;
    }
    ka::Log::setEcho(false);
    if (what == "idle" || what == "all") ka::idle();
    if (what == "walk" || what == "all") ka::walk();
    if (what == "jump" || what == "all") ka::jump();
    if (what == "shield" || what == "all") ka::shield();
    if (what == "knock" || what == "all") ka::knock();
    if (what == "ledge" || what == "all") ka::ledge();
    // Runs only when asked for by name; "all" leaves it out.
    if (what == "falls") ka::falls();
    return 0;
}
