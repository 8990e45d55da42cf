// Puts the training fighter through its paces headless and prints what it measured: standing,
// walking, the power jump and getting up after a knock-down. Used to tune the rag doll.
//   fighter_lab [idle|walk|jump|shield|knock|all] [--shots DIR] [--cpmass M --lift L --speed S ...]
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include "arena/DestroyInTime.h"
#include "content/FighterPrefab.h"
#include "content/GameScenes.h"
#include "content/report/FighterProbe.h"
#include "fighter/Equilibre.h"
#include "fighter/Jambe.h"
#include "fighter/LeftJoystick.h"
#include "fighter/Pied.h"
#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/RectTransform.h"

namespace ka {
namespace {

// Overrides of the prefab's values, for trying others without rebuilding.
struct Tuning {
    float cpMass = -1, lift = -99, speed = -1, legs = -1, friction = -1, upperMass = -1, lowerMass = -1;
    bool liftHead = false, liftUpper = false, noLift = false, noLegs = false, noBalance = false;
    std::string shots;  // folder for screenshots of each scenario, when set
} tuning;

void shot(Engine& engine, const char* name) {
    if (!tuning.shots.empty()) writeScreenshot(engine, tuning.shots + "/" + name + ".png");
}

struct Lab {
    SceneRegistry scenes;
    Engine engine;
    FighterProbe* probe = nullptr;
    PlayerDirection* pd = nullptr;
    static constexpr int kFinger = 7;
    bool fingerDown = false;

    static EngineOptions options(SceneRegistry& s) {
        registerGameScenes(s);
        return {.seed = 1, .dataDir = "/tmp/knockabout-fighter-lab", .scenes = &s};
    }
    Lab() : engine(options(scenes)) {
        engine.loadSceneNow("Training");
        probe = engine.scene().findComponent<FighterProbe>();
        pd = engine.scene().findComponent<PlayerDirection>();
        if (tuning.cpMass > 0) pd->rb->setMass(tuning.cpMass);
        if (tuning.speed > 0) pd->speed = tuning.speed;
        if (tuning.upperMass > 0) probe->upperTorso->setMass(tuning.upperMass);
        if (tuning.lowerMass > 0) probe->lowerTorso->setMass(tuning.lowerMass);
        for (Pied* p : engine.scene().findAll<Pied>()) {
            if (tuning.lift > -99) p->puissanceJump = tuning.lift;
            if (tuning.liftUpper) p->rg = probe->upperTorso;
            if (tuning.liftHead) p->rg = probe->head;
            if (tuning.noLift) p->setEnabled(false);
            if (tuning.friction >= 0) p->gameObject().getComponent<Collider>()->setFriction(tuning.friction);
        }
        for (Jambe* j : engine.scene().findAll<Jambe>()) {
            if (tuning.legs > 0) j->revSpeed = tuning.legs;
            if (tuning.noLegs) j->setEnabled(false);
        }
        for (Equilibre* q : engine.scene().findAll<Equilibre>()) {
            if (tuning.noBalance) q->setEnabled(false);
        }
        engine.runSteps(50);  // settle
        probe->steps = probe->uprightSteps = probe->groundedSteps = 0;
        probe->start();
    }
    RigidBody& head() { return *probe->head; }
    RigidBody& torso() { return *probe->upperTorso; }
    Vec2 padCentre() {
        auto* stick = pd->leftJoystick.get();
        auto r = stick->gameObject().getComponent<RectTransform>()->canvasRect();
        return r.center();
    }
    // Holds the movement stick fully in a direction (a finger beyond the cap).
    void hold(Vec2 dir) {
        Vec2 at = padCentre() + dir * 60.0f;
        engine.input().injectTouch(kFinger, fingerDown ? TouchAction::Move : TouchAction::Down, at);
        fingerDown = true;
    }
    void release() {
        if (fingerDown) engine.input().injectTouch(kFinger, TouchAction::Up, padCentre());
        fingerDown = false;
    }
    bool upright() {
        return std::abs(wrapDegrees(torso().rotation())) < 30 && std::abs(wrapDegrees(probe->lowerTorso->rotation())) < 30;
    }
    bool grounded() { return probe->footGrounded(0) || probe->footGrounded(1); }
};

void idle() {
    Lab lab;
    auto lowestFoot = [&] { return std::min(lab.probe->feet[0]->position().y, lab.probe->feet[1]->position().y); };
    float settled = lowestFoot(), highest = settled;
    for (int i = 0; i < 1500; ++i) {
        lab.engine.runSteps(1);
        highest = std::max(highest, lowestFoot());
    }
    shot(lab.engine, "standing");
    std::printf("idle 30 s: upright %.3f, feet touching %.3f, feet rise at most %.3f, head y %.2f..%.2f, drift %.2f\n",
                lab.probe->uprightFraction(), lab.probe->groundedFraction(), highest - settled, lab.probe->lowestHead,
                lab.probe->highestHead, lab.probe->distanceWalked());
}

void walk() {
    Lab lab;
    float x0 = lab.probe->lowerTorso->position().x;
    for (int i = 0; i < 250; ++i) {
        lab.hold({1, 0});
        lab.engine.runSteps(1);
        if (i == 30) shot(lab.engine, "stride");
        if (i % 50 == 49) {
            std::printf("  t=%.1fs x=%.2f v=%.2f head=%.2f tilt=%.1f\n", (i + 1) * 0.02, lab.probe->lowerTorso->position().x - x0,
                        lab.probe->lowerTorso->velocity().x, lab.head().position().y, wrapDegrees(lab.torso().rotation()));
        }
    }
    float x1 = lab.probe->lowerTorso->position().x;
    std::printf("walk right 5 s: distance %.2f (%.2f/s, control point speed %.1f), upright %.3f, grounded %.3f\n",
                x1 - x0, (x1 - x0) / 5, lab.pd->speed, lab.probe->uprightFraction(), lab.probe->groundedFraction());
}

void jump() {
    Lab lab;
    float standHead = lab.head().position().y;
    int step = 0;
    while (lab.pd->AbilityControl < 44 && step < 200) {
        lab.hold({0, 1});
        lab.engine.runSteps(1);
        ++step;
    }
    lab.hold({0, 1});
    lab.engine.runSteps(1);  // the release step
    float releaseHead = lab.head().position().y;
    lab.release();
    float top = releaseHead;
    int landed = -1, settled = -1;
    for (int i = 1; i <= 300; ++i) {
        lab.engine.runSteps(1);
        top = std::max(top, lab.head().position().y);
        if (i == 25) shot(lab.engine, "jump");
        if (landed < 0 && i > 5 && lab.grounded()) landed = i;
        if (landed >= 0 && settled < 0 && lab.upright() && lab.head().position().y < standHead + 0.3f) settled = i;
    }
    std::printf("power jump: held %d steps, head at release %.2f, top %.2f (%.2f above standing, %.2f heights), "
                "lands %.2f s after the release, upright and standing %.2f s after landing\n",
                step, releaseHead, top, top - standHead, (top - standHead) / fighterHeight(), landed * 0.02,
                (settled - landed) * 0.02);
}

void shield() {
    Lab lab;
    while (lab.pd->AbilityControl < 30) {
        lab.hold({0, -1});
        lab.engine.runSteps(1);
    }
    shot(lab.engine, "charging");
    while (!lab.pd->Shield->activeSelf()) {
        lab.hold({0, -1});
        lab.engine.runSteps(1);
    }
    lab.release();
    lab.engine.runSteps(12);
    shot(lab.engine, "shield");
    std::printf("shield: raised, life %d steps\n", lab.pd->Shield->getComponent<DestroyInTime>()->timeToDesactive);
}

void knock() {
    Lab lab;
    lab.torso().addImpulse({-320, 30});
    lab.probe->head->addImpulse({-60, 0});
    int flat = -1, up = -1;
    for (int i = 1; i <= 400; ++i) {
        lab.engine.runSteps(1);
        float tilt = std::abs(wrapDegrees(lab.torso().rotation()));
        if (flat < 0 && (tilt > 60 || lab.head().position().y < 1.0f)) flat = i;
        if (flat >= 0 && up < 0 && lab.upright() && lab.grounded() && lab.head().position().y > 1.6f) up = i;
    }
    std::printf("knock-down: flat after %.2f s, upright again %.2f s after the knock\n", flat * 0.02, up * 0.02);
}

}  // namespace
}  // namespace ka

int main(int argc, char** argv) {
    std::string what = "all";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&] { return i + 1 < argc ? std::stof(argv[++i]) : 0.0f; };
        if (a == "--cpmass") ka::tuning.cpMass = value();
        else if (a == "--lift") ka::tuning.lift = value();
        else if (a == "--speed") ka::tuning.speed = value();
        else if (a == "--legs") ka::tuning.legs = value();
        else if (a == "--friction") ka::tuning.friction = value();
        else if (a == "--upper") ka::tuning.upperMass = value();
        else if (a == "--lower") ka::tuning.lowerMass = value();
        else if (a == "--lift-upper") ka::tuning.liftUpper = true;
        else if (a == "--lift-head") ka::tuning.liftHead = true;
        else if (a == "--no-lift") ka::tuning.noLift = true;
        else if (a == "--no-legs") ka::tuning.noLegs = true;
        else if (a == "--no-balance") ka::tuning.noBalance = true;
        else if (a == "--shots") ka::tuning.shots = i + 1 < argc ? argv[++i] : ".";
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
