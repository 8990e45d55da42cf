/*
 * Runs GameBegin's start-up in a small fight or menu scene and checks what it leaves behind: the
 * arena built, sky and sun, walls, score display, layers, joysticks, outlines and frozen fighters.
 * The arena templates are recorders that note their slot in `built`, so the choice can be checked
 * without real arenas. A test sets the fixture's scene options, calls load(), sets the
 * GameManager's fields and then calls startUp(). That order matters: the builder copies the
 * options during the load, and the state's fields are read in the step that startUp() runs.
 */
#include "state/GameBegin.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>
#include "Harness.h"
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "content/GameManagerPrefab.h"
#include "content/JoystickPrefab.h"
#include "fighter/Articulation.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/ReportSections.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/services/SilentServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "state/GameManager.h"
#include "state/endgame.h"

namespace ka {
namespace {

// Collider masks hold layer n at bit n, so bit(8) is 256.
constexpr std::uint32_t bit(int layer) { return 1u << layer; }

// A fight scene reduced to what the start-up touches. Every arena template records its slot
// (0 = the survival arena) instead of building an arena.
class GameBeginTest : public ::testing::Test {
protected:
    GameBeginTest() {
        h.engine().setServices(std::make_unique<SilentServices>());
        // The builders capture the fixture and run at each load, so withFighters, count and
        // sceneMapSelection must be set before load() to have an effect.
        h.registry().add("Menu1", 1, [this](Scene& s) { buildScene(s); });
        h.registry().add("GamePlay", 2, [this](Scene& s) { buildScene(s); });
    }

    // Loads the scene; the start-up runs in the first step, after the state is set.
    GameManager& load(const char* sceneName = "GamePlay") {
        EXPECT_TRUE(h.engine().loadSceneNow(sceneName));
        built.clear();
        // Taken from the shared instance and not from the builder, because the state of the first
        // load stays in use over later ones. Fields a test sets therefore carry into its next
        // load; only LeftUser is put back here.
        state = GameManager::instance.get();
        state->LeftUser = false;
        return *state;
    }
    GameBegin& startUp() {
        // Emptied just before the step, so that log counts in the tests cover the start-up alone
        // and not the load.
        Log::clear();
        h.steps(1);
        return *begin;
    }

    void buildScene(Scene& s) {
        s.engine().physics().setLayers(gameLayerMatrix());
        GameManagerPrefab::build(s);
        GameObject& o = s.createObject("GameBegin");
        begin = &o.addComponent<GameBegin>();
        begin->count = count;
        begin->MapSelection = sceneMapSelection;
        // The survival arena has its own field; the numbered templates below fill slots 1 to
        // kTemplateSlots.
        begin->SurvivalMap = recorder(ArenaTable::kSurvivalSlot);
        for (int slot = 1; slot <= ArenaTable::kTemplateSlots; ++slot) {
            begin->templateFor(slot) = recorder(slot);
        }
        GameObject& sky = s.createObject("SwordCharge");
        begin->SwordCharge = &sky.addComponent<Line>();
        // The scenery, bars and scores start hidden, so finding one shown proves that the start-up
        // switched it on.
        begin->NuageSystem = &hidden(s, "NuageSystem");
        begin->Soleil = &hidden(s, "Soleil");
        begin->BarreGauche = &hidden(s, "BarreGauche");
        begin->BarreDroite = &hidden(s, "BarreDroite");
        GameObject& left = hidden(s, "ScoreGauche");
        // The two scores use different text components, TextLabel on the left and UiText on the
        // right, so the start-up has to write to both kinds.
        left.addComponent<TextLabel>();
        begin->ScoreGauche = &left;
        GameObject& right = hidden(s, "ScoreDroite");
        right.addComponent<UiText>();
        begin->ScoreDroite = &right;
        for (const char* name : {"Mur gauche", "Mur droit", "Plafond"}) {
            begin->LimiteDeLaMap.push_back(&s.createObject(name));
        }
        if (withFighters) addFightersAndSticks(s);
    }

    // Adds the parts that only some tests need. The pointers kept in blue, red and sticks are
    // replaced at each load, so a test must read them again after loading.
    void addFightersAndSticks(Scene& s) {
        s.createObject("SoundEffect").addComponent<AudioSource>();
        blue = buildFighter(s, FighterSide::blue(), {-3, 0});
        red = buildFighter(s, FighterSide::redSide(), {3, 0});
        begin->Player1 = blue.root;
        begin->Player2 = red.root;
        begin->rbjoueur1 = blue.upperTorso;
        begin->rbjoueur2 = red.upperTorso;
        GameObject& overlay = s.createObject("Canvas");
        sticks = JoystickPrefab::build(s, overlay.addComponent<Canvas>(), JoystickHumans::One);
        begin->JoystickToErase = sticks.leftSet;
        begin->JoystickDroiteToErase = sticks.rightSet;
        begin->Joystick1Base = sticks.rightMovementBase;
        begin->JoystickMoove = sticks.rightMovementKnob;
    }

    // Gives a template that notes its slot when it is run. It still creates an object, because a
    // template has to return a reference to what it built.
    Template recorder(int slot) {
        return [this, slot](Scene& s, const Pose&) -> GameObject& {
            built.push_back(slot);
            return s.createObject("Arena " + std::to_string(slot));
        };
    }
    static GameObject& hidden(Scene& s, const char* name) {
        GameObject& o = s.createObject(name);
        o.setActive(false);
        return o;
    }
    // An unset reference counts as not shown, and so does an object whose parent is hidden.
    bool shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
    std::vector<Articulation*> outlines(GameObject* root) const { return root->getComponentsInChildren<Articulation>(); }

    test::Harness h;
    bool withFighters = false;
    int count = 0;
    int sceneMapSelection = 0;
    // These two are borrowed: the scene's object is replaced by each load, while the state is
    // looked up again there.
    GameBegin* begin = nullptr;
    GameManager* state = nullptr;
    FighterParts blue, red;
    JoystickSets sticks;
    std::vector<int> built;
};

TEST_F(GameBeginTest, RandomArenaDrawsThroughTheEngineAndSkipsWhatItsModeForbids) {
    for (bool healthBar : {false, true}) {
        std::set<int> seen;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            GameManager& game = load();
            game.map = ArenaTable::kRandom;
            game.HealthBar = healthBar;
            // Reseeded after the load, so the first draw the start-up takes is the first of this
            // seed and the replay below can follow it.
            h.engine().random().reseed(seed);
            startUp();

            Random replay(seed);
            int expected = 0, draws = 0;
            // Repeats the draw by the rule the game must keep: the range ends at 30 with health
            // bars and at 31 without, both ends included; 21 is always drawn again, and 22 only
            // without health bars. A draw too many or too few would part the two sequences.
            do {
                expected = replay.range(0, healthBar ? 30 : 31);
                ++draws;
            } while (expected == 21 || (!healthBar && expected == 22));

            ASSERT_EQ(begin->RandomMap, expected) << "seed " << seed;
            // Without health bars each draw logs a line, the rejected ones included, so the count
            // shows that the redraws took place.
            EXPECT_EQ(Log::countOf("Random Sans HP"), healthBar ? 0u : static_cast<size_t>(draws));
            ASSERT_EQ(built.size(), 1u);
            EXPECT_EQ(built[0], ArenaTable::find(expected)->templateSlot);
            seen.insert(begin->RandomMap);
        }
        EXPECT_FALSE(seen.contains(21));
        EXPECT_EQ(seen.contains(22), healthBar) << "the menu backdrop needs health bars";
        EXPECT_EQ(seen.contains(31), !healthBar);
        // Both modes leave 30 arenas: 0 to 30 is 31 values less 21, and 0 to 31 is 32 values less
        // 21 and 22.
        EXPECT_EQ(seen.size(), 30u) << "every other arena comes up";
    }
}

// A stored, given or menu index outside the table still gets an arena: drawn as "random" is, the
// index logged once (the state keeps "random" from then on).
TEST_F(GameBeginTest, AnArenaIndexOutsideTheTableIsLoggedOnceAndDrawnAtRandom) {
    // Covers the first index past the table, negatives on either side of -1, and both ends of int.
    for (int map : {32, 40, -1, -2, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(map);
        GameManager& game = load();
        game.map = map;
        // With health bars the draw logs nothing of its own, which lets the second bout below
        // expect an entirely empty log.
        game.HealthBar = true;
        startUp();
        EXPECT_EQ(Log::countOf("map " + std::to_string(map) + " is outside 0..31; taken as random"), 1u);
        EXPECT_EQ(game.map, ArenaTable::kRandom);
        ASSERT_EQ(built.size(), 1u);
        ASSERT_NE(ArenaTable::find(begin->RandomMap), nullptr) << begin->RandomMap;
        EXPECT_EQ(built[0], ArenaTable::find(begin->RandomMap)->templateSlot);

        // The map is not set again: the state still holds kRandom from the first bout, so there is
        // no bad index left to report.
        load();
        startUp();
        EXPECT_EQ(Log::count(), 0u) << "the next bout has nothing to say";
        EXPECT_EQ(built.size(), 1u);
    }
}

TEST_F(GameBeginTest, ChosenArenaBuildsItsTemplateWithItsSkyAndScenery) {
    struct Case {
        int map;
        // The template slot is not the map index: map 0 builds slot 1, map 5 slot 16, and maps 30
        // and 31 build slots 31 and 30.
        int slot;
        Color gradientStart;
        bool sun;
        bool clouds;
        bool sunMoved = false;
    };
    const Color dayBlue{60 / 255.0f, 60 / 255.0f, 250 / 255.0f};
    const Case cases[] = {
        {0, 1, {41 / 255.0f, 34 / 255.0f, 34 / 255.0f}, false, false},
        {1, 2, dayBlue, true, true},
        {5, 16, {0.7f, 0.7f, 0.7f}, false, false},
        {13, 17, {0.8f, 0.1f, 0.3f}, false, false},
        {15, 6, {0, 0, 0.3f}, true, true, true},
        {16, 14, {0, 0.4f, 0}, false, false},
        {22, 22, dayBlue, false, false},
        {27, 27, dayBlue, false, true},
        {30, 31, {41 / 255.0f, 34 / 255.0f, 34 / 255.0f}, false, false},
        {31, 30, dayBlue, false, false},
    };
    for (const Case& c : cases) {
        load().map = c.map;
        startUp();
        EXPECT_EQ(built, std::vector<int>{c.slot}) << "map " << c.map;
        EXPECT_EQ(begin->RandomMap, c.map);
        EXPECT_EQ(begin->SwordCharge->startColor, c.gradientStart) << "map " << c.map;
        EXPECT_EQ(shown(begin->Soleil), c.sun) << "map " << c.map;
        EXPECT_EQ(shown(begin->NuageSystem), c.clouds) << "map " << c.map;
        // The sun is created at the origin, so any other position means the start-up moved it. Of
        // these cases only map 15 does.
        EXPECT_EQ(begin->Soleil->transform().position().xy() != Vec2{}, c.sunMoved) << "map " << c.map;
    }
}

TEST_F(GameBeginTest, MovedSunTakesTheTwoDrawsAfterTheArenaDraw) {
    GameManager& game = load();
    // A chosen arena takes no draw of its own, so with seed 7 the sun's x is the very first draw
    // and y the second.
    game.map = 2;
    h.engine().random().reseed(7);
    startUp();
    Random replay(7);
    float x = replay.range(-5.0f, 5.0f);
    float y = replay.range(-5.0f, 5.0f);
    EXPECT_TRUE(shown(begin->Soleil));
    EXPECT_EQ(begin->Soleil->transform().position().xy(), (Vec2{x, y}));
}

TEST_F(GameBeginTest, ArenasWithoutWallsHideThemAndTheRaisedWallRisesAlongItsOwnAxis) {
    load().map = 16;
    // Turned a quarter: its own up is the world's left.
    GameObject& ceiling = *begin->LimiteDeLaMap[2];
    ceiling.transform().setRotation(90);
    startUp();
    // Map 16 raises the ceiling by 5 along its own up. Turned by 90 degrees, that is (-5, 0) in
    // the world; a move along the world's up would have given (0, 5).
    EXPECT_NEAR(ceiling.transform().position().x, -5, 1e-4f);
    EXPECT_NEAR(ceiling.transform().position().y, 0, 1e-4f);
    for (auto& wall : begin->LimiteDeLaMap) EXPECT_TRUE(shown(wall));

    load().map = 28;
    startUp();
    EXPECT_EQ(built, std::vector<int>{28});
    Transform& sky = begin->SwordCharge->transform();
    // Map 28 also stretches and shifts the sky line, besides hiding the walls.
    EXPECT_EQ(sky.localScale(), (Vec3{50, 548, 1}));
    EXPECT_NEAR(sky.position().y, 116, 1e-3f);
    EXPECT_NEAR(sky.position().z, 27.9f, 1e-3f);
    for (auto& wall : begin->LimiteDeLaMap) EXPECT_FALSE(shown(wall));

    load().map = 29;
    startUp();
    for (auto& wall : begin->LimiteDeLaMap) EXPECT_FALSE(shown(wall));
}

TEST_F(GameBeginTest, MenuSceneAlwaysShowsTheBackdrop) {
    // The state's map is overruled in the menu, whether it is an ordinary arena, the 21 that
    // random draws skip, or the last index.
    for (int map : {5, 21, 31}) {
        GameManager& game = load("Menu1");
        game.map = map;
        startUp();
        EXPECT_EQ(begin->RandomMap, 22);
        EXPECT_EQ(built, std::vector<int>{22}) << "map " << map;
    }
}

TEST_F(GameBeginTest, DuelShowsTheCountersAndTheBarsOnlyWithHealthBars) {
    for (bool healthBar : {false, true}) {
        GameManager& game = load();
        game.map = 3;
        game.HealthBar = healthBar;
        game.GaucheVictory = 3;
        game.DroiteVictory = 12;
        // Opened first, so that finding it closed is the start-up's doing.
        game._moregame->setActive(true);
        startUp();
        EXPECT_FALSE(shown(game._moregame)) << "the more-games popup closes";
        EXPECT_EQ(shown(begin->BarreGauche), healthBar);
        EXPECT_EQ(shown(begin->BarreDroite), healthBar);
        ASSERT_TRUE(shown(begin->ScoreGauche));
        ASSERT_TRUE(shown(begin->ScoreDroite));
        EXPECT_EQ(begin->ScoreGauche->getComponent<TextLabel>()->text, "3");
        EXPECT_EQ(begin->ScoreDroite->getComponent<UiText>()->text, "12");
    }
}

TEST_F(GameBeginTest, OnePlayerSurvivalBuildsTheSurvivalArenaWithoutTheRedFighterOrTheDuelHud) {
    withFighters = true;
    // Copied into GameBegin's MapSelection by the builder, so it has to be set before load().
    sceneMapSelection = 4;
    GameManager& game = load();
    game.Survival = true;
    game.OnePlayer = true;
    game.HealthBar = true;
    // A map is chosen and health bars are on, yet survival overrules both: RandomMap ends at -1,
    // the survival slot is built and the bars stay hidden.
    game.map = 5;
    startUp();

    EXPECT_EQ(begin->minMap, -1);
    EXPECT_EQ(begin->RandomMap, -1);
    EXPECT_EQ(built, std::vector<int>{ArenaTable::kSurvivalSlot});
    EXPECT_FALSE(red.root->activeSelf());
    EXPECT_TRUE(blue.root->activeSelf());
    for (auto& wall : begin->LimiteDeLaMap) EXPECT_FALSE(shown(wall));
    for (auto* hud : {&begin->ScoreGauche, &begin->ScoreDroite, &begin->BarreGauche, &begin->BarreDroite}) {
        EXPECT_FALSE(shown(*hud)) << (*hud)->name;
    }
    Line& sky = *begin->SwordCharge;
    EXPECT_EQ(sky.startColor, (Color{85 / 255.0f, 85 / 255.0f, 85 / 255.0f}));
    EXPECT_EQ(sky.endColor, (Color{1, 1, 1, 1}));
    EXPECT_EQ(sky.transform().localScale(), (Vec3{5, 420, 1}));
}

TEST_F(GameBeginTest, TwoPlayerSurvivalPutsTheRedSideOnTheBlueLayers) {
    withFighters = true;
    sceneMapSelection = 4;
    GameManager& game = load();
    game.Survival = true;
    game.TwoPlayerSurvival = true;
    // A red force field that pushed the blue side, and parked red objects.
    GameObject& field = h.scene().createObject("Souffle rouge");
    field.setLayer(layer::kRedWeapon);
    auto& push = field.addComponent<AreaEffector>();
    push.colliderMask = bit(8) | bit(18) | bit(10);
    GameObject& pull = h.scene().createObject("Aimant rouge");
    pull.setLayer(layer::kRedWeapon);
    auto& magnet = pull.addComponent<PointEffector>();
    magnet.colliderMask = bit(9);
    GameObject& parked = h.scene().createObject("Lame rouge");
    parked.setLayer(layer::kRedWeapon2);
    parked.setActive(false);
    startUp();

    EXPECT_EQ(begin->TwoPLayer.get(), red.root);
    EXPECT_TRUE(red.root->activeSelf());
    for (const auto& o : h.scene().objects()) {
        EXPECT_NE(o->layer(), layer::kRedBody) << o->name;
        EXPECT_NE(o->layer(), layer::kRedWeapon2) << o->name;
    }
    EXPECT_EQ(red.head->gameObject().layer(), layer::kBlueBody);
    EXPECT_EQ(parked.layer(), layer::kBlueWeapon2) << "inactive objects move too";
    EXPECT_EQ(field.layer(), layer::kBlueWeapon);
    // The mask is translated bit by bit: 8 becomes 11, 18 becomes 19, and 10, which is not a
    // blue-side layer here, stays. For the magnet, 9 becomes 12.
    EXPECT_EQ(push.colliderMask, bit(11) | bit(19) | bit(10));
    EXPECT_EQ(pull.layer(), layer::kBlueWeapon);
    EXPECT_EQ(magnet.colliderMask, bit(12));
    EXPECT_EQ(built, std::vector<int>{ArenaTable::kSurvivalSlot});
}

TEST_F(GameBeginTest, JoystickLayoutKeepsTheSetsTheHumansUse) {
    struct Case {
        bool onePlayer;
        bool leftUser;
        bool computerB;
        bool computerR;
        bool leftSetKept;
        bool rightSetKept;
        bool recoloured;
    };
    // With one human, leftUser picks the set that stays, and the right set is recoloured when it
    // is the one picked. With two humans both stay and leftUser has no say. There, computerB
    // removes the left set and computerR the right one; with one human, computerB leaves no set at
    // all, though the recolouring still happens.
    const Case cases[] = {
        {true, false, false, false, false, true, true},
        {true, true, false, false, true, false, false},
        {false, false, false, false, true, true, false},
        {false, true, false, false, true, true, false},
        // The computer's sticks go; with two computers there are none.
        {false, false, true, false, false, true, false},
        {false, false, false, true, true, false, false},
        {false, false, true, true, false, false, false},
        {true, false, true, false, false, false, true},
        {true, true, true, false, false, false, false},
    };
    withFighters = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onePlayer << c.leftUser << c.computerB << c.computerR);
        GameManager& game = load();
        game.OnePlayer = c.onePlayer;
        // Must come after load(), which sets LeftUser to false.
        game.LeftUser = c.leftUser;
        game.ComputerB = c.computerB;
        game.ComputerR = c.computerR;
        // Read before the start-up, as the colours to expect where nothing is recoloured.
        Color base = sticks.rightMovementBase->getComponent<UiImage>()->color;
        Color knob = sticks.rightMovementKnob->getComponent<UiImage>()->color;
        startUp();
        EXPECT_EQ(shown(sticks.leftSet), c.leftSetKept);
        EXPECT_EQ(shown(sticks.rightSet), c.rightSetKept);
        EXPECT_EQ(sticks.rightMovementBase->getComponent<UiImage>()->color, (c.recoloured ? Color{0, 0, 1, 1} : base));
        EXPECT_EQ(sticks.rightMovementKnob->getComponent<UiImage>()->color, (c.recoloured ? Color{0, 1, 1, 0.3f} : knob));
    }
}

TEST_F(GameBeginTest, OutlinesTurnWhiteOnBlackSkinsAndGoWhenSwitchedOff) {
    withFighters = true;
    GameManager& game = load();
    game.Outline1 = true;
    // Only the blue skin is black; the red one, at 0.5 in its red channel, must leave its outlines
    // dark.
    game.skinColor = {0, 0, 0, 1};
    game.Outline2 = true;
    game.skinColor2 = {0.5f, 0, 0, 1};
    // Tinted dark, so that whitening them shows.
    const Color dark{0.1f, 0.1f, 0.1f, 1};
    for (GameObject* root : {blue.root, red.root}) {
        ASSERT_FALSE(outlines(root).empty());
        for (Articulation* a : outlines(root)) a->gameObject().getComponent<SpriteRenderer>()->color = dark;
    }
    startUp();
    for (Articulation* a : outlines(blue.root)) {
        EXPECT_EQ(a->gameObject().getComponent<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
    }
    for (Articulation* a : outlines(red.root)) EXPECT_EQ(a->gameObject().getComponent<SpriteRenderer>()->color, dark);

    // The blue skin is still black from the first half, but Outline1 is now off, and that wins:
    // its outlines are gone. blue and red refer to the newly loaded fighters here.
    GameManager& again = load();
    again.Outline1 = false;
    again.Outline2 = true;
    again.skinColor2 = {0, 0, 0, 1};
    startUp();
    EXPECT_TRUE(outlines(blue.root).empty());
    EXPECT_FALSE(outlines(red.root).empty());
}

TEST_F(GameBeginTest, FightersStayFrozenForCountLessOneSteps) {
    withFighters = true;
    auto frozen = [](const RigidBody* b) { return b->freezeX() && b->freezeY() && b->freezeRotation(); };
    for (int n : {5, 3}) {
        count = n;
        load();
        startUp();
        // startUp() already ran one step, so this makes n - 2 in all, the last with the fighters
        // still frozen; the next step frees them. For count 5 they are frozen after 3 steps and
        // free after 4, for count 3 after 1 and 2.
        h.steps(n - 3);
        EXPECT_TRUE(frozen(blue.upperTorso) && frozen(red.upperTorso)) << "count " << n;
        h.steps(1);
        EXPECT_FALSE(blue.upperTorso->freezeX() || blue.upperTorso->freezeY() || blue.upperTorso->freezeRotation());
        EXPECT_FALSE(red.upperTorso->freezeX() || red.upperTorso->freezeRotation()) << "count " << n;
    }
    // Counts of 0 and 1 never release the fighters: they are still frozen after 21 steps.
    for (int n : {0, 1}) {
        count = n;
        load();
        startUp();
        h.steps(20);
        EXPECT_TRUE(frozen(blue.upperTorso) && frozen(red.upperTorso)) << "count " << n;
    }
}

TEST_F(GameBeginTest, RateAnswerGoesToTheFallOutZoneFoundAtStartUp) {
    load();
    GameObject& prompt = h.scene().createObject("_rate");
    auto& fallOut = h.scene().createObject("FallOut Bas").addComponent<endgame>();
    fallOut.RateButton = &prompt;
    // _endGame is not set until the start-up step, so this click has no zone to go to and must
    // pass without storing an answer.
    begin->OnClickRate(1);
    EXPECT_EQ(h.engine().settings().getInt("hasRated", 0), 0) << "no zone before start-up";
    startUp();
    EXPECT_EQ(begin->_endGame.get(), &fallOut);
    // An answer of 0 stores hasRated as 1 too and closes the prompt, so the setting does not tell
    // which answer was given.
    begin->OnClickRate(0);
    EXPECT_EQ(h.engine().settings().getInt("hasRated", 0), 1);
    EXPECT_FALSE(prompt.activeSelf());
}

TEST_F(GameBeginTest, ReportGivesTheArenaBuilt) {
    ReportSections sections;
    // Registered before any scene is loaded: the section looks up the arena when write() is
    // called, so it gives the 31 built later.
    GameBegin::registerReport(sections);
    ASSERT_EQ(sections.all().size(), 1u);
    EXPECT_EQ(sections.all()[0].name, "RandomMap");
    load().map = 31;
    startUp();
    EXPECT_EQ(sections.all()[0].write(h.engine()), 31);
}

}  // namespace
}  // namespace ka
