#include "state/endgame.h"

#include "content/GameLayers.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/Settings.h"
#include "platform/services/Services.h"
#include "platform/ui/UiImage.h"
#include "state/Display.h"
#include "state/FallRescue.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"
#include "state/TransisionScene.h"
#include "state/barre.h"

namespace ka {
namespace {

constexpr const char* kTeleportSlice = "Slice Teleportation";
constexpr const char* kCreatureTag = "creature";
constexpr int kOverlaysOffAt = 40;

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void endgame::start() {
    GameManag = scene().findComponent<GameManager>();
    area_ = gameObject().getComponent<BoxCollider>();
}

void endgame::contactBegin(const Contact& contact) {
    if (contact.otherObject) judge(*contact.otherObject, false);
}

void endgame::triggerEnter(Collider& other) { judge(other.gameObject(), true); }

// The tests run one after the other on the same object, as the zone always did.
void endgame::judge(const GameObject& touching, bool entered) {
    if (STOP) return;
    // A survival creature that falls out is no fighter: it leaves the game, ready to be reused.
    if (GameObject* creature = touching.parentObject(); creature && creature->compareTag(kCreatureTag)) {
        creature->setActive(false);
        return;
    }
    bool sliceOfTeleport = touching.name == kTeleportSlice;
    bool boot = carriesBoot && carriesBoot(touching);
    int onLayer = touching.layer();
    if (GameManag && GameManag->Survival) {
        bool fighterBody = (onLayer == layer::kBlueBody || onLayer == layer::kRedBody) && !sliceOfTeleport;
        if (fighterBody || boot || (entered && Bomb && onLayer == layer::kGhost)) fallInSurvival(touching);
        return;
    }
    if ((onLayer == layer::kRedBody && !sliceOfTeleport) || (boot && onLayer != layer::kBlueWeapon2)) endBout(true);
    // One contact ends the bout once: a boot that matches both tests is credited by the first.
    if (STOP) return;
    if ((onLayer == layer::kBlueBody && !sliceOfTeleport) || (boot && onLayer != layer::kRedWeapon2)) endBout(false);
    if (entered && Bomb && onLayer == layer::kGhost) {
        const Transform* parent = touching.transform().parent();
        std::string parentName = parent ? parent->gameObject().name : std::string();
        if (parentName == "Perso") endBout(false);
        if (parentName == "Perso 2") endBout(true);
    }
}

// Nobody wins a fall in survival: the fighter who fell loses their last health and the game ends
// as a knock-out ends it, with its score, its best score and its revival; the zones stay on for
// the rest of the run.
void endgame::fallInSurvival(const GameObject& touching) {
    for (const GameObject* part = &touching; part; part = part->parentObject()) {
        if (auto* rescue = part->getComponent<FallRescue>()) {
            rescue->fall();
            return;
        }
    }
}

void endgame::endBout(bool blueWon) {
    GameManager& state = *GameManag;
    if (!state.OnlineMatch && state.nombreParty > kBoutsBeforeRating && engine().settings().getInt("hasRated", 0) == 0) offerRating();
    disableEveryZone(scene());
    showEndMessage(state, blueWon);
    STOP = true;
    setFrozen(rbjoueur1.get(), true);
    setFrozen(rbjoueur2.get(), true);
    timeToReset = kResetSteps;
    state.nombreParty += 1;
    creditWinner(state, blueWon, false);
}

void endgame::offerRating() {
    // The answer may reach another zone than this one: every zone learns which sets are hidden.
    bool right = RightJoy && RightJoy->activeSelf();
    bool left = LeftJoy && LeftJoy->activeSelf();
    for (endgame* zone : scene().findAll<endgame>(true)) {
        zone->rightJoyHiddenByPrompt_ = right;
        zone->leftJoyHiddenByPrompt_ = left;
    }
    setShown(RateButton, true);
    setShown(RightJoy, false);
    setShown(LeftJoy, false);
}

void endgame::physicsStep() {
    if (countDownToReload(timeToReset, scene())) return;
    if (timeToReset == kOverlaysOffAt) {
        for (TransisionScene* overlay : scene().findAll<TransisionScene>(true)) overlay->gameObject().setActive(false);
    }
    std::optional<Bounds> zone;
    judgeCarriedPast(rbjoueur1.get(), zone);
    judgeCarriedPast(rbjoueur2.get(), zone);
}

endgame::Bounds endgame::bounds() const {
    if (boundsAt_ != 0 && transform().unchangedSince(boundsAt_) && area_->offset() == boundsOffset_ &&
        area_->size() == boundsSize_) {
        return bounds_;
    }
    boundsAt_ = Transform::poseTick();
    boundsOffset_ = area_->offset();
    boundsSize_ = area_->size();
    Bounds& zone = bounds_;
    zone = {};
    zone.centre = transform().position().xy() + area_->offset();
    zone.half = area_->size() * 0.5f;
    // The floor zone is the wide one; a side zone stands on one side of its frame's middle.
    zone.floor = zone.half.x >= zone.half.y;
    const Transform* frame = transform().parent();
    if (!zone.floor && frame) zone.outward = zone.centre.x < frame->position().x ? -1.0f : 1.0f;
    return zone;
}

void endgame::judgeCarriedPast(const RigidBody* head, std::optional<Bounds>& zone) {
    // Once the bout is over every zone is switched off, whichever ended it.
    if (STOP || !head || !head->isActiveAndEnabled() || !area_ || !area_->isActiveAndEnabled()) return;
    if (!zone) zone = bounds();
    Vec2 at = head->position();
    bool out = false;
    if (zone->floor) {
        out = at.y < zone->centre.y - zone->half.y;
    } else if (zone->outward != 0) {
        out = (at.x - zone->centre.x) * zone->outward > zone->half.x || at.y > zone->centre.y + zone->half.y + kFarAbove;
    }
    if (out) judge(head->gameObject(), false);
}

bool endgame::countDownToReload(int& timeToReset, Scene& scene) {
    if (timeToReset < 2) return false;
    if (--timeToReset != 2) return false;
    scene.engine().loadScene(scene.name());
    return true;
}

void endgame::checkTouch(int btYes) {
    engine().settings().setInt("hasRated", 1);
    // The prompt goes away whatever the answer, and the sticks it hid come back: only those, so
    // that a set the start-up removed stays removed.
    setShown(RateButton, false);
    if (btYes == 1) engine().services().openAddress(RatePage + GetPackageName());
    if (rightJoyHiddenByPrompt_) setShown(RightJoy, true);
    if (leftJoyHiddenByPrompt_) setShown(LeftJoy, true);
    rightJoyHiddenByPrompt_ = leftJoyHiddenByPrompt_ = false;
}

std::string endgame::GetPackageName() const { return engine().services().applicationId(); }

void endgame::disableEveryZone(Scene& scene) {
    for (endgame* zone : scene.findAll<endgame>(true)) {
        for (Collider* collider : zone->gameObject().getComponents<Collider>()) collider->setEnabled(false);
    }
}

void endgame::showEndMessage(GameManager& state, bool blueWon) {
    // From here on the bars show the bout's result.
    for (barre* bar : state.scene().findAll<barre>(true)) bar->keepBoutResult();
    UiImage* message = state._endMessage.get();
    if (!message) return;
    message->gameObject().setActive(true);
    GameObject* head = state.scene().findIncludingInactive(blueWon ? "Tete" : "Tete (3)");
    Color headColour = head ? Display::colour(*head) : Color{};
    message->color = headColour.withAlpha(1);
}

bool endgame::endMessageShown(const GameManager& state) {
    return state._endMessage && state._endMessage->gameObject().activeSelf();
}

void endgame::setFrozen(RigidBody* body, bool frozen) {
    if (!body) return;
    body->setFreezeX(frozen);
    body->setFreezeY(frozen);
    body->setFreezeRotation(frozen);
}

void endgame::creditWinner(GameManager& state, bool blueWon, bool byKnockout) {
    (blueWon ? state.GaucheVictory : state.DroiteVictory) += 1;
    state.AddSkinRandom();
    MatchReport::record(state, blueWon, byKnockout ? MatchReport::How::Knockout : MatchReport::How::Fall);
}

}  // namespace ka
