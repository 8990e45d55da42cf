/*
 * Builds a ready-wired fighter in the harness's scene and hands its parts out as plain pointers.
 * The constructor installs the services, creates the objects in one build and links them into the
 * PlayerDirection, so a test can set stick or body state, step the harness and read the result.
 * The scene owns what the pointers refer to, so they are good for as long as that scene keeps the
 * objects. Sounds are checked afterwards through the engine's audio, by clip name.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Harness.h"
#include "arena/DestroyInTime.h"
#include "fighter/BouclierAbility.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RightJoystick.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"

namespace ka::test {

// The smallest fighter a controller can drive, floating without gravity: a torso, a control
// point beside it, both sticks, a charge bar and an inactive shield bubble at full strength.
class FighterRig {
public:
    explicit FighterRig(Harness& h) : h_(h) {
        // Installed before the build, so the components created below start out with these
        // services; played() also depends on the audio being a SilentAudio.
        h.engine().setServices(std::make_unique<SilentServices>());
        h.build([&](Scene& s) {
            s.createObject("GameManager").addComponent<GameManager>();
            s.createObject("SoundEffect").addComponent<AudioSource>();
            left = &s.createObject("Left Joystick").addComponent<LeftJoystick>();
            right = &s.createObject("Right Joystick").addComponent<RightJoystick>();
            torso = &floatingBox(s, "Corps", {0, 2});
            // Heavy enough that a power jump stays under Box2D's speed cap.
            torso->setMass(kTorsoMass);
            controlPoint = &floatingBox(s, "bout", {5, 2});

            shield = &s.createObject("Bouclier");
            life = &shield->addComponent<DestroyInTime>();
            life->timeToDesactive = 140;
            bubble = &shield->addComponent<BouclierAbility>();
            bubble->sizeMax = 6;
            bubble->growFactor = 0.2f;
            // Deactivated last, once both components are attached, configured and their pointers
            // taken.
            shield->setActive(false);

            bar = &s.createObject("Barre").addComponent<SpriteRenderer>();

            controller = &controlPoint->gameObject().addComponent<PlayerDirection>();
            controller->rb = controlPoint;
            controller->RelativeCorpsPoint = torso;
            controller->leftJoystick = left;
            controller->rightJoystick = right;
            controller->Shield = shield;
            controller->AbilityBarre = bar;
            // A single zero sample is enough for a clip here, because played() tells clips apart
            // by name and not by content.
            controller->PowerJump = std::make_shared<AudioClip>("PowerJump", std::vector<float>{0});
            controller->PowerBlock = std::make_shared<AudioClip>("PowerBlock", std::vector<float>{0});
            controller->IsHuman = true;
            controller->speed = 5;
        });
        // Read after the build, since the GameManager is created inside it.
        game = GameManager::instance.get();
        game->LeftUser = false;
    }

    // Clips played so far, by name.
    int played(const std::string& clip) const {
        int n = 0;
        // Each match adds 1 because the comparison converts to 0 or 1. The cast is to a reference,
        // so another kind of audio throws std::bad_cast instead of looking like a count of zero.
        for (const auto& p : dynamic_cast<SilentAudio&>(h_.engine().audio()).plays()) n += p.clip == clip;
        return n;
    }

    static constexpr float kTorsoMass = 5;

    GameManager* game = nullptr;
    LeftJoystick* left = nullptr;
    RightJoystick* right = nullptr;
    RigidBody* torso = nullptr;
    RigidBody* controlPoint = nullptr;
    GameObject* shield = nullptr;
    DestroyInTime* life = nullptr;
    BouclierAbility* bubble = nullptr;
    SpriteRenderer* bar = nullptr;
    PlayerDirection* controller = nullptr;

private:
    static RigidBody& floatingBox(Scene& s, const char* name, Vec2 at) {
        GameObject& o = s.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().setSize({0.4f, 0.4f});
        auto& body = o.addComponent<RigidBody>();
        body.setGravityScale(0);
        return body;
    }

    // The harness is used again by played(), so it must be declared before the rig and outlive it.
    Harness& h_;
};

}  // namespace ka::test
