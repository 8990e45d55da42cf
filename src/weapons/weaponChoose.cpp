/*
 * Prepares both sides' weapons and accessories when a fight scene starts. start() reads the stored
 * selection from GameManager, settles random picks into Choose1 (blue) and Choose2 (red), and
 * activates the matching objects. Whatever is still inactive or belongs to an unchosen weapon is
 * then destroyed, and the resolved indices go to the tally. The order matters: activation needs
 * the picks, and removal takes an inactive object as one nobody chose.
 */
#include "weapons/weaponChoose.h"

#include <array>
#include <utility>
#include "arena/Effacable.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "state/GameManager.h"
#include "state/SelectionCheck.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/WeaponTally.h"
#include "weapons/accessories/SkinBleu.h"
#include "weapons/accessories/SkinRouge.h"

namespace ka {
namespace {

using Pool = std::vector<Ref<GameObject>> weaponChoose::*;

// Ties a weapon index to its blue and red vectors through member pointers, so one loop can clear
// them for whichever weaponChoose it runs on.
struct SidePool {
    int weapon;
    Pool blue;
    Pool red;
};

constexpr std::array<SidePool, 6> kSidePools{{
    {7, &weaponChoose::FlecheBLeu, &weaponChoose::FlecheRouge},
    {15, &weaponChoose::BombBleu, &weaponChoose::BombRouge},
    {27, &weaponChoose::PiocheBleu, &weaponChoose::PiocheRouge},
    {16, &weaponChoose::PortalBleu, &weaponChoose::PortalRouge},
    {25, &weaponChoose::LightSaberBleu, &weaponChoose::LightSaberRouge},
    {30, &weaponChoose::EncreBleu, &weaponChoose::EncreRouge},
}};

template <class Accessory>
void showUnlocked(const std::vector<Ref<Accessory>>& accessories, int chosen, const Settings& settings) {
    // Zero means unlocked, and a missing setting also reads as zero, so an accessory without a
    // stored lock is shown.
    if (settings.getInt(FaceAccessory::lockKey(chosen), 0) != 0) return;
    for (const Ref<Accessory>& accessory : accessories) {
        if (accessory && accessory->num == chosen) accessory->gameObject().setActive(true);
    }
}

void activateNamed(Scene& scene, const std::vector<std::string_view>& names) {
    for (std::string_view name : names) {
        // The search must include inactive objects, since a weapon waiting to be chosen is one; a
        // name the scene lacks is skipped.
        if (GameObject* object = scene.findIncludingInactive(name)) object->setActive(true);
    }
}

void destroyAll(const std::vector<Ref<GameObject>>& pool) {
    for (const Ref<GameObject>& object : pool) {
        if (object) object->destroy();
    }
}

}  // namespace

void weaponChoose::start() {
    GameObject* stateObject = scene().find("GameManager");
    SkinChoose = stateObject ? stateObject->getComponent<GameManager>() : nullptr;
    // Without the game state there is no selection to act on, so the scene is left untouched.
    if (!SkinChoose) return;
    GameManager& state = *SkinChoose;
    // No row matches an index outside the catalogue: that side fights without a weapon.
    for (auto [field, index] : {std::pair{"weaponB", state.weaponB}, std::pair{"weaponR", state.weaponR}}) {
        // The result is ignored because the stored index is kept as it is; chosenIndex() maps such
        // a value to 0.
        SelectionCheck::inTable(index, field, 0, WeaponCatalogue::kCount - 1, "that side holds no weapon");
    }
    drawRandomWeapons(state);
    showAccessories(state);
    activateChosenWeapons(state);
    removeUnchosenWeapons();
    removeUnchosenPools(state);
    WeaponTally::of(SkinChoose.get())->beginBout(chosenIndex(state, false), chosenIndex(state, true));
}

void weaponChoose::drawRandomWeapons(const GameManager& state) {
    // Both picks are reset first, so a side with a fixed weapon carries no pick from its initial
    // value of 0, which would stand for a real weapon.
    Choose1 = WeaponCatalogue::kNoPick;
    Choose2 = WeaponCatalogue::kNoPick;
    Random& random = engine().random();
    if (state.weaponB == WeaponCatalogue::kRandom) {
        Choose1 = random.range(WeaponCatalogue::kFirstPick, WeaponCatalogue::kLastPick);
    }
    if (state.weaponR == WeaponCatalogue::kRandom) {
        Choose2 = random.range(WeaponCatalogue::kFirstPick, WeaponCatalogue::kLastPick);
        // Red's own draw has already been made and is overwritten here, so two random sides use
        // two draws whether or not they share a weapon. With picks 4 and 9, both sides end on 4.
        if (state.weaponB == WeaponCatalogue::kRandom && state.RandomSameWeapon) Choose2 = Choose1;
    }
}

void weaponChoose::showAccessories(GameManager& state) {
    // No accessory stands for "random": one is drawn in place of a value outside the table.
    for (auto [field, index] : {std::pair{"AccesorieB", &state.AccesorieB}, std::pair{"AccesorieR", &state.AccesorieR}}) {
        // Written back through the pointer into the game state, so the drawn accessory is the one
        // shown below and the one later readers of the state will see.
        if (!SelectionCheck::inTable(*index, field, 0, FaceAccessory::kHighest)) *index = engine().random().range(0, FaceAccessory::kHighest);
    }
    array.clear();
    array2.clear();
    for (SkinBleu* accessory : scene().findAll<SkinBleu>(true)) array.emplace_back(accessory);
    for (SkinRouge* accessory : scene().findAll<SkinRouge>(true)) array2.emplace_back(accessory);
    const Settings& settings = engine().settings();
    showUnlocked(array, state.AccesorieB, settings);
    showUnlocked(array2, state.AccesorieR, settings);
}

void weaponChoose::activateChosenWeapons(const GameManager& state) {
    for (const WeaponEntry& entry : WeaponCatalogue::entries()) {
        // The random entry stands for no weapon of its own; the drawn pick matches its real entry
        // in this same loop.
        if (entry.index == WeaponCatalogue::kRandom) continue;
        if (WeaponCatalogue::chosen(entry.index, state.weaponB, Choose1)) activateNamed(scene(), entry.blueObjects);
        if (WeaponCatalogue::chosen(entry.index, state.weaponR, Choose2)) activateNamed(scene(), entry.redObjects);
    }
}

void weaponChoose::removeUnchosenWeapons() {
    for (Effacable* marker : scene().findAll<Effacable>(true)) {
        // Must follow activateChosenWeapons(). A marked object under an inactive parent counts as
        // inactive too, and goes even if its own flag is on.
        if (!marker->gameObject().activeInHierarchy()) marker->gameObject().destroy();
    }
}

void weaponChoose::removeUnchosenPools(const GameManager& state) {
    for (const SidePool& pool : kSidePools) {
        // The sides are judged separately: if blue alone took weapon 7, FlecheBLeu stays and
        // FlecheRouge is destroyed.
        if (!WeaponCatalogue::chosen(pool.weapon, state.weaponB, Choose1)) destroyAll(this->*pool.blue);
        if (!WeaponCatalogue::chosen(pool.weapon, state.weaponR, Choose2)) destroyAll(this->*pool.red);
    }
    for (const OwnedObjects& owned : WeaponObjects) {
        const bool chosen = owned.red ? WeaponCatalogue::chosen(owned.weapon, state.weaponR, Choose2)
                                      : WeaponCatalogue::chosen(owned.weapon, state.weaponB, Choose1);
        if (!chosen) destroyAll(owned.objects);
    }
}

// Valid after drawRandomWeapons() has run. A fixed choice is returned as stored, while a random
// one is translated from its pick, which counts from 0: pick 4 is index 5.
int weaponChoose::chosenIndex(const GameManager& state, bool red) const {
    int stored = red ? state.weaponR : state.weaponB;
    if (stored < 0 || stored >= WeaponCatalogue::kCount) return 0;
    if (stored != WeaponCatalogue::kRandom) return stored;
    int pick = red ? Choose2 : Choose1;
    return pick == WeaponCatalogue::kNoPick ? 0 : WeaponCatalogue::indexForPick(pick);
}

}  // namespace ka
