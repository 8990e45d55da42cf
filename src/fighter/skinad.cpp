/*
 * Turns physics contacts on one body part into effects. Contacts raise two step counters, and the
 * physics step runs them down to restore the part's layer or to remove a knocked-out creature.
 * Both counters idle below zero, and the step hook rests while both are negative, so code that
 * raises one must also wake the hook. A creature part records its pose on enabling and puts it
 * back on disabling, which lets the same object be used again.
 */
#include "fighter/skinad.h"

#include "fighter/Ai_HP.h"

#include "fighter/CollisionWeapon.h"
#include "fighter/Equilibre.h"
#include "fighter/Jambe.h"
#include "fighter/Pied.h"
#include "fighter/PlayerDirection.h"
#include "fighter/explsionActiveKnockBack.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "state/SurvivalRecord.h"
#include "state/barre.h"

namespace ka {
namespace {

constexpr int kBlueBodyLayer = 8;
constexpr int kRedBodyLayer = 11;
constexpr Color kCreatureColour{0, 0, 0, 1};

void setLayerBelow(Transform& parent, int layer) {
    for (Transform* child : parent.children()) {
        child->gameObject().setLayer(layer);
        setLayerBelow(*child, layer);
    }
}

// A health bar that empties freezes every fighter part and every survival creature, wherever it
// is; a revival frees them all again.
std::vector<RigidBody*> fighterParts(Scene& scene) {
    std::vector<RigidBody*> bodies;
    for (skinad* part : scene.findAll<skinad>(true)) {
        if (auto* body = part->gameObject().getComponent<RigidBody>()) bodies.push_back(body);
    }
    // An object that carries both a skinad and an Ai_HP has its body listed twice, so the work
    // done on this list must bear repeats.
    for (Ai_HP* creature : scene.findAll<Ai_HP>(true)) {
        if (auto* body = creature->gameObject().getComponent<RigidBody>()) bodies.push_back(body);
    }
    return bodies;
}

void stop(GameObject& part) {
    if (auto* body = part.getComponent<RigidBody>()) {
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
}

}  // namespace

void skinad::awake() {
    // The hook is shared, so the first part to wake fills it and a function already installed is
    // kept.
    if (!barre::fighterBodyParts) barre::fighterBodyParts = fighterParts;
}

void skinad::start() {
    if (!source) source = CollisionWeapon::sharedSource(scene());
    // Enabling comes before start, so a creature part beneath AIParent has already been moved to
    // layer 11 and records that as the layer to return to.
    layer = gameObject().layer();
    SkinChoose = GameManager::instance;
    colourPart();
    Corps1 = scene().find(Player1 ? "Corps d" : "Corps");
    Corps2 = scene().find(Player1 ? "Corps 2 d" : "Corps 2");
    // A blow on a creature takes the creature's own balance, not the red fighter's.
    if (AiPart && corpsCode1 && corpsCode2) {
        Corps1 = &corpsCode1->gameObject();
        Corps2 = &corpsCode2->gameObject();
    }
    // The bite's knock-back effects are placed with the scene; they are looked up once.
    blasts_.clear();
    for (explsionActiveKnockBack* blast : scene().findAll<explsionActiveKnockBack>(true)) blasts_.emplace_back(blast);
    if (GameObject* field = scene().findIncludingInactive("RedKnockback2")) knockBackField_ = field->getComponent<PointEffector>();
}

// Leaves the colour as it is when the part has no sprite or there is no game manager, so start
// must set SkinChoose first.
void skinad::colourPart() {
    auto* look = gameObject().getComponent<SpriteRenderer>();
    if (!look || !SkinChoose) return;
    if (!Player1) {
        look->color = SkinChoose->skinColor;
    } else {
        look->color = AiPart ? kCreatureColour : SkinChoose->skinColor2;
    }
}

// Records the heights that onDisable puts back, and returns everything beneath AIParent to the red
// layer, even a part still on the ghost layer from its last use. AIParent itself keeps its layer.
void skinad::onEnable() {
    if (!AiPart) return;
    hauteur = transform().localPosition().y;
    if (BoutAi) controlPointHeight_ = BoutAi->transform().localPosition().y;
    if (AIParent) setLayerBelow(AIParent->transform(), kRedBodyLayer);
}

// A removed creature is put back together standing, still, ready to be reused.
void skinad::onDisable() {
    if (!AiPart) return;
    // Left at 0, the countdown would switch AIAllBody off again on the first step after the
    // creature is reused.
    Desactive = -5;
    setCreatureLimp(false);
    transform().setLocalPosition(Vec2{0, hauteur});
    transform().setLocalRotation(0);
    stop(gameObject());
    if (BoutAi) {
        BoutAi->transform().setLocalPosition(Vec2{0, controlPointHeight_});
        BoutAi->transform().setLocalRotation(0);
        stop(*BoutAi);
    }
}

// FollowPlayer1's enabled state doubles as the sign that the creature is standing: contactBegin
// reads it before a knock-out or a bite.
void skinad::setCreatureLimp(bool limp) {
    Behaviour* parts[] = {FollowPlayer1.get(), corpsCode1.get(), corpsCode2.get(), PiedCode1.get(),
                          PiedCode2.get(),     JambeCode1.get(), JambeCode2.get()};
    for (Behaviour* part : parts) {
        if (part) part->setEnabled(!limp);
    }
}

void skinad::physicsStep() {
    if (invincib >= 0) {
        invincib -= 1;
        // Testing for exactly 0 restores the layer once; the next step reaches the idle -1. A part
        // at 79 is back after 79 steps. In two-player survival both fighters' parts return to
        // layer 8.
        if (invincib == 0) {
            bool sharedLayer = !AiPart && SkinChoose && SkinChoose->TwoPlayerSurvival;
            gameObject().setLayer(sharedLayer ? kBlueBodyLayer : layer);
        }
    }
    if (Desactive >= 1) Desactive -= 1;
    if (Desactive == 0 && AIAllBody) AIAllBody->setActive(false);
    // Nothing to count down until a press or a knock-out.
    if (invincib < 0 && Desactive < 0) restFromSteps();
}

void skinad::contactBegin(const Contact& contact) {
    const GameObject& other = *contact.otherObject;
    if (other.layer() == kBlueBodyLayer || other.layer() == kRedBodyLayer) {
        // From the idle -1, four presses with no step between them give 19, 39, 59 and 79, and the
        // fourth passes 70. Each step takes one off, so touches 20 or more steps apart never add
        // up.
        invincib += kPressedStep;
        wakeForSteps();
        if (invincib >= kInvulnerableAt) gameObject().setLayer(kGhostLayer);
    }
    if (other.compareTag("arme")) {
        float relativeSpeed = contact.relativeVelocity.length();
        stunTorsos(relativeSpeed);
        // The speed must exceed ImpactPower, not just equal it. Going limp disables FollowPlayer1,
        // so later hits neither restart the countdown nor score twice, and this same contact fails
        // the bite test below.
        if (AiPart && relativeSpeed > ImpactPower && FollowPlayer1 && FollowPlayer1->enabled()) {
            setCreatureLimp(true);
            Desactive = kKnockOutSteps;
            wakeForSteps();
            if (JoueurVIe && JoueurVIe->Hp > 0) {
                JoueurVIe->TimeRecord = BonusScore + JoueurVIe->TimeRecord + 1;
                SurvivalRecord::countKnockOut(*JoueurVIe, SurvivalRecord::Kind::Ragdoll);
            }
        }
    }
    bool creatureAlive = AiPart && FollowPlayer1 && FollowPlayer1->enabled();
    if (creatureAlive && other.layer() == kBlueBodyLayer && other.name != "Slice Teleportation") bite(contact);
}

// A torso missing from the scene (the red fighter is removed in one-player survival) keeps its
// balance; the rest of the blow still counts.
void skinad::stunTorsos(float relativeSpeed) {
    for (const Ref<GameObject>& torso : {Corps1, Corps2}) {
        if (!torso) continue;
        if (auto* balance = torso->getComponent<Equilibre>()) {
            // Stun adds to whatever is left of earlier blows: a touch at speed 10 gives 3 * 10 +
            // 100 = 130, and even a very slow one gives about 100.
            balance->stun += kStunPerSpeed * relativeSpeed + kStunBase;
            equil = balance;
        }
    }
}

// Health is taken on every bite that finds a fighter, before the draw; only a draw of 2 goes on to
// the knock-back and its sound.
void skinad::bite(const Contact& contact) {
    const GameObject* victim = contact.otherObject->parentObject();
    if (victim && victim->name == "Perso" && JoueurVIe) JoueurVIe->Hp -= kBite;
    if (victim && victim->name == "Perso 2" && scene().find("Perso 2") && JoueurVIe2) JoueurVIe2->Hp -= kBite;
    randomFrappe = engine().random().range(0, 3);
    if (randomFrappe != kBiteKnockBackDraw) return;
    for (int i = 0; i < contact.pointCount; ++i) {
        for (const Ref<explsionActiveKnockBack>& blast : blasts_) {
            if (!blast) continue;
            GameObject& effect = blast->gameObject();
            if (effect.name == "explosion (2)") {
                // Off and then on makes the effect's onEnable run again even if it is still active
                // from an earlier bite. With several contact points it ends up at the last one.
                effect.setActive(false);
                effect.setActive(true);
                if (knockBackField_) knockBackField_->forceMagnitude = kBiteKnockBackForce;
                effect.transform().setPosition(contact.points[i]);
            }
            play();
        }
    }
}

void skinad::play() {
    const AudioClipPtr* clips[3] = {&CoupCorps, &CoupCorps2, &CoupCorps3};
    const AudioClipPtr& clip = *clips[engine().random().range(0, 2)];
    if (source && clip) source->playOneShot(*clip);
}

}  // namespace ka
