/*
 * Brings the menu scene in line with the GameManager's values, finding its objects by name or
 * component type on each run. run() sets the hand, option, arena and outline objects first, then
 * the red side if its panel is showing, and the blue side last; showSide does the weapon and
 * accessory work for both. Data flows from state to scene, except that the figures and weapon
 * labels found on the way are stored back in the state.
 */
#include "state/MenuRefresh.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "state/ArmeBleu.h"
#include "state/ArmeRouge.h"
#include "state/GameManager.h"
#include "state/MenuClick.h"
#include "state/MenuType.h"
#include "state/map.h"
#include "text/ResourceManager.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/accessories/SkinBleu.h"
#include "weapons/accessories/SkinRouge.h"

namespace ka {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// Every object of that name, inactive ones included.
void showAllNamed(Scene& scene, std::string_view name, bool shown) {
    for (const auto& owned : scene.objects()) {
        if (owned->name == name) owned->setActive(shown);
    }
}

TextLabel* labelNamed(Scene& scene, std::string_view name) {
    GameObject* o = scene.find(name);
    return o ? o->getComponent<TextLabel>() : nullptr;
}

bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

void paintFigure(Ref<GameObject>& figure, Scene& scene, std::string_view name, Color color) {
    // The state's reference is replaced even when the search finds nothing, so it becomes null
    // instead of keeping an earlier figure.
    figure = scene.find(name);
    if (!figure) return;
    if (auto* look = figure->getComponent<SpriteRenderer>(); look && !sameColor(look->color, color)) look->color = color;
}

// Enables the sprite whose num matches and disables the others, so a num that matches none hides
// them all. A null tint leaves the colours as they are.
template <class Preview>
void drawOnly(Scene& scene, int num, const Color* tint) {
    for (Preview* preview : scene.findAll<Preview>()) {
        auto* sprite = preview->gameObject().template getComponent<SpriteRenderer>();
        if (!sprite) continue;
        sprite->setEnabled(preview->num == num);
        if (tint && preview->num == num) sprite->color = *tint;
    }
}

// The text of a key, or the fallback when the tables do not have it.
std::string localised(std::string_view key, const std::string& fallback, const std::vector<std::string>& args = {}) {
    return ResourceManager::ContainsString(key) ? ResourceManager::GetString(key, args) : fallback;
}

}  // namespace

std::string MenuRefresh::weaponName(int index) {
    const WeaponEntry* entry = WeaponCatalogue::find(index);
    std::string name = entry ? std::string(entry->displayName) : std::string();
    // Index 7 looks up "weapon_7" and falls back to the catalogue's display name. An index in
    // neither gives an empty string.
    return localised("weapon_" + std::to_string(index), name);
}

void MenuRefresh::run(GameManager& state) {
    Scene& scene = state.scene();
    showHandAndOptions(state);
    showOutline(state, "Outline Bleu", state.Outline1, sameColor(state.skinColor, kBlack));
    showOutline(state, "Outline Rouge", state.Outline2, sameColor(state.skinColor2, kBlack));
    paintFigure(state.Skin1, scene, "Stick Bleu", state.skinColor);
    if (TextLabel* caption = labelNamed(scene, "Text Player1")) {
        caption->text = state.computerPlays(false) ? localised("menu_computer", "Computer") : localised("menu_player1", "Player 1");
    }

    GameObject* rightPanel = nullptr;
    for (MenuType* panel : scene.findAll<MenuType>(true)) {
        if (panel->gameObject().name == "Player Droite") {
            rightPanel = &panel->gameObject();
            break;
        }
    }
    GameObject* named = scene.find("Player Droite");
    // The panel must be found and active both through its MenuType and by plain name; if either
    // check fails, the whole red side is left as it was.
    if (rightPanel && rightPanel->activeInHierarchy() && named && named->activeInHierarchy()) {
        showPlayer2Caption(state);
        if (GameObject* level = scene.findIncludingInactive("AiLevel")) {
            bool computer = state.computerPlays(true);
            // Collider and sprite are switched separately from the object, so with a human on the
            // right the level button is neither drawn nor pressable.
            if (auto* c = level->getComponent<Collider>()) c->setEnabled(computer);
            if (auto* s = level->getComponent<SpriteRenderer>()) s->setEnabled(computer);
        }
        paintFigure(state.Skin2, scene, "Stick Jaune", state.skinColor2);
        showSide(state, true);
    }
    showSide(state, false);
}

void MenuRefresh::showHandAndOptions(GameManager& state) {
    Scene& scene = state.scene();
    bool onePlayer = state.OnePlayer;
    // With two players both hand labels are hidden, whatever LeftUser says.
    showAllNamed(scene, "Lefty", onePlayer && state.LeftUser);
    showAllNamed(scene, "Righty", onePlayer && !state.LeftUser);

    for (map* picture : scene.findAll<map>(true)) {
        // Survival shows only pictures numbered -1. Otherwise the state's index decides: map 3
        // shows MapNum 3 and hides the rest.
        picture->gameObject().setActive(state.Survival ? picture->MapNum == -1 : picture->MapNum == state.map);
    }

    showAllNamed(scene, "Vie On", state.HealthBar);
    showAllNamed(scene, "Vie Off", !state.HealthBar);
    bool bothRandom = state.weaponB == WeaponCatalogue::kRandom && state.weaponR == WeaponCatalogue::kRandom;
    // The same-weapon option matters only when both sides are on random outside survival. In other
    // cases its On and Off objects are both hidden.
    bool sameOption = bothRandom && !state.Survival;
    showAllNamed(scene, "randomSame On", sameOption && state.RandomSameWeapon);
    showAllNamed(scene, "randomSame Off", sameOption && !state.RandomSameWeapon);
}

void MenuRefresh::showOutline(GameManager& state, std::string_view name, bool on, bool blackSkin) {
    for (SpriteRenderer* sprite : state.scene().findAll<SpriteRenderer>(true)) {
        if (sprite->gameObject().name != name) continue;
        sprite->setEnabled(on);
        // A black skin gets a white outline and other skins a black one, so that the outline stays
        // visible against the figure.
        if (on) sprite->color = blackSkin ? kWhite : kBlack;
    }
}

void MenuRefresh::showPlayer2Caption(GameManager& state) {
    TextLabel* caption = labelNamed(state.scene(), "Text Player2");
    if (!caption) return;
    // Survival takes the second-player text even if the computer plays the right side. player2Te
    // is the fallback for both captions.
    bool computer = state.computerPlays(true) && !state.Survival;
    caption->text = computer ? localised("menu_ai_level", state.player2Te, {std::to_string(state.AiLevel)})
                             : localised("menu_player2", state.player2Te);
}

void MenuRefresh::showSide(GameManager& state, bool red) {
    Scene& scene = state.scene();
    int weapon = red ? state.weaponR : state.weaponB;
    int accessory = red ? state.AccesorieR : state.AccesorieB;
    Color skinColor = red ? state.skinColor2 : state.skinColor;
    // A reference to the state's own member, so the assignment below updates the GameManager and
    // not a local copy.
    Ref<TextLabel>& label = red ? state.WeaponRedText : state.WeaponBlueText;

    label = labelNamed(scene, red ? "Text R weapon" : "Text B weapon");
    if (red) {
        drawOnly<ArmeRouge>(scene, weapon, nullptr);
    } else {
        drawOnly<ArmeBleu>(scene, weapon, nullptr);
    }
    if (label) {
        const WeaponEntry* entry = WeaponCatalogue::find(weapon);
        label->text = weaponName(weapon);
        // A weapon missing from the catalogue gets the default size: 29 points * 0.032 = 0.928
        // world units.
        label->fontSize = labelSizeOf(entry ? entry->labelSize : kDefaultLabelSize);
        label->color = kWhite;
    }
    // Accessory 1 alone takes on the side's skin colour; the others keep the colour they have.
    const Color* tint = accessory == 1 ? &skinColor : nullptr;
    if (red) {
        drawOnly<SkinRouge>(scene, accessory, tint);
    } else {
        drawOnly<SkinBleu>(scene, accessory, tint);
    }
    // The lock of the chosen accessory, as the accessory arrows show it.
    if (MenuClick* click = MenuClick::instance.get()) {
        // A stored 1 means locked. A key that was never written reads as 0, so accessories outside
        // the first-run list start unlocked.
        bool locked = state.engine().settings().getInt(FaceAccessory::lockKey(accessory), 0) == 1;
        for (Ref<GameObject>* piece : {red ? &click->_lockRight : &click->_lockLeft,
                                       red ? &click->_btLockRight : &click->_btLockLeft}) {
            if (*piece) (*piece)->setActive(locked);
        }
    }
}

}  // namespace ka
