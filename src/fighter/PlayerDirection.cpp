#include "fighter/PlayerDirection.h"

#include <cmath>
#include "arena/DestroyInTime.h"
#include "fighter/BouclierAbility.h"
#include "fighter/LeftJoystick.h"
#include "fighter/RightJoystick.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

namespace ka {
void PlayerDirection::start() {
    PauseCherche = 1;
    ability = 1;
    if (!source) {
        if (GameObject* effects = scene().find("SoundEffect")) source = effects->getComponent<AudioSource>();
    }
    ShieldIntensity = kShieldStartCharge;
    SkinChoose = GameManager::instance;
    // In one-player mode the red fighter is the computer.
    AI = (SkinChoose->OnePlayer && PlayerOneOrTwo) || AiMaster;
    if (AI) {
        Level = SkinChoose->AiLevel;
        setDecisionWeights();
        every(kDecisionSeconds, kDecisionSeconds, [this] { lul(); });
    }
}

void PlayerDirection::setDecisionWeights() {
    R_Cherche = 11 * Level + 5;
    R_Random = 27 - 3 * Level;
    R_Shield = 3 * Level + 3;
    R_Jump = 2 * Level;
    R_Ability = Level * Level + 15;
    R_Rienfaire = 4 * (9 - Level);
}

// The computer opponent's decision table is its own piece of work; until it is in, a computer
// fighter keeps chasing with the offsets it has.
void PlayerDirection::lul() {}

void PlayerDirection::physicsStep() {
    PowerWeapon -= 1;
    Charge -= 1;
    stunBras /= kStunDecay;

    direction = unitOrZero(rawDirection() + Vec2{Devx, Devy}) * ability;
    // Without a recent ground contact the fighter cannot move upward.
    if (direction.y > 0) direction.y *= DirectionHaut;

    if (IsHuman) abilities();

    if (ColTime >= 1) {
        DirectionHaut = 1;
        ColTime -= 1;
    } else {
        DirectionHaut = 0;
    }

    if (stunBras <= 1) {
        rb->movePosition(rb->position() + direction * speed * PauseCherche * Engine::fixedDeltaTime());
        // A zero ability set by the computer lasts until the fighter moves again.
        ability = 1;
    }
}

Vec2 PlayerDirection::rawDirection() const {
    if (!AI) return stickInput();
    if (PowerWeapon >= 0) return {};
    if (Charge >= 0) return direction;
    return chaseDirection();
}

Vec2 PlayerDirection::stickInput() const {
    bool readsLeft = !PlayerOneOrTwo && (!SkinChoose->OnePlayer || SkinChoose->LeftUser);
    if (readsLeft) return leftJoystick ? Vec2{leftJoystick->inputVector.x, leftJoystick->inputVector.y} : Vec2{};
    return rightJoystick ? Vec2{rightJoystick->inputVector.x, rightJoystick->inputVector.y} : Vec2{};
}

Vec2 PlayerDirection::chaseDirection() const {
    const char* defaultChased = "Corps";
    if (SkinChoose->TwoPlayerSurvival) {
        if (AiSuivrePlayer == 1) {
            defaultChased = "Corps d";
        } else if (AiSuivrePlayer != 0) {
            return direction;
        }
    }
    GameObject* chased = target ? target.get() : scene().find(defaultChased);
    if (!chased) return {};
    // Measured in depth too, then laid flat; the caller normalises again.
    Vec3 toChased = chased->transform().position() - transform().position();
    float length = std::sqrt(toChased.x * toChased.x + toChased.y * toChased.y + toChased.z * toChased.z);
    return length > 0.00001f ? Vec2{toChased.x / length, toChased.y / length} : Vec2{};
}

void PlayerDirection::abilities() {
    chargeAbility();
    rechargeShield();
    releaseAbility();
    holdShieldStance();
}

void PlayerDirection::chargeAbility() {
    float chargeSteps = 0;
    if (ColTime >= kChargeGate) {
        if (direction.y > kHoldUp) {
            chargeSteps = kUpChargeSteps;
        } else if (direction.y < kHoldDown) {
            chargeSteps = kDownChargeSteps;
        }
    }
    if (chargeSteps == 0) {
        AbilityControl = 0;
        hideBar();
        return;
    }
    lol = static_cast<float>(AbilityControl + 1) / chargeSteps;
    if (AbilityBarre) {
        AbilityBarre->color = Color{lol, lol, lol, lol};
        AbilityBarre->transform().setLocalScale(Vec3{kBarLength * lol, kBarThickness, 1});
    }
    AbilityControl += 1;
}

void PlayerDirection::rechargeShield() {
    if (!Shield || Shield->activeSelf()) return;
    if (++ShieldIntensity != kShieldRecharged) return;
    Shield->getComponent<DestroyInTime>()->timeToDesactive = kFullShieldLife;
    Shield->getComponent<BouclierAbility>()->sizeMax = kFullShieldSize;
}

void PlayerDirection::releaseAbility() {
    if (AbilityControl != kReleaseStep) return;
    AbilityControl = 0;
    hideBar();
    if (direction.y > kHoldUp) {
        RelativeCorpsPoint->addImpulse(direction * kPowerJumpImpulse);
        if (source && PowerJump) source->playOneShot(*PowerJump);
    } else if (direction.y < kHoldDown && Shield) {
        raiseShield();
    }
}

// Every use wears the bubble: a shield raised again before it has recharged is shorter-lived
// and smaller.
void PlayerDirection::raiseShield() {
    Shield->transform().setPosition(RelativeCorpsPoint->position());
    auto* life = Shield->getComponent<DestroyInTime>();
    auto* bubble = Shield->getComponent<BouclierAbility>();
    life->timeToDesactive = static_cast<int>(life->timeToDesactive / kShieldWear);
    bubble->sizeMax /= kShieldWear;
    // Off and on again restarts its life timer and its growth.
    Shield->setActive(false);
    Shield->setActive(true);
    ShieldIntensity = 0;
    timeShield = kShieldStanceSteps;
    if (bubble->sizeMax / kFullShieldSize > kLoudShieldShare && source && PowerBlock) source->playOneShot(*PowerBlock, 1.0f);
}

void PlayerDirection::holdShieldStance() {
    if (timeShield < 1) return;
    timeShield -= 1;
    if (timeShield != 1) RelativeCorpsPoint->setVelocity(Vec2{});
}

void PlayerDirection::hideBar() {
    if (AbilityBarre) AbilityBarre->transform().setLocalScale(Vec3{0, 0, 0});
}

}  // namespace ka
