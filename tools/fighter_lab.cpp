// Puts the training fighter through its paces headless and prints what it measured: standing,
// walking, the power jump, the shield and getting up after a knock-down. Used to tune the rag
// doll; values given on the command line override the prefab's for that run.
//   fighter_lab [idle|walk|jump|shield|knock|all] [--shots DIR]
//               [--cpmass M] [--lift L] [--speed S] [--legs DEG_PER_S]
#include <cstdio>
#include <string>
#include "arena/DestroyInTime.h"
#include "content/FighterPrefab.h"
#include "content/TrainingRig.h"
#include "content/report/FighterProbe.h"
#include "fighter/Equilibre.h"
#include "fighter/Jambe.h"
#include "fighter/Pied.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Screenshot.h"

namespace ka {
namespace {

struct Overrides {
    float cpMass = 0, speed = 0, legs = 0;
    float lift = -1000;
    std::string shots;
} overrides;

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
    }
    void shot(const char* name) {
        if (!overrides.shots.empty()) writeScreenshot(engine(), overrides.shots + "/" + name + ".png");
    }
};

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
        if (landed < 0 && i > 5 && lab.grounded()) landed = i;
        if (landed >= 0 && settled < 0 && lab.upright() && lab.head().position().y < standHead + 0.1f * fighterHeight()) settled = i;
    }
    std::printf("power jump: head %.2f above standing (%.2f heights), lands %.2f s after the release, "
                "upright and standing %.2f s after landing\n",
                top - standHead, (top - standHead) / fighterHeight(), landed * 0.02, (settled - landed) * 0.02);
}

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
    lab.upperTorso().addImpulse({-320, 30});
    lab.head().addImpulse({-60, 0});
    int flat = -1, up = -1;
    float lowestHead = lab.head().position().y;
    for (int i = 1; i <= 400; ++i) {
        lab.steps(1);
        if (i == 12) lab.shot("knocked");
        lowestHead = std::min(lowestHead, lab.head().position().y);
        if (flat < 0 && !lab.upright()) flat = i;
        if (flat >= 0 && up < 0 && lab.upright() && lab.grounded() && lab.head().position().y > 0.7f * fighterHeight()) up = i;
    }
    std::printf("knock-down: over after %.2f s, head down to %.2f, upright again %.2f s after the knock\n", flat * 0.02,
                lowestHead, up * 0.02);
}

}  // namespace
}  // namespace ka

int main(int argc, char** argv) {
    std::string what = "all";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&] { return i + 1 < argc ? std::stof(argv[++i]) : 0.0f; };
        if (a == "--cpmass") ka::overrides.cpMass = value();
        else if (a == "--lift") ka::overrides.lift = value();
        else if (a == "--speed") ka::overrides.speed = value();
        else if (a == "--legs") ka::overrides.legs = value();
        else if (a == "--shots") ka::overrides.shots = i + 1 < argc ? argv[++i] : ".";
        else what = a;
    }
    ka::Log::setEcho(false);
    if (what == "idle" || what == "all") ka::idle();
    if (what == "walk" || what == "all") ka::walk();
    if (what == "jump" || what == "all") ka::jump();
    if (what == "shield" || what == "all") ka::shield();
    if (what == "knock" || what == "all") ka::knock();
    return 0;
}
