/*
 * Turns an ordinary fighter into the survival creature and builds the blast shown by its bite. The
 * fighter comes from buildFighter; its walker is then switched to computer control, and each
 * skinad part is linked to the walker, torsos, feet, legs and health bars. A Template wraps the
 * same steps for spawning with fixed links.
 */
#include "content/RagdollCreature.h"

#include <memory>
#include <vector>
#include "arena/DestroyInTime.h"
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "fighter/Equilibre.h"
#include "fighter/Jambe.h"
#include "fighter/Pied.h"
#include "fighter/PlayerDirection.h"
#include "fighter/explsionActiveKnockBack.h"
#include "fighter/skinad.h"
#include "platform/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PointEffector.h"
#include "platform/render/SpriteRenderer.h"
#include "state/barre.h"

namespace ka {
namespace {

// --- the bite's knock-back: a short red flash that pushes the bitten fighter away ---
constexpr float kBlastRadius = 2.2f;
constexpr int kBlastSteps = 8;
constexpr Color kBlastRim{0.85f, 0.10f, 0.10f, 0.55f};
constexpr Color kBlastCore{1.0f, 0.45f, 0.35f, 0.35f};
constexpr int kBlastLayer = 5;

template <class T>
std::vector<T*> found(GameObject& root) {
    return root.getComponentsInChildren<T>(true);
}

}  // namespace

GameObject& RagdollCreature::build(Scene& scene, const Pose& pose, const Links& links) {
    FighterParts parts = buildFighter(scene, FighterSide::survivalCreature(), pose.position.xy());
    GameObject& root = *parts.root;
    root.tag = "creature";
    PlayerDirection& walk = *parts.playerDirection;
    walk.IsHuman = false;
    walk.AiMaster = true;
    walk.speed = kStartSpeed;
    walk.target = links.prey;
    walk.AiSuivrePlayer = 0;

    // Looked up once before the loop, so all the parts share the same pairs. The numbers 1 and 2
    // below follow the order of this search.
    std::vector<Equilibre*> torsos = found<Equilibre>(root);
    std::vector<Pied*> feet = found<Pied>(root);
    std::vector<Jambe*> legs = found<Jambe>(root);
    for (skinad* part : found<skinad>(root)) {
        part->AiPart = true;
        part->AIParent = &root;
        part->AIAllBody = &root;
        part->BoutAi = &walk.gameObject();
        part->FollowPlayer1 = &walk;
        // The fighter needs at least two torsos, feet and legs: at() throws on a shorter list,
        // where plain indexing would read past its end.
        part->corpsCode1 = torsos.at(0);
        part->corpsCode2 = torsos.at(1);
        part->PiedCode1 = feet.at(0);
        part->PiedCode2 = feet.at(1);
        part->JambeCode1 = legs.at(0);
        part->JambeCode2 = legs.at(1);
        part->JoueurVIe = links.blueBar;
        part->JoueurVIe2 = links.redBar;
        part->BonusScore = kBonusScore;
    }
    return root;
}

Template RagdollCreature::creature(Links links) {
    // The links are captured by value, so the template can outlive the caller's copy, and each
    // creature it makes gets the same ones.
    return [links](Scene& scene, const Pose& pose) -> GameObject& { return build(scene, pose, links); };
}

GameObject& RagdollCreature::biteBlast(Scene& scene) {
    GameObject& blast = scene.createObject("explosion (2)");
    Sprite flash;
    flash.circle(kBlastRadius, kBlastRim);
    // Added after the rim to lie over it, with a radius of 0.6 × 2.2 = 1.32.
    flash.circle(kBlastRadius * 0.6f, kBlastCore);
    auto& look = blast.addComponent<SpriteRenderer>();
    look.sprite = std::make_shared<const Sprite>(std::move(flash));
    look.sortingLayer = kBlastLayer;
    blast.addComponent<DestroyInTime>().timeToDesactive = kBlastSteps;

    GameObject& field = scene.createObject("RedKnockback2", &blast.transform());
    auto& area = field.addComponent<CircleCollider>();
    area.setTrigger(true);
    // The same radius as the flash, so the push reaches as far as the picture shows.
    area.setRadius(kBlastRadius);
    // The bite pushes the fighters away, not the creature that bit.
    field.addComponent<PointEffector>().colliderMask = 1u << layer::kBlueBody;
    field.addComponent<DestroyInTime>().timeToDesactive = kBlastSteps;
    // Inactive in its own right, so activating the blast alone does not start the push; the
    // component below holds the pointer needed to switch it on.
    field.setActive(false);
    blast.addComponent<explsionActiveKnockBack>().KnockBack = &field;
    blast.setActive(false);
    return blast;
}

}  // namespace ka
