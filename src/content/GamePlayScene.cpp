/*
 * Assembles the fight scene: game state, publisher objects and sound, then view, scenery and
 * fighters, then sticks, overlay and weapons. Each step uses what earlier ones return, and nearly
 * everything ends up in the fields of GameBegin, which is therefore filled late. No arena is built
 * here; GameBegin receives templates that build one on demand and attach the bout-ending component
 * to its fall-out zones. Questions about the mode go through fightState(), which can answer even
 * when no GameManager is alive.
 */
#include "content/GamePlayScene.h"

#include <memory>
#include <vector>
#include "arena/NuageDrift.h"
#include "content/DrawingScale.h"
#include "content/FightOverlay.h"
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "content/GameManagerPrefab.h"
#include "content/PublisherPrefab.h"
#include "content/JoystickPrefab.h"
#include "content/SceneBasics.h"
#include "content/SoundPrefab.h"
#include "content/SurvivalOverlay.h"
#include "content/arenas/ArenaBuilder.h"
#include "content/report/LineupProbe.h"
#include "content/arenas/ArenaCatalogue.h"
#include "content/arenas/SurvivalArena.h"
#include "content/weapons/WeaponArming.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RightJoystick.h"
#include "fighter/cameraDualJoystick.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/Line.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FullScreenPanel.h"
#include "platform/ui/UiButton.h"
#include "publisher/BannerControl.h"
#include "state/GameBegin.h"
#include "state/GameManager.h"
#include "state/GameManagerFields.h"
#include "state/TransisionScene.h"
#include "state/barre.h"
#include "state/endgame.h"
#include "text/ResourceManager.h"

namespace ka {
namespace {

// --- the view ---
constexpr Vec2 kCameraAt{0, 3};
// Used for the camera and again for the follower's tailleCamera, so that both start from the same
// view size.
constexpr float kCameraSize = 12;
constexpr Color kCameraBackground{0.10f, 0.10f, 0.13f};

// --- the fighters ---
constexpr Vec2 kBlueFeet{-5 * kDrawingScale, 0};
// Mirrors the blue start about x 0, so the fighters stand 10 drawing units apart on the same
// level.
constexpr Vec2 kRedFeet{5 * kDrawingScale, 0};
// The store page the rate prompt opens, followed by the game's package identifier.
constexpr const char* kRatePage = "market://details?id=";
// How long the rate prompt waits for an answer when nobody can give one (a headless run).
constexpr float kRatePromptSecondsAlone = 3;

// Alpha the opening fade loses per step.
constexpr float kFadeSpeed = 0.05f;

// Steps the fighters hang still while the arena settles.
constexpr int kFreezeSteps = 30;

// --- the sky gradient: a short, wide line in its own space; the arena table rescales it ---
constexpr Vec3 kSkyAt{0, 1, 30};
constexpr Vec3 kSkyScale{5, 100, 1};
// Half the line on each side of its origin, 0.4 in all, which the y scale of 100 turns into 40
// units.
constexpr float kSkyHalfLength = 0.2f;
constexpr float kSkyWidth = 16;
constexpr int kSkyLayer = -10;

// --- clouds and sun ---
constexpr int kSunLayer = -9;
// Sky, sun and clouds take layers -10, -9 and -8, which puts the clouds in front of the sun and
// the sun in front of the sky.
constexpr int kCloudLayer = -8;
constexpr Vec3 kSunAt{18, 14, 25};
constexpr float kSunRadius = 2.2f;
constexpr Color kSunCore{1.0f, 0.92f, 0.45f};
constexpr Color kSunGlow{1.0f, 0.95f, 0.70f, 0.35f};
constexpr int kSunRays = 12;
constexpr Color kCloud{1, 1, 1, 0.92f};
constexpr Color kCloudShade{0.86f, 0.90f, 0.97f, 0.92f};
// The drift limits given to every cloud. The starting places below, x -25 to 43, all lie inside
// them.
constexpr float kCloudMinX = -50;
constexpr float kCloudMaxX = 50;
struct CloudPlace {
    Vec2 at;
    float scale;
    float speed;
};
constexpr CloudPlace kClouds[] = {
    {{-25, 16}, 2.2f, 0.6f}, {{-7, 20}, 1.4f, 0.4f}, {{11, 15}, 1.8f, 0.5f},
    {{29, 19}, 2.5f, 0.7f}, {{43, 13.5f}, 1.3f, 0.45f},
};

// --- the playfield's boundaries: both sides and the ceiling, in that order ---
struct Boundary {
    const char* name;
    Vec2 centre;
    Vec2 size;
};
// Before scaling, the side walls are 1 wide at 18.5, so their inner faces stand at -18 and 18.
// They reach from y -12 to 28, and the ceiling's underside is at 19.5. The ceiling spans -19 to
// 19, right out to the walls' outer faces, which leaves no gap in the corners. Places and sizes
// share kDrawingScale, as the fighters' starting points do, so the proportions hold if it changes.
constexpr Boundary kBoundaries[] = {
    {"Mur Gauche", Vec2{-18.5f, 8} * kDrawingScale, Vec2{1, 40} * kDrawingScale},
    {"Mur Droit", Vec2{18.5f, 8} * kDrawingScale, Vec2{1, 40} * kDrawingScale},
    {"Plafond", Vec2{0, 20} * kDrawingScale, Vec2{38, 1} * kDrawingScale},
};
// A fighter pushed against a boundary slides down it.
constexpr float kBoundaryFriction = 0;

// The state the fight is built for: the living one, or the one the command line will set.
template <class Read>
bool fightState(Read read) {
    // Without a living state, a temporary GameManager is filled with the pending values, read and
    // dropped on return. The reader must therefore return a plain answer and keep no reference to
    // the state it was shown.
    if (GameManager* state = GameManager::instance.get()) return read(*state);
    GameManager preview;
    GameManagerFields::previewPending(preview);
    return read(preview);
}

bool onePlayerFight() {
    return fightState([](const GameManager& s) { return s.OnePlayer; });
}

// The menu's backdrop is a duel whatever the mode.
bool survivalFight(const Scene& scene) {
    return scene.name() != "Menu1" && fightState([](const GameManager& s) { return s.Survival; });
}

// Both flags must be set; TwoPlayerSurvival alone does not count. The menu scene is not excluded
// here, because the one caller asks only after survivalFight() has said yes.
bool twoPlayerSurvivalFight() {
    return fightState([](const GameManager& s) { return s.Survival && s.TwoPlayerSurvival; });
}

Line& buildSkyGradient(Scene& scene) {
    GameObject& o = scene.createObject("SwordCharge");
    o.transform().setPosition(kSkyAt);
    o.transform().setLocalScale(kSkyScale);
    Line& sky = o.addComponent<Line>();
    // The points are taken in the object's own space, so the position and scale set above apply to
    // them.
    sky.worldSpace = false;
    sky.points = {{0, -kSkyHalfLength}, {0, kSkyHalfLength}};
    sky.startWidth = sky.endWidth = kSkyWidth;
    sky.sortingLayer = kSkyLayer;
    return sky;
}

GameObject& buildSun(Scene& scene) {
    GameObject& sun = scene.createObject("Soleil");
    sun.transform().setPosition(kSunAt);
    Sprite look;
    // Painted from back to front: glow, rays, core. With a radius of 2.2 the glow reaches 3.52 and
    // each ray runs from 2.53 to 3.19, so the rays float between the core and the edge of the
    // glow. Twelve rays stand 30 degrees apart; ray 3, for example, points at 90 degrees.
    look.circle(kSunRadius * 1.6f, kSunGlow);
    for (int i = 0; i < kSunRays; ++i) {
        float angle = 360.0f * static_cast<float>(i) / kSunRays;
        look.capsule(rotate({kSunRadius * 1.15f, 0}, angle), rotate({kSunRadius * 1.45f, 0}, angle), 0.09f, kSunCore);
    }
    look.circle(kSunRadius, kSunCore);
    auto& r = sun.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(look));
    r.sortingLayer = kSunLayer;
    sun.setActive(false);
    return sun;
}

SpritePtr cloudSprite() {
    Sprite look;
    // The shaded box goes first so that the white circles cover most of it and it shows only along
    // the underside. The shapes start at about y 0, so a cloud's position marks its base and not
    // its middle.
    look.roundedBox({3.2f, 0.7f}, 0.35f, kCloudShade, {{0, 0.35f}});
    look.circle(0.8f, kCloud, {{-0.8f, 0.8f}});
    look.circle(1.05f, kCloud, {{0.2f, 1.1f}});
    look.circle(0.7f, kCloud, {{1.1f, 0.75f}});
    return std::make_shared<const Sprite>(std::move(look));
}

GameObject& buildClouds(Scene& scene) {
    GameObject& system = scene.createObject("NuageSystem");
    system.transform().setPosition(Vec3{0, 0, 26});
    // One sprite serves all the clouds; they differ only in place, scale and speed.
    SpritePtr look = cloudSprite();
    for (const CloudPlace& c : kClouds) {
        GameObject& cloud = scene.createObject("Nuage", &system.transform());
        cloud.transform().setLocalPosition(c.at);
        cloud.transform().setLocalScale(Vec2{c.scale, c.scale});
        auto& r = cloud.addComponent<SpriteRenderer>();
        r.sprite = look;
        r.sortingLayer = kCloudLayer;
        auto& drift = cloud.addComponent<NuageDrift>();
        drift.speed = c.speed;
        drift.minX = kCloudMinX;
        drift.maxX = kCloudMaxX;
    }
    // The clouds are children of this object, so switching it on or off handles them together.
    // GameBegin receives it as NuageSystem.
    system.setActive(false);
    return system;
}

// The returned list keeps the order of kBoundaries (left, right, ceiling) and goes unchanged into
// GameBegin's LimiteDeLaMap.
std::vector<Ref<GameObject>> buildBoundaries(Scene& scene) {
    GameObject& group = scene.createObject("LimiteDeLaMap");
    std::vector<Ref<GameObject>> walls;
    for (const Boundary& b : kBoundaries) {
        GameObject& wall = scene.createObject(b.name, &group.transform());
        wall.tag = "mur";
        // On the ground layer the walls also stop ghosts, which gameLayerMatrix() lets collide
        // with nothing but the ground and default layers.
        wall.setLayer(layer::kGround);
        wall.transform().setPosition(b.centre);
        auto& box = wall.addComponent<BoxCollider>();
        box.setSize(b.size);
        box.setFriction(kBoundaryFriction);
        walls.emplace_back(&wall);
    }
    return walls;
}

// What the bout end needs of the scene around an arena's fall-out zones.
struct FallOutLinks {
    Ref<GameObject> rate;
    Ref<GameObject> rightJoy;
    Ref<GameObject> leftJoy;
    Ref<RigidBody> blueHead;
    Ref<RigidBody> redHead;
};

// An arena whose fall-out zones end the bout; every zone also catches ghosts.
Template withFallOut(Template arena, FallOutLinks links) {
    // The returned builder owns the arena template and its own copy of the links, so it can be run
    // long after this function has returned.
    return [arena = std::move(arena), links](Scene& scene, const Pose& pose) -> GameObject& {
        Scene::BuildScope scope(scene);
        GameObject& root = arena(scene, pose);
        for (GameObject* zone : scene.findAllWithTag(ArenaBuilder::kFallOutTag)) {
            // The search covers the whole scene and not just the new arena, so zones equipped by
            // an earlier build can turn up again. Skipping them keeps each zone to a single
            // endgame, where a second one would react to the same fall twice.
            if (zone->getComponent<endgame>()) continue;
            auto& fallOut = zone->addComponent<endgame>();
            fallOut.RateButton = links.rate;
            fallOut.RightJoy = links.rightJoy;
            fallOut.LeftJoy = links.leftJoy;
            fallOut.rbjoueur1 = links.blueHead;
            fallOut.rbjoueur2 = links.redHead;
            fallOut.Bomb = true;
            fallOut.RatePage = kRatePage;
        }
        return root;
    };
}

// Every arena slot of the start-up gets its builder.
// The rate prompt's buttons give their answer to the fight start-up, which passes it on.
void answerRatePrompt(GameObject& prompt, GameBegin& begin) {
    Ref<GameBegin> start = &begin;
    auto& fullScreen = prompt.addComponent<FullScreenPanel>();
    fullScreen.kind = "rate";
    // Back, or nobody there to answer, is a no.
    fullScreen.closeOnBack = [start] {
        if (GameBegin* b = start.get()) b->OnClickRate(0);
    };
    fullScreen.closesItselfAfterSeconds = kRatePromptSecondsAlone;
    // Buttons are found by child name, and a name that is not found is skipped without a word.
    // Renaming a button in the prompt therefore means changing it here too. The 0 for "No" is the
    // same answer that Back gives.
    const std::pair<const char*, int> answers[] = {{"Yes", 1}, {"No", 0}};
    for (const auto& [name, answer] : answers) {
        if (GameObject* button = prompt.findChild(name)) {
            // The answer is copied under its own name because a structured binding cannot be
            // captured directly before C++20.
            button->addComponent<UiButton>().onClick = [start, answer = answer] {
                if (GameBegin* b = start.get()) b->OnClickRate(answer);
            };
        }
    }
}

void giveArenaTemplates(GameBegin& begin, const FallOutLinks& links) {
    // Map numbers start at 1, so the loop includes kMapCount. The survival arena has a slot of its
    // own outside this numbering but gets the same fall-out wrapper.
    for (int n = 1; n <= ArenaCatalogue::kMapCount; ++n) {
        begin.templateFor(n) = withFallOut(ArenaCatalogue::templateOf(n), links);
    }
    begin.SurvivalMap = withFallOut(SurvivalArena::arena(), links);
}

}  // namespace

void buildGamePlayScene(Scene& scene) {
    // First, so that every label of the scene finds the tables loaded.
    scene.createObject("ResourceManager").addComponent<ResourceManager>();
    // The matrix belongs to the engine's physics and not to one object; it is set before the walls
    // and fighters below create their bodies.
    scene.engine().physics().setLayers(gameLayerMatrix());
    GameManagerPrefab::build(scene);
    PublisherPrefab::build(scene);
    PublisherPrefab::rewardedPlacement(scene);
    scene.createObject("BannerControl").addComponent<BannerControl>();
    GameObject& effects = scene.createObject("SoundEffect");
    effects.addComponent<AudioSource>();
    SoundPrefab::follower(effects);
    SoundPrefab::music(scene);

    Camera& camera = scene_basics::mainCamera(scene, kCameraAt, kCameraSize, kCameraBackground);
    Line& sky = buildSkyGradient(scene);
    GameObject& clouds = buildClouds(scene);
    GameObject& sun = buildSun(scene);
    std::vector<Ref<GameObject>> boundaries = buildBoundaries(scene);

    FighterParts blue = buildFighter(scene, FighterSide::blue(), kBlueFeet);
    FighterParts red = buildFighter(scene, FighterSide::redSide(), kRedFeet);

    auto& follow = camera.gameObject().addComponent<cameraDualJoystick>();
    follow.cam = &camera;
    // The camera is given the upper torsos to follow, not the root objects that GameBegin gets as
    // Player1 and Player2.
    follow.Joueur = &blue.upperTorso->gameObject();
    follow.Joueur2 = &red.upperTorso->gameObject();
    follow.tailleCamera = kCameraSize;

    GameObject& screen = scene.createObject("Canvas");
    Canvas& canvas = screen.addComponent<Canvas>();
    canvas.bindCamera(&camera);
    JoystickSets sticks =
        JoystickPrefab::build(scene, canvas, onePlayerFight() ? JoystickHumans::One : JoystickHumans::Two);
    // Blue is given both movement sticks and red only the right one; red's leftJoystick is not
    // assigned here.
    blue.playerDirection->leftJoystick = sticks.leftMovement;
    blue.playerDirection->rightJoystick = sticks.rightMovement;
    red.playerDirection->rightJoystick = sticks.rightMovement;
    FightOverlayParts overlay = FightOverlay::build(scene, screen.transform());
    // Extends the fight overlay just built, so it has to come after it. The right bar is passed
    // only when two players share a survival game; otherwise the null pointer tells the overlay
    // that there is none.
    if (survivalFight(scene)) {
        SurvivalOverlay::build(scene, screen.transform(), *overlay.barreGauche,
                               twoPlayerSurvivalFight() ? overlay.barreDroite : nullptr);
    }
    // Arming takes the fighters, the sticks and the barre components of both charge bars, so it
    // cannot move above any of the steps that create them.
    armFighters(scene, blue, red, sticks,
                {overlay.barreGauche->getComponent<barre>(), overlay.barreDroite->getComponent<barre>()});

    GameObject& startUp = scene.createObject("GameBegin");
    auto& begin = startUp.addComponent<GameBegin>();
    begin.count = kFreezeSteps;
    // These are the control points, whereas the fields of the same name in endgame hold the heads.
    begin.rbjoueur1 = blue.controlPoint;
    begin.rbjoueur2 = red.controlPoint;
    begin.SwordCharge = &sky;
    // The values follow the field order of FallOutLinks: rate, right set, left set, blue head, red
    // head. The two sets share a type, as do the heads, so a swapped pair would still compile.
    giveArenaTemplates(begin, {overlay.rate, sticks.rightSet, sticks.leftSet, blue.head, red.head});
    begin.NuageSystem = &clouds;
    begin.Soleil = &sun;
    begin.JoystickToErase = sticks.leftSet;
    begin.JoystickDroiteToErase = sticks.rightSet;
    begin.Joystick1Base = sticks.rightMovementBase;
    begin.JoystickMoove = sticks.rightMovementKnob;
    begin.BarreGauche = overlay.barreGauche;
    begin.BarreDroite = overlay.barreDroite;
    begin.LimiteDeLaMap = boundaries;
    begin.Player1 = blue.root;
    begin.Player2 = red.root;
    begin.ScoreGauche = overlay.scoreGauche;
    begin.ScoreDroite = overlay.scoreDroite;
    begin._rate = overlay.rate;
    startUp.addComponent<LineupProbe>();

    // The scene opens from black; the bout's end and the menu's "Go" darken it again.
    auto& fade = scene_basics::screenCover(scene, "Fondu", Color{0, 0, 0, 1}).addComponent<TransisionScene>();
    fade.Transparent = 1;
    // Starting from an alpha of 1, a loss of 0.05 per step clears the black in 20 steps, sooner
    // than the 30 steps of kFreezeSteps.
    fade.SpeedTrans = kFadeSpeed;
    answerRatePrompt(*overlay.rate, begin);
}

}  // namespace ka
