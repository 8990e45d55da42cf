/*
 * Carries whatever enters one portal to its partner. triggerEnter chooses between moving a single
 * teleportable body at once and collapsing a whole fighter onto the partner through a
 * RagdollCarry, which physicsStep releases some steps later. The portal that was entered holds the
 * carry and its countdown, while the recovery counter is written on the partner too, so that what
 * arrives is not sent straight back.
 */
#include "weapons/mechanics/Portal.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManager.h"
#include "state/endgame.h"
#include "weapons/mechanics/teleportable.h"

namespace ka {
namespace {

// A fighter and the weapon it holds: room enough that a carry never allocates.
constexpr size_t kCarriedColliders = 48;
constexpr size_t kCarriedBodies = 32;

bool isFighterPart(const GameObject& o) { return o.layer() == 8 || o.layer() == 11; }
bool isTeleportable(const GameObject& o) { return o.getComponent<teleportable>() != nullptr; }

}  // namespace

void Portal::awake() { carry_.reserve(kCarriedColliders, kCarriedBodies); }

void Portal::onEnable() {
    TimeRecup = 0;
    time = 0;
    if (!source) {
        if (GameObject* effects = scene().find("SoundEffect")) source = effects->getComponent<AudioSource>();
    }
    Manager = scene().find("GameManager");
    gManag = Manager ? Manager->getComponent<GameManager>() : nullptr;
    inMenu_ = scene().name() == "Menu1";
}

void Portal::onDisable() {
    TimeRecup = 0;
    // A portal switched off while it carries a fighter lets it go rather than keep it limp.
    if (carry_.carrying()) letGo();
}

Portal* Portal::linked() const { return AutrePortal ? AutrePortal->getComponent<Portal>() : nullptr; }

void Portal::physicsStep() {
    if (inMenu_) return;
    bool partnerThere = AutrePortal && AutrePortal->activeInHierarchy();
    if (PortalFermer && PortalFermer->activeSelf() == partnerThere) PortalFermer->setActive(!partnerThere);
    if (TimeRecup > 0) TimeRecup -= 1;
    time += 1;
    // Expiry waits for a carry to finish: a portal whose life ends mid-carry stays on until
    // TimeUndoRotation is back to 0.
    if (time >= timeToDesactive && TimeUndoRotation == 0) {
        time = 0;
        gameObject().setActive(false);
        return;
    }
    if (TimeUndoRotation > 0) {
        TimeUndoRotation -= 1;
        // Set to 10, the countdown reaches 1 on the ninth step and the fighter is released there;
        // the step after brings it to 0.
        if (TimeUndoRotation == 1) letGo();
    }
}

void Portal::triggerEnter(Collider& other) {
    if (TimeRecup != 0 || TimeUndoRotation != 0 || !AutrePortal || !AutrePortal->activeInHierarchy()) return;
    DistanceToTeleport = AutrePortal->transform().position() - transform().position();
    // Asked before the layer test, so a teleportable object on layer 8 or 11 still passes alone.
    if (isTeleportable(other.gameObject())) {
        passObject(other);
    } else if (isFighterPart(other.gameObject())) {
        carryFighter(other);
    }
}

void Portal::passObject(Collider& other) {
    RigidBody* body = other.attachedBody();
    if (!body) return;
    ContraitePortail = BodyConstraints::of(*body);
    // An object frozen in place stays where it is, as it would for a move.
    if (!(ContraitePortail.x && ContraitePortail.y && ContraitePortail.rotation)) {
        Vec3 at = body->transform().position();
        // The offset from the entrance is dropped: with portals at (2,1) and (10,4) the distance
        // is (8,3) and the body lands on (10,4), its own depth kept.
        body->transform().setPosition(Vec3{transform().position().xy() + DistanceToTeleport.xy(), at.z});
    }
    if (Portal* partner = linked()) partner->TimeRecup = kObjectRecovery;
}

void Portal::carryFighter(Collider& part) {
    GameObject* fighter = part.gameObject().parentObject();
    if (!fighter) return;
    TimeRecup = kFighterRecovery;
    if (Portal* partner = linked()) partner->TimeRecup = kFighterRecovery;
    ParentStick = fighter;
    carry_.switchOffColliders(*fighter);
    carry_.gather(*fighter, AutrePortal->transform().position().xy(), isTeleportable, true);
    if (source && PowerAbility1) source->playOneShot(*PowerAbility1);
    TimeUndoRotation = kCarrySteps;
}

// Once the end message shows, the bodies are left frozen in place; without a GameManager they get
// their own constraints back.
void Portal::letGo() {
    GameManager* state = gManag.get();
    carry_.release(state && endgame::endMessageShown(*state));
    ParentStick = nullptr;
}

}  // namespace ka
