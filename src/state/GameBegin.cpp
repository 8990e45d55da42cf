/*
 * Turns the choices held by the game state into a ready scene. start() does the work in a fixed
 * order: sticks, survival sides, frozen fighters, arena number, score display, outlines and then
 * the arena itself, since the later steps read RandomMap and the earlier ones shape how it is
 * chosen. physicsStep() then counts down and releases the fighters. The game state is read
 * throughout and written only to hide its popup and to replace a map number that is out of the
 * table.
 */
#include "state/GameBegin.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include "content/GameLayers.h"
#include "fighter/Articulation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReportSections.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"
#include "state/SelectionCheck.h"
#include "state/endgame.h"

namespace ka {
namespace {

constexpr Color kLoneBlueBase{0, 0, 1, 1};
constexpr Color kLoneBlueKnob{0, 1, 1, 0.3f};
constexpr Color kBlackSkin{0, 0, 0, 1};
constexpr Color kWhiteOutline{1, 1, 1, 1};

// Index 0 holds Map1, so slot n is found at n - 1; the order of this list is what ties the table's
// slots to the templates.
constexpr std::array<Template GameBegin::*, ArenaTable::kTemplateSlots> kMapSlots{
    &GameBegin::Map1,  &GameBegin::Map2,  &GameBegin::Map3,  &GameBegin::Map4,  &GameBegin::Map5,
    &GameBegin::Map6,  &GameBegin::Map7,  &GameBegin::Map8,  &GameBegin::Map9,  &GameBegin::Map10,
    &GameBegin::Map11, &GameBegin::Map12, &GameBegin::Map13, &GameBegin::Map14, &GameBegin::Map15,
    &GameBegin::Map16, &GameBegin::Map17, &GameBegin::Map18, &GameBegin::Map19, &GameBegin::Map20,
    &GameBegin::Map21, &GameBegin::Map22, &GameBegin::Map23, &GameBegin::Map24, &GameBegin::Map25,
    &GameBegin::Map26, &GameBegin::Map27, &GameBegin::Map28, &GameBegin::Map29, &GameBegin::Map30,
    &GameBegin::Map31};

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void colourImage(const Ref<GameObject>& object, Color color) {
    if (!object) return;
    if (auto* image = object->getComponent<UiImage>()) image->color = color;
}

// The label may be drawn in the world or on the canvas, so both kinds of text are tried and the
// one that is there gets the number.
void showNumber(const Ref<GameObject>& label, int value) {
    if (!label) return;
    label->setActive(true);
    std::string text = std::to_string(value);
    if (auto* world = label->getComponent<TextLabel>()) world->text = text;
    if (auto* ui = label->getComponent<UiText>()) ui->text = text;
}

void setFrozen(const Ref<RigidBody>& body, bool frozen) {
    if (!body) return;
    body->setFreezeX(frozen);
    body->setFreezeY(frozen);
    body->setFreezeRotation(frozen);
}

// The red side's force fields are to push what the red side now is: its former layers.
void moveMaskOntoRedLayers(Effector* effector) {
    if (!effector) return;
    constexpr std::array<std::pair<int, int>, 3> kMoves{{
        {layer::kBlueBody, layer::kRedBody},
        {layer::kBlueWeapon, layer::kRedWeapon},
        {layer::kBlueWeapon2, layer::kRedWeapon2},
    }};
    for (auto [from, to] : kMoves) {
        // A mask without the blue bit is left as it is; otherwise the bit moves to the matching
        // red layer, so the field stops reaching the blue side and reaches the red one.
        if (effector->colliderMask & (1u << from)) {
            effector->colliderMask &= ~(1u << from);
            effector->colliderMask |= 1u << to;
        }
    }
}

}  // namespace

Template& GameBegin::templateFor(int slot) {
    // The survival slot lies outside the numbered list and has to be answered first. For other
    // slots at() throws when the number has no template: slot 0 becomes a huge index, not Map1.
    if (slot == ArenaTable::kSurvivalSlot) return SurvivalMap;
    return this->*kMapSlots.at(static_cast<size_t>(slot - 1));
}

void GameBegin::start() {
    startStep_ = engine().stepCount();
    GameObject* stateObject = scene().find("GameManager");
    SkinChoose = stateObject ? stateObject->getComponent<GameManager>() : nullptr;
    GameManager& state = *SkinChoose;
    // Ready before the first hit, so that noting one allocates nothing mid-fight.
    MatchReport::of(state);
    // The game state outlives scene loads, so a popup raised at the end of the last bout could
    // still be up.
    state.OffPopup();

    layOutJoysticks(state);
    // Behind the menu runs arena 22 as a duel, whatever mode the last fight was in.
    bool menuBackdrop = scene().name() == "Menu1";
    if (!menuBackdrop) prepareSurvival(state);
    // Both fighters hang still until physicsStep() has counted down.
    setFrozen(rbjoueur1, true);
    setFrozen(rbjoueur2, true);
    // A map number outside the table falls back to the random draw instead of reaching the table
    // lookup.
    if (!SelectionCheck::inTable(state.map, "map", 0, ArenaTable::kHighest)) state.map = ArenaTable::kRandom;
    if (menuBackdrop) RandomMap = ArenaTable::kMenuBackdrop;
    else chooseArena(state);
    showSurvivalSkyOrDuelHud(state);
    applyOutlines(state.Outline1, state.skinColor, Player1);
    applyOutlines(state.Outline2, state.skinColor2, Player2);

    // The survival arena was already built by showSurvivalSkyOrDuelHud(); building it here too
    // would instantiate its template twice.
    if (RandomMap != ArenaTable::kSurvival) {
        if (const ArenaTable::Entry* arena = ArenaTable::find(RandomMap)) buildArena(*arena);
    }
    _endGame = scene().findComponent<endgame>();
}

void GameBegin::layOutJoysticks(const GameManager& state) {
    hideComputerSticks(state);
    // With two players both sticks stay; a lone player keeps one, on the side that LeftUser picks.
    if (!state.OnePlayer) return;
    if (state.LeftUser) {
        setShown(JoystickDroiteToErase, false);
        return;
    }
    setShown(JoystickToErase, false);
    colourImage(Joystick1Base, kLoneBlueBase);
    colourImage(JoystickMoove, kLoneBlueKnob);
}

// Nobody holds the sticks of a fighter the computer plays.
void GameBegin::hideComputerSticks(const GameManager& state) {
    // A lone player with LeftUser off has only JoystickDroiteToErase left, so that is the stick to
    // hide when the computer takes blue as well. Red needs no such case: in one-player mode its
    // stick is already gone.
    if (state.ComputerB) setShown(state.OnePlayer && !state.LeftUser ? JoystickDroiteToErase : JoystickToErase, false);
    if (state.ComputerR && !state.OnePlayer) setShown(JoystickDroiteToErase, false);
}

void GameBegin::prepareSurvival(const GameManager& state) {
    if (!state.Survival) return;
    minMap = ArenaTable::kSurvival;
    if (state.TwoPlayerSurvival) {
        // The red fighter stays in survival for two players and is switched off for one.
        TwoPLayer = scene().find("Perso 2");
        moveRedSideOntoBlueLayers();
    } else if (GameObject* red = scene().find("Perso 2")) {
        red->setActive(false);
    }
}

// Two humans against the creatures: the red fighter joins the blue side so that the creatures,
// on the red layers, are everybody's opponents.
void GameBegin::moveRedSideOntoBlueLayers() {
    for (const auto& owned : scene().objects()) {
        GameObject& object = *owned;
        switch (object.layer()) {
            case layer::kRedBody:
                object.setLayer(layer::kBlueBody);
                break;
            case layer::kRedWeapon:
                // Only objects on the first weapon layer have their force fields redirected. Their
                // masks named the blue layers as opponents, which after this loop hold both
                // humans.
                moveMaskOntoRedLayers(object.getComponent<AreaEffector>());
                moveMaskOntoRedLayers(object.getComponent<PointEffector>());
                object.setLayer(layer::kBlueWeapon);
                break;
            case layer::kRedWeapon2:
                object.setLayer(layer::kBlueWeapon2);
                break;
            default:
                break;
        }
    }
}

void GameBegin::chooseArena(const GameManager& state) {
    // Survival does not take the menu's map: MapSelection keeps the value it already had on this
    // object.
    if (!state.Survival) MapSelection = state.map;
    Random& random = engine().random();
    if (MapSelection != ArenaTable::kRandom) {
        RandomMap = state.Survival ? ArenaTable::kSurvival : MapSelection;
    } else if (state.duelHealthBars()) {
        // Drawn again while the result is the number that itself means random, which names no
        // arena.
        do {
            RandomMap = random.range(minMap, ArenaTable::kHighestWithHealthBars);
        } while (RandomMap == ArenaTable::kRandom);
    } else {
        // The menu backdrop always runs with health bars.
        do {
            RandomMap = random.range(minMap, ArenaTable::kHighest);
            Log::info("Random Sans HP");
        } while (RandomMap == ArenaTable::kRandom || RandomMap == ArenaTable::kMenuBackdrop);
    }
}

void GameBegin::showSurvivalSkyOrDuelHud(const GameManager& state) {
    if (RandomMap == ArenaTable::kSurvival) {
        // Survival ends here, without the duel's health bars and scores.
        buildArena(*ArenaTable::find(ArenaTable::kSurvival));
        return;
    }
    if (state.duelHealthBars()) {
        setShown(BarreDroite, true);
        setShown(BarreGauche, true);
    }
    showNumber(ScoreGauche, state.GaucheVictory);
    showNumber(ScoreDroite, state.DroiteVictory);
}

void GameBegin::applyOutlines(bool outline, Color skin, const Ref<GameObject>& fighterRoot) {
    // With outlines off the marked objects are destroyed, whatever the skin. With outlines on,
    // only an exactly black skin needs work: its outline turns white. Any other skin keeps the
    // outline as the scene has it.
    if (!fighterRoot || (outline && skin != kBlackSkin)) return;
    for (Articulation* marker : fighterRoot->getComponentsInChildren<Articulation>()) {
        GameObject& outlineObject = marker->gameObject();
        if (!outline) {
            outlineObject.destroy();
        } else if (auto* sprite = outlineObject.getComponent<SpriteRenderer>()) {
            sprite->color = kWhiteOutline;
        }
    }
}

void GameBegin::buildArena(const ArenaTable::Entry& arena) {
    paintGradient(arena);
    using Sky = ArenaTable::Sky;
    if (arena.sky != Sky::Plain) setShown(NuageSystem, true);
    if (arena.sky == Sky::CloudsAndSun || arena.sky == Sky::CloudsAndMovedSun) setShown(Soleil, true);
    // The sun is shifted by up to 5 units each way from where it stands. The two draws come from
    // the engine's shared generator, x before y, so another draw here would shift the numbers that
    // later callers get.
    if (arena.sky == Sky::CloudsAndMovedSun && Soleil) {
        Random& random = engine().random();
        float x = random.range(-5.0f, 5.0f);
        float y = random.range(-5.0f, 5.0f);
        Soleil->transform().translate({x, y});
    }
    // A rise of 0 means the boundary stays put. The size test guards index 2, as a scene may list
    // fewer than three boundaries.
    if (arena.thirdBoundaryRise != 0 && LimiteDeLaMap.size() > 2 && LimiteDeLaMap[2]) {
        LimiteDeLaMap[2]->transform().translate({0, arena.thirdBoundaryRise});
    }
    if (arena.hideBoundaries) setBoundariesShown(false);
    scene().instantiate(templateFor(arena.templateSlot));
}

void GameBegin::paintGradient(const ArenaTable::Entry& arena) {
    Line* sky = SwordCharge.get();
    if (!sky) return;
    sky->startColor = arena.gradientStart;
    sky->endColor = arena.gradientEnd;
    // Scale and position are optional in the table; an arena that leaves one out keeps the value
    // the line has in the scene.
    if (arena.gradientScale) sky->transform().setLocalScale(*arena.gradientScale);
    if (arena.gradientPosition) sky->transform().setPosition(*arena.gradientPosition);
}

void GameBegin::setBoundariesShown(bool shown) {
    for (const Ref<GameObject>& boundary : LimiteDeLaMap) setShown(boundary, shown);
}

void GameBegin::physicsStep() {
    // A start value of 3 goes to 2, then to 1, which releases the fighters on the second step; the
    // third step makes it 0 and the countdown rests. The release happens on reaching 1 from above,
    // so count has to start at 2 or more.
    if (count > 0 && --count == 1) {
        setFrozen(rbjoueur1, false);
        setFrozen(rbjoueur2, false);
    }
}

void GameBegin::OnClickRate(int isYes) {
    if (_endGame) _endGame->checkTouch(isYes);
}

void GameBegin::registerReport(ReportSections& sections) {
    sections.add("RandomMap", [](Engine& engine) -> nlohmann::json {
        // Inactive objects are searched too. The section reads null when the scene has no start-up
        // object, as opposed to a number for an arena.
        std::vector<GameBegin*> starts = engine.scene().findAll<GameBegin>(true);
        if (starts.empty()) return nullptr;
        return starts.back()->RandomMap;
    });
}

}  // namespace ka
