#pragma once
#include <cstdint>
#include "fighter/ComputerTactics.h"
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class GameManager;
class GameObject;
class LeftJoystick;
class MatchReport;
class RigidBody;
class RightJoystick;
class SpriteRenderer;
class WeaponBehaviour;

// The fighter controller on the control point: turns the movement stick (or the computer's
// choice) into the fighter's direction, moves the control point, and runs the two abilities
// every fighter has: the power jump (hold up) and the shield (hold down).
class PlayerDirection : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<GameManager> SkinChoose;
    // This step's direction: length 0 or 1 before upward movement is gated.
    Vec2 direction;
    // The weapon stick a computer holds this step, length 0 or 1: its weapon reads this. It is
    // the direction, except that a duel computer swings and lets go apart from its walking.
    Vec2 weaponAim;
    // How a duel computer fights with each weapon, by catalogue index (kWeaponStyles entries);
    // without it, one style for all.
    const ComputerStyle* weaponStyles = nullptr;
    static constexpr int kWeaponStyles = 31;
    float speed = 0;
    Ref<RigidBody> rb;
    Ref<LeftJoystick> leftJoystick;
    Ref<RightJoystick> rightJoystick;
    // false for the blue fighter, true for the red one.
    bool PlayerOneOrTwo = false;
    bool AI = false;
    float Devx = 0;
    float Devy = 0;
    // Computer hold counters: while one has not run out the direction is zero, or kept.
    int PowerWeapon = 0;
    int Charge = 0;
    // Recoil stun: while above 1 the control point is not moved.
    float stunBras = 0;
    Ref<RigidBody> RelativeCorpsPoint;
    int Level = 0;
    // 1 while recently grounded; multiplies upward movement.
    float DirectionHaut = 0;
    // The recently-grounded counter, set by the feet.
    int ColTime = 0;
    bool AiMaster = false;
    int AiSuivrePlayer = 0;
    // Steps the current up or down hold has lasted.
    int AbilityControl = 0;
    // Steps left in which the torso is held still after raising the shield.
    int timeShield = 0;
    Ref<GameObject> Shield;
    Ref<SpriteRenderer> AbilityBarre;
    // The charge bar's fill.
    float lol = 0;
    // Steps the shield bubble has been inactive since its last use.
    int ShieldIntensity = 0;
    Ref<AudioSource> source;
    AudioClipPtr PowerJump;
    AudioClipPtr PowerBlock;
    Ref<GameManager> gManag;
    Ref<GameObject> Manager;
    Ref<GameObject> Camera;
    bool IsHuman = false;
    // 1 or 0: 0 stops the control point while the direction still aims legs and weapon.
    float PauseCherche = 1;
    // 1 or 0: 0 zeroes the direction for a step, which releases a charged weapon ability.
    float ability = 1;
    int R_Cherche = 0;
    int R_Random = 0;
    int R_Shield = 0;
    int R_Jump = 0;
    int R_Ability = 0;
    int R_Rienfaire = 0;

    void start() override;
    void physicsStep() override;

    // The computer opponent's decision, every half second for a computer fighter.
    void lul();
    // A duel computer's let-go that waits for its moment (its weapon ready, the opponent in range).
    bool letGoWaiting() const { return letGoWaiting_; }

    enum class Decision { Chase, Wander, Shield, Jump, Idle };
    // What the duel table decides for a draw from 0 to decisionWeightSum() - 1 under the weights
    // in force.
    Decision decisionFor(int a) const;
    int decisionWeightSum() const;

    // The share of its weapon's damage a blow of this fighter deals: 1 for a human and for the
    // strongest computer; a lower computer level pulls its blows.
    float blowShare() const;

private:
    static constexpr float kStunDecay = 1.4f;
    static constexpr float kHoldUp = 0.7f;
    static constexpr float kHoldDown = -0.8f;
    static constexpr int kChargeGate = 31;
    static constexpr float kUpChargeSteps = 41;
    static constexpr float kDownChargeSteps = 61;
    static constexpr int kReleaseStep = 45;
    static constexpr float kBarLength = 3.0f;
    static constexpr float kBarThickness = 0.27f;
    static constexpr float kPowerJumpImpulse = 175.0f;
    static constexpr int kShieldRecharged = 100;
    static constexpr int kShieldStartCharge = 40;
    static constexpr int kFullShieldLife = 140;
    static constexpr float kFullShieldSize = 6.0f;
    static constexpr float kShieldWear = 1.4f;
    static constexpr float kLoudShieldShare = 0.2f;
    static constexpr int kShieldStanceSteps = 10;
    // A stick tilted less than this (about 20 degrees) off the horizontal moves the fighter level.
    static constexpr float kLevelTilt = 0.35f;
    static constexpr double kDecisionSeconds = 0.5;
    // The feet touched or left the ground within the last 0.8 s.
    static constexpr int kStandingColTime = 60;
    // A computer's count of steps without a hit stops here.
    static constexpr std::uint64_t kStepsWithoutHitCap = 1u << 30;
    static constexpr int kLowestLevel = 1;
    static constexpr int kHighestLevel = 9;
    // Below this level the computer neither fires abilities nor raises its shield by choice.
    static constexpr int kFirstAbilityLevel = 4;
    static constexpr int kFirstShieldLevel = 7;
    // An offset that dwarfs the unit chase direction: the stick held straight down or up.
    static constexpr float kHoldOffset = 30;
    static constexpr float kCreatureBend = 0.7f;
    // Blow share by computer level 1..9.
    static constexpr float kBlowShareByLevel[] = {0.25f, 0.3f, 0.35f, 0.4f, 0.5f, 0.6f, 0.72f, 0.85f, 1.0f};
    static constexpr int kCreatureRethinkHold = 2;

    void setDecisionWeights();
    void applyLevelOverrides();
    void duelDecision();
    void creatureDecision();
    Vec2 rawDirection();
    Vec2 stickInput() const;
    Vec2 chaseDirection();
    Vec2 movement() const;
    GameObject* torsoToChase(bool red);
    void abilities();
    void chargeAbility();
    void rechargeShield();
    void releaseAbility();
    void raiseShield();
    void holdShieldStance();
    void hideBar();

    bool steerComputer();
    ComputerTactics::View computerView();
    void setUpTactics();
    int stepsWithoutHit() const;

    // The last step's direction was the unbent chase: the weapon points at the opponent.
    bool aimedAtOpponent_ = false;
    ComputerTactics tactics_;
    bool tacticsSetUp_ = false;
    // This step the computer steps back from a lip, whatever the decision's pause.
    bool backsFromEdge_ = false;
    Ref<PlayerDirection> opponent_;
    // Where the fighters' hits are noted, and the step the computer's fight began.
    Ref<MatchReport> hits_;
    std::uint64_t fightStartStep_ = 0;
    // The two chosen weapons: the computer watches where the opponent's is and whether its own
    // would fire if let go.
    Ref<WeaponBehaviour> ownWeapon_;
    Ref<WeaponBehaviour> opponentWeapon_;
    // A let-go the decision asked for that has not been carried out yet.
    bool letGoWaiting_ = false;
    Ref<GameObject> blueTorso_;
    Ref<GameObject> redTorso_;
};

}  // namespace ka
