#include "fighter/PlayerDirection.h"

#include <algorithm>
#include <cmath>
#include "arena/DestroyInTime.h"
#include "fighter/BouclierAbility.h"
#include "fighter/LeftJoystick.h"
#include "fighter/RightJoystick.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/weaponChoose.h"

namespace ka {
void PlayerDirection::start() {
    PauseCherche = 1;
    ability = 1;
    if (!source) {
        if (GameObject* effects = scene().find("SoundEffect")) source = effects->getComponent<AudioSource>();
    }
    ShieldIntensity = kShieldStartCharge;
    SkinChoose = GameManager::instance;
    // In one-player mode the red fighter is the computer; either duel fighter can be one on request.
    AI = (SkinChoose->OnePlayer && PlayerOneOrTwo) || AiMaster || (IsHuman && SkinChoose->computerPlays(PlayerOneOrTwo));
    if (AI) {
        // Outside the menu's 1..9 some weights would turn negative.
        Level = std::clamp(IsHuman ? SkinChoose->computerLevel(PlayerOneOrTwo) : SkinChoose->AiLevel, kLowestLevel,
                           kHighestLevel);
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

void PlayerDirection::lul() {
    if (IsHuman) {
        duelDecision();
    } else {
        creatureDecision();
    }
}

void PlayerDirection::applyLevelOverrides() {
    if (Level < kFirstAbilityLevel) {
        R_Ability = 1;
        R_Shield = 1;
    } else if (Level < kFirstShieldLevel) {
        R_Shield = 1;
    }
}

float PlayerDirection::blowShare() const {
    if (!AI || !IsHuman) return 1;
    return kBlowShareByLevel[std::clamp(Level, kLowestLevel, kHighestLevel) - kLowestLevel];
}

int PlayerDirection::decisionWeightSum() const { return R_Cherche + R_Random + R_Shield + R_Jump + R_Rienfaire; }

// Each bound is included, in the table's order; the draw never reaches the sum, so the last
// non-zero weight has one chance fewer than its value.
PlayerDirection::Decision PlayerDirection::decisionFor(int a) const {
    int bound = R_Cherche;
    if (a <= bound) return Decision::Chase;
    if (a <= (bound += R_Random)) return Decision::Wander;
    if (a <= (bound += R_Shield)) return Decision::Shield;
    if (a <= (bound += R_Jump)) return Decision::Jump;
    return Decision::Idle;
}

// Only a chase may also fire the weapon's ability, by zeroing the direction for a step.
void PlayerDirection::duelDecision() {
    applyLevelOverrides();
    Random& random = engine().random();
    Decision decision = decisionFor(random.range(0, decisionWeightSum() - 1));
    PauseCherche = 1;
    ability = 1;
    switch (decision) {
        case Decision::Chase:
            Devx = 0;
            Devy = 0;
            break;
        case Decision::Wander:
            Devx = random.range(-1.0f, 1.0f);
            Devy = random.range(-1.0f, 1.0f);
            PauseCherche = 0;
            break;
        case Decision::Shield: Devy = -kHoldOffset; break;
        case Decision::Jump: Devy = kHoldOffset; break;
        case Decision::Idle: PauseCherche = 0; break;
    }
    // Every decision tosses for the ability, so the seeded order of draws is the same whatever
    // was chosen; only a chase lets it fire.
    int c = random.range(0, 99);
    if (c <= R_Ability && decision == Decision::Chase) ability = 0;
}

// A creature pauses for a few steps, then chases with a small random bend; now and then it
// stands a little longer and picks which fighter to chase.
void PlayerDirection::creatureDecision() {
    Random& random = engine().random();
    PowerWeapon = random.range(0, 3);
    if (PowerWeapon != kCreatureRethinkHold) {
        Devx = random.range(-kCreatureBend, kCreatureBend);
        Devy = random.range(-kCreatureBend, kCreatureBend);
        return;
    }
    Devx = 0;
    Devy = 0;
    direction = {};
    AiSuivrePlayer = random.range(0, 1);
}

void PlayerDirection::physicsStep() {
    PowerWeapon -= 1;
    Charge -= 1;
    stunBras /= kStunDecay;

    // A computer's stand-still hold means a zero direction: its offsets do not move it either.
    bool holdsStill = AI && PowerWeapon >= 0;
    // A let-go releases the weapon's ability the way the weapon last pointed. Straight after a
    // shield, a jump or a wander that is down, up or aside, so the computer first aims at the
    // opponent for a step and lets go on the next.
    bool aimsFirst = AI && ability == 0 && !aimedAtOpponent_;
    bool keepsLetGo = false;
    // In survival the fighters hunt creatures, with the plain chase.
    bool dueling = AI && IsHuman && !SkinChoose->Survival && !holdsStill;
    if (dueling) {
        keepsLetGo = steerComputer();
    } else {
        direction = holdsStill ? Vec2{} : unitOrZero(rawDirection() + Vec2{Devx, Devy}) * (aimsFirst ? 1 : ability);
    }
    aimedAtOpponent_ = AI && Devx == 0 && Devy == 0 && direction != Vec2{};
    // Without a recent ground contact the fighter cannot move upward.
    if (direction.y > 0) direction.y *= DirectionHaut;
    // Any other computer's weapon follows its direction as it moves it.
    if (!dueling) weaponAim = direction;

    if (IsHuman) abilities();

    if (ColTime >= 1) {
        DirectionHaut = 1;
        ColTime -= 1;
    } else {
        DirectionHaut = 0;
    }

    if (stunBras <= 1) {
        float pace = backsFromEdge_ ? 1 : PauseCherche;
        rb->movePosition(rb->position() + movement() * speed * pace * Engine::fixedDeltaTime());
        // A zero ability set by the computer lasts until the fighter moves again, or, for a duel
        // computer, until its weapon is let go.
        bool keepsAbility = dueling ? keepsLetGo : aimsFirst;
        if (!keepsAbility) ability = 1;
    }
}

// A duel computer walks and swings apart: the decision in force, carried out by its tactics.
// Returns whether a wanted let-go still waits for its moment.
bool PlayerDirection::steerComputer() {
    if (!tacticsSetUp_) setUpTactics();
    ComputerTactics::View view = computerView();
    ComputerTactics::Steer steer = tactics_.steer(view, engine().physics());
    direction = steer.move;
    weaponAim = steer.aim;
    backsFromEdge_ = steer.backsFromEdge;
    // A let-go the decision asked for is kept, past later decisions, until it is carried out.
    letGoWaiting_ = view.letGoWanted && !steer.letGo;
    return view.letGoWanted && !steer.letGo;
}

ComputerTactics::View PlayerDirection::computerView() {
    ComputerTactics::View view;
    Vec2 chase = rawDirection();
    view.chase = chase;
    view.bent = unitOrZero(chase + Vec2{Devx, Devy});
    view.self = RelativeCorpsPoint ? RelativeCorpsPoint->position() : rb->position();
    GameObject* chased = target ? target.get() : torsoToChase(!PlayerOneOrTwo);
    view.opponentSeen = chased != nullptr;
    view.opponent = chased ? chased->transform().position().xy() : view.self;
    view.holding = std::abs(Devy) >= kHoldOffset;
    view.chasing = PauseCherche != 0 && Devx == 0 && Devy == 0;
    view.letGoWanted = ability == 0 || letGoWaiting_;
    if (ownWeapon_) view.ownReady = ownWeapon_->readyToFire();
    view.standing = ColTime >= kStandingColTime;
    view.opponentShielded = opponent_ && opponent_->Shield && opponent_->Shield->activeInHierarchy();
    if (const WeaponBehaviour* weapon = opponentWeapon_.get(); weapon && weapon->control.rb) {
        view.opponentWeapon = weapon->control.rb->position();
    }
    view.stepsWithoutHit = stepsWithoutHit();
    return view;
}

// Since either fighter last took a hit from the other, or since the computer's fight began.
int PlayerDirection::stepsWithoutHit() const {
    std::uint64_t last = fightStartStep_;
    if (hits_) last = std::max(last, hits_->lastHitStep().value_or(0));
    return static_cast<int>(std::min<std::uint64_t>(engine().stepCount() - last, kStepsWithoutHitCap));
}

// Once, at the computer's first step: its weapon's style and the opponent it watches.
void PlayerDirection::setUpTactics() {
    tacticsSetUp_ = true;
    ComputerStyle style;
    const weaponChoose* weapons = scene().findComponent<weaponChoose>(true);
    if (weapons && weaponStyles) {
        int index = weapons->chosenIndex(*SkinChoose, PlayerOneOrTwo);
        if (index >= 0 && index < kWeaponStyles) style = weaponStyles[index];
    }
    tactics_.setUp(style, Level);
    hits_ = &MatchReport::of(*SkinChoose);
    fightStartStep_ = engine().stepCount();
    for (PlayerDirection* other : scene().findAll<PlayerDirection>(true)) {
        if (other != this && other->IsHuman && other->PlayerOneOrTwo != PlayerOneOrTwo) opponent_ = other;
    }
    // Only the two chosen weapons are left by now.
    for (WeaponBehaviour* weapon : scene().findAll<WeaponBehaviour>()) {
        Ref<WeaponBehaviour>& side = weapon->control.PlayerOneOrTwo == PlayerOneOrTwo ? ownWeapon_ : opponentWeapon_;
        if (!side) side = weapon;
    }
}

Vec2 PlayerDirection::rawDirection() {
    if (!AI) return stickInput();
    if (Charge >= 0) return direction;
    return chaseDirection();
}

// A thumb a little off the horizontal neither climbs nor sinks: a climb that slow would hold a
// fighter walking off a ledge in the air, and a descent would stop its jump.
Vec2 PlayerDirection::movement() const {
    return std::abs(direction.y) < kLevelTilt ? Vec2{direction.x, 0} : direction;
}

Vec2 PlayerDirection::stickInput() const {
    bool readsLeft = !PlayerOneOrTwo && (!SkinChoose->OnePlayer || SkinChoose->LeftUser);
    if (readsLeft) return leftJoystick ? Vec2{leftJoystick->inputVector.x, leftJoystick->inputVector.y} : Vec2{};
    return rightJoystick ? Vec2{rightJoystick->inputVector.x, rightJoystick->inputVector.y} : Vec2{};
}

Vec2 PlayerDirection::chaseDirection() {
    // A blue duel fighter played by the computer goes for the red fighter.
    bool chasesRed = IsHuman && !PlayerOneOrTwo;
    if (SkinChoose->TwoPlayerSurvival) {
        if (AiSuivrePlayer == 1) {
            chasesRed = true;
        } else if (AiSuivrePlayer != 0) {
            return direction;
        }
    }
    GameObject* chased = target ? target.get() : torsoToChase(chasesRed);
    if (!chased) return {};
    // Measured in depth too, then laid flat; the caller normalises again.
    Vec3 toChased = chased->transform().position() - transform().position();
    float length = std::sqrt(toChased.x * toChased.x + toChased.y * toChased.y + toChased.z * toChased.z);
    return length > 0.00001f ? Vec2{toChased.x / length, toChased.y / length} : Vec2{};
}

// The torso is looked up by name again only once the one found last is gone or inactive.
GameObject* PlayerDirection::torsoToChase(bool red) {
    Ref<GameObject>& cached = red ? redTorso_ : blueTorso_;
    if (!cached || !cached->activeInHierarchy()) cached = scene().find(red ? "Corps d" : "Corps");
    return cached.get();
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
