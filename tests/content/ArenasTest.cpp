#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include "app/InputScriptFeeder.h"
#include "app/StickFingers.h"
#include "content/FighterPrefab.h"
#include "content/GameScenes.h"
#include "content/arenas/ArenaBuilder.h"
#include "content/report/FighterProbe.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManager.h"
#include "state/MatchReport.h"
#include "Harness.h"

namespace ka {
namespace {

constexpr int kTenSeconds = 500;
// Inside the boundary walls and above every fall-out zone.
constexpr float kPlayfieldHalfWidth = 16;
constexpr float kLowestStandingTorso = -2;

struct ArenaCase {
    int index;
    const char* root;
};

// Every arena index the fight can build, with the arena it builds (-1 is survival).
constexpr ArenaCase kArenas[] = {
    {-1, "SurvivalMap"}, {0, "Map1"},   {1, "Map2"},   {2, "Map3"},   {3, "Map4"},   {4, "Map5"},   {5, "Map16"},
    {6, "Map7"},         {7, "Map8"},   {8, "Map9"},   {9, "Map10"},  {10, "Map11"}, {11, "Map12"}, {12, "Map13"},
    {13, "Map17"},       {14, "Map15"}, {15, "Map6"},  {16, "Map14"}, {17, "Map18"}, {18, "Map19"}, {19, "Map20"},
    {20, "Map21"},       {22, "Map22"}, {23, "Map23"}, {24, "Map24"}, {25, "Map25"}, {26, "Map26"}, {27, "Map27"},
    {28, "Map28"},       {29, "Map29"}, {30, "Map31"}, {31, "Map30"},
};

void PrintTo(const ArenaCase& c, std::ostream* out) { *out << c.root; }

FighterProbe& watch(Scene& scene, const FighterSide& side) {
    auto body = [&](const std::string& name) { return scene.find(name)->getComponent<RigidBody>(); };
    auto& probe = scene.find(side.root)->addComponent<FighterProbe>();
    probe.side = side.red ? "red" : "blue";
    probe.head = body(side.head);
    probe.upperTorso = body(side.upperTorso);
    probe.lowerTorso = body(side.lowerTorso);
    return probe;
}

void expectStoodInside(const FighterProbe& probe, const std::string& arena) {
    SCOPED_TRACE(arena + ", " + probe.side);
    EXPECT_GE(probe.uprightFraction(), 0.9f);
    Vec2 torso = probe.lowerTorso->position();
    EXPECT_LT(std::abs(torso.x), kPlayfieldHalfWidth);
    EXPECT_GT(torso.y, kLowestStandingTorso);
    EXPECT_GT(probe.head->position().y, torso.y);
}

TEST(ArenasTest, FightersLeftAloneStandOnEveryArena) {
    for (const ArenaCase& arena : kArenas) {
        test::Harness h;
        registerGameScenes(h.registry());
        ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager& state = *GameManager::instance;
        state.map = arena.index;
        state.Survival = arena.index == -1;
        Scene& s = h.scene();
        FighterProbe& blue = watch(s, FighterSide::blue());
        // In survival the red fighter leaves at start-up.
        FighterProbe* red = arena.index == -1 ? nullptr : &watch(s, FighterSide::redSide());
        h.steps(kTenSeconds);

        GameObject* built = s.find(arena.root);
        ASSERT_NE(built, nullptr) << arena.root;
        EXPECT_NE(built->findChild(ArenaBuilder::kHazardsAnchor), nullptr) << arena.root;
        EXPECT_EQ(s.findAllWithTag(ArenaBuilder::kFallOutTag).size(), 3u) << arena.root;
        expectStoodInside(blue, arena.root);
        if (red) expectStoodInside(*red, arena.root);
    }
}

// The fight on one arena with a finger on blue's movement stick, watching blue's feet.
class BlueOnTheStick {
public:
    explicit BlueOnTheStick(int map) {
        registerGameScenes(h.registry());
        h.engine().loadSceneNow("GamePlay");
        GameManager::instance->map = map;
        GameManager::instance->HealthBar = false;
        blue = &watch(h.scene(), FighterSide::blue());
        GameObject* root = h.scene().find(FighterSide::blue().root);
        blue->feet[0] = root->findChild("Pied")->getComponent<RigidBody>();
        blue->feet[1] = root->findChild("Pied 2")->getComponent<RigidBody>();
    }
    // One step with the stick held (x, 0), or with the finger lifted when x is 0.
    void step(float x) {
        if (GameObject* pad = StickFingers::findPad(h.scene(), InputScript::Stick::BlueMove); pad && x != 0) {
            h.engine().input().injectTouch(kFinger, down ? TouchAction::Move : TouchAction::Down,
                                           StickFingers::touchPoint(*pad, {x * 0.25f, 0}));
            down = true;
        } else if (down) {
            h.engine().input().injectTouch(kFinger, TouchAction::Up, {0, 0});
            down = false;
        }
        h.frame();
        bool nowGrounded = blue->footGrounded(0) || blue->footGrounded(1);
        if (grounded && !nowGrounded) leftFloor = static_cast<int>(h.engine().stepCount());
        grounded = nowGrounded;
    }
    const MatchReport::Bout* bout() const {
        // The record is made with the first bout's end.
        const auto* report = GameManager::instance->gameObject().getComponent<MatchReport>();
        return report && !report->bouts.empty() ? &report->bouts.front() : nullptr;
    }

    test::Harness h;
    FighterProbe* blue = nullptr;
    bool grounded = true;
    int leftFloor = -1;

private:
    static constexpr int kFinger = 5;
    bool down = false;
};

constexpr int kReleaseSteps = 30;

TEST(ArenaFalls, BlueWalkingIntoTheVolcanosPitIsScoredAsAFallSoonAfterItLeavesTheFloor) {
    BlueOnTheStick run(13);
    // Held toward red until the torso is over the gap, then let go, as tools/fallout_pit.input does.
    for (int i = 0; i < 400 && !run.bout(); ++i) run.step(i >= kReleaseSteps && i < 75 ? 1.0f : 0.0f);
    const MatchReport::Bout* bout = run.bout();
    ASSERT_NE(bout, nullptr);
    EXPECT_FALSE(bout->blueWon);
    EXPECT_EQ(bout->how, MatchReport::How::Fall);
    EXPECT_LE((static_cast<int>(bout->step) - run.leftFloor) * Engine::kStep, 2.5);
}

// Held away from red, blue walks to the arena's end: off the edge, or against a wall or a block,
// and never stays up in the air there.
class ArenaWalls : public testing::TestWithParam<ArenaCase> {};

TEST_P(ArenaWalls, BlueHeldAgainstTheArenasEndNeverHangsInTheAir) {
    BlueOnTheStick run(GetParam().index);
    int hover = 0, longest = 0;
    for (int i = 0; i < 450 && !run.bout(); ++i) {
        run.step(i >= kReleaseSteps ? -1.0f : 0.0f);
        bool still = std::abs(run.blue->lowerTorso->velocity().y) < 0.5f;
        hover = i >= kReleaseSteps && !run.grounded && still ? hover + 1 : 0;
        longest = std::max(longest, hover);
    }
    EXPECT_LT(longest * Engine::kStep, 0.5) << "seconds up in the air without falling";
}

// Every arena of a duel: survival has no red fighter to walk away from.
INSTANTIATE_TEST_SUITE_P(Arenas, ArenaWalls, testing::ValuesIn(std::begin(kArenas) + 1, std::end(kArenas)),
                         [](const auto& info) { return std::string(info.param.root); });

// What lies around a point of the screen: the median colour of four pixels that far away.
Color around(const OffscreenTarget& target, Vec2 at, float away) {
    std::vector<Color> seen;
    for (Vec2 d : {Vec2{away, 0}, Vec2{-away, 0}, Vec2{0, away}, Vec2{away, away}}) {
        seen.push_back(target.pixel(static_cast<int>(at.x + d.x), static_cast<int>(at.y + d.y)));
    }
    auto brightness = [](Color c) { return c.r + c.g + c.b; };
    std::sort(seen.begin(), seen.end(), [&](Color a, Color b) { return brightness(a) < brightness(b); });
    return seen[1];
}

float colourDistance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// At the start framing of every duel arena, what lies around each fighter's head and around its
// score differs plainly from that side's colour, so neither vanishes into the sky.
class ArenaSky : public testing::TestWithParam<ArenaCase> {};

TEST_P(ArenaSky, KeepsBothFightersAndTheirScoresReadable) {
    constexpr float kLeastDistance = 0.3f;
    test::Harness h;
    registerGameScenes(h.registry());
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    GameManager::instance->map = GetParam().index;
    h.steps(40);
    OffscreenTarget target(1280, 720);
    ASSERT_TRUE(target.ready());
    target.render(h.scene());
    Camera& camera = *Camera::main(h.scene());
    for (const FighterSide& side : {FighterSide::blue(), FighterSide::redSide()}) {
        SCOPED_TRACE(side.red ? "red" : "blue");
        Vec2 head = camera.worldToScreen(h.scene().find(side.head)->transform().position().xy());
        EXPECT_GT(colourDistance(around(target, head, 0.03f * 720), side.skin), kLeastDistance) << "around the head";
        GameObject* score = h.scene().find(side.red ? "ScoreDroite" : "ScoreGauche");
        ASSERT_NE(score, nullptr);
        RectTransform::Rect r = score->getComponent<RectTransform>()->canvasRect();
        EXPECT_GT(colourDistance(around(target, r.center(), r.height() * 0.6f), side.skin), kLeastDistance)
            << "around the score";
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaSky, testing::ValuesIn(std::begin(kArenas) + 1, std::end(kArenas)),
                         [](const auto& info) { return std::string(info.param.root); });

}  // namespace
}  // namespace ka
