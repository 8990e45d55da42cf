#pragma once
#include <cstdint>
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "state/ArenaTable.h"

namespace ka {

class GameManager;
class GameObject;
class Line;
class ReportSections;
class endgame;
class RigidBody;

// The start-up of every scene with an arena (the fight, and the menu's live backdrop): turns the
// game state's choices into the scene, builds the arena and lets the fighters go after count
// physics steps.
class GameBegin : public Behaviour {
public:
    Ref<GameManager> SkinChoose;
    // The scene's first fall-out zone, which answers the rate prompt.
    Ref<endgame> _endGame;
    Ref<RigidBody> rbjoueur1;
    Ref<RigidBody> rbjoueur2;
    int count = 0;
    int MapSelection = 0;
    int RandomMap = 0;
    int minMap = 0;
    Ref<Line> SwordCharge;

    Template SurvivalMap;
    Template Map1, Map2, Map3, Map4, Map5, Map6, Map7, Map8, Map9, Map10, Map11, Map12, Map13, Map14, Map15,
        Map16, Map17, Map18, Map19, Map20, Map21, Map22, Map23, Map24, Map25, Map26, Map27, Map28, Map29, Map30,
        Map31;

    Ref<GameObject> NuageSystem;
    Ref<GameObject> Soleil;
    Ref<GameObject> JoystickToErase;
    Ref<GameObject> JoystickDroiteToErase;
    // Carry a UiImage each.
    Ref<GameObject> Joystick1Base;
    Ref<GameObject> JoystickMoove;
    Ref<GameObject> BarreGauche;
    Ref<GameObject> BarreDroite;
    std::vector<Ref<GameObject>> LimiteDeLaMap;
    Ref<GameObject> TwoPLayer;
    Ref<GameObject> Player1;
    Ref<GameObject> Player2;
    // Carry a TextLabel or a UiText each.
    Ref<GameObject> ScoreGauche;
    Ref<GameObject> ScoreDroite;
    Ref<GameObject> _rate;

    void start() override;
    void physicsStep() override;

    // The rate prompt's buttons: 1 = yes, anything else = no.
    void OnClickRate(int isYes);

    // The template an arena table slot names (ArenaTable::kSurvivalSlot or n for Map<n>).
    Template& templateFor(int slot);

    // The physics step at which this start-up ran: where the scene's bout began.
    std::uint64_t startStep() const { return startStep_; }

    // Adds the "RandomMap" section: the arena the scene's last GameBegin built.
    static void registerReport(ReportSections& sections);

private:
    void layOutJoysticks(const GameManager& state);
    void hideComputerSticks(const GameManager& state);
    void prepareSurvival(const GameManager& state);
    void moveRedSideOntoBlueLayers();
    void chooseArena(const GameManager& state);
    void showSurvivalSkyOrDuelHud(const GameManager& state);
    void applyOutlines(bool outline, Color skin, const Ref<GameObject>& fighterRoot);
    void buildArena(const ArenaTable::Entry& arena);
    void setBoundariesShown(bool shown);
    void paintGradient(const ArenaTable::Entry& arena);

    std::uint64_t startStep_ = 0;
};

}  // namespace ka
