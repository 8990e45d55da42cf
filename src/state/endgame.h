#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class BoxCollider;
class Collider;
class GameManager;
class GameObject;
class RigidBody;
class Scene;

// A fall-out zone where a fighter that leaves the playfield ends up: the first one touched ends
// the bout for the other side, and 198 steps later the fight scene reloads for the next bout. In
// survival a fall ends the game instead, as losing the last health does.
class endgame : public Behaviour {
public:
    Ref<GameManager> GameManag;
    Ref<GameObject> RateButton;
    Ref<GameObject> RightJoy;
    Ref<GameObject> LeftJoy;
    Ref<RigidBody> rbjoueur1;
    Ref<RigidBody> rbjoueur2;
    bool STOP = false;
    int timeToReset = 1;
    // Also reacts to fighter parts in the ghost layer.
    bool Bomb = false;
    // The store's app-details page, to which the package identifier is appended.
    std::string RatePage;

    // Whether an object carries the boot weapon; the weapon families install it. Empty, nothing
    // counts as a boot.
    static inline std::function<bool(const GameObject&)> carriesBoot;

    static constexpr int kResetSteps = 200;
    // Higher over a side zone than this, a fighter was carried there: nothing thrown under the
    // game's gravity and the engine's speed limit climbs so far.
    static constexpr float kFarAbove = 300;
    static constexpr int kBoutsBeforeRating = 9;

    void start() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;
    void triggerEnter(Collider& other) override;

    // The rate prompt's answer: 1 = yes.
    void checkTouch(int btYes);
    std::string GetPackageName() const;

    // Shared with the duel bars, which can end the bout too.
    static void disableEveryZone(Scene& scene);
    // Shows the end-of-bout message in the colour of the winner's head.
    static void showEndMessage(GameManager& state, bool blueWon);
    static bool endMessageShown(const GameManager& state);
    static void setFrozen(RigidBody* body, bool frozen);
    // The counter, the reward step and the report of a bout won by one side.
    static void creditWinner(GameManager& state, bool blueWon, bool byKnockout);
    // Counts the reload down; true in the step the scene reloads.
    static bool countDownToReload(int& timeToReset, Scene& scene);

private:
    void judge(const GameObject& touching, bool entered);
    // Where this zone stands, in world axes. floor: the head is out below it; otherwise the head
    // is out beyond it on the `outward` side (0 when the zone has no frame to side with) or far over it.
    struct Bounds {
        Vec2 centre;
        Vec2 half;
        bool floor = false;
        float outward = 0;
    };
    Bounds bounds() const;
    // A head carried past this zone in one step, never touching it, is out all the same. The
    // zone's bounds are worked out at the first head that needs them, once for both heads.
    void judgeCarriedPast(const RigidBody* head, std::optional<Bounds>& zone);
    void endBout(bool blueWon);
    void fallInSurvival(const GameObject& touching);
    void offerRating();

    // The stick sets the rate prompt hid, to be shown again after the answer.
    bool rightJoyHiddenByPrompt_ = false;
    bool leftJoyHiddenByPrompt_ = false;
    BoxCollider* area_ = nullptr;
    // The bounds last worked out, and what from: zones and their frames stand still in most
    // arenas, so they are worked out again only once one of those changed.
    mutable Bounds bounds_;
    mutable std::uint64_t boundsAt_ = 0;
    mutable Vec2 boundsOffset_, boundsSize_;
};

}  // namespace ka
