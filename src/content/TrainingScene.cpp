/*
 * Builds the practice scene: collision layers, managers, sound and level data first, then the sky
 * with its camera, the ground, a pickup and one fighter, and last the canvas with the sticks. The
 * camera does not follow the fighter directly: it glides after a focus object, which itself moves
 * under a suiveur component. The fighter and the sticks are made apart and joined at the end, once
 * both exist.
 */
#include "content/TrainingScene.h"

#include <memory>
#include <vector>
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "content/GameManagerPrefab.h"
#include "content/JoystickPrefab.h"
#include "content/SceneBasics.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RightJoystick.h"
#include "fighter/camerafollow.h"
#include "fighter/suiveur.h"
#include "platform/render/Line.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/audio/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "fighter/ColideResetJump.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "text/LoadXmlData.h"

namespace ka {
namespace {

// --- the training ground ---
constexpr Vec2 kCameraAt{0, 4.5f};
constexpr float kCameraSize = 7.0f;
constexpr float kCameraAboveHead = 1.6f;
// The focus point keeps close to the head; the camera glides after it more slowly.
constexpr float kFocusGlide = 12;
constexpr Color kSkyLow{0.98f, 0.90f, 0.74f};
constexpr Color kSkyHigh{0.42f, 0.64f, 0.90f};
constexpr Color kRim{0.15f, 0.17f, 0.21f};

struct Block {
    const char* name;
    const char* tag;
    Vec2 centre;
    Vec2 size;
    Color color;
};
// Centre and size, so a block's top is its centre plus half its height. The ground's top lies at y
// 0 and it runs from x -25 to 45; the step rises to 0.6 and the bouncy pad to 0.2.
constexpr Block kBlocks[] = {
    {"Ground", "sol", {10, -2.5f}, {70, 5}, {0.42f, 0.68f, 0.42f}},
    {"Step", "sol", {-9.5f, 0.3f}, {3, 0.6f}, {0.78f, 0.60f, 0.40f}},
    {"Rebond", "rebond", {-4.5f, 0.1f}, {2.4f, 0.2f}, {0.95f, 0.45f, 0.70f}},
};
// Level with the top of the ground.
constexpr Vec2 kFighterAt{0, 0};

// The enlarging pickup: a star floating above the ground.
constexpr Vec2 kPickupAt{5.0f, 1.4f};
constexpr float kPickupRadius = 0.6f;
constexpr Color kPickupColor{1.0f, 0.82f, 0.20f};
constexpr Color kPickupShine{1.0f, 0.97f, 0.75f};

// The practice levels' document.
constexpr const char* kLevels = "Levels/levels";

void buildSky(Scene& s) {
    // The camera glides after a point above the fighter's head, keeping some ground in view.
    GameObject& focus = s.createObject("CameraFocus");
    // The focus starts where the camera does, so there is no glide between the two at the start.
    focus.transform().setPosition(kCameraAt);
    auto& aboveHead = focus.addComponent<suiveur>();
    // This field takes a height here, not a time: 1.6 units above the head.
    aboveHead.delay = kCameraAboveHead;
    aboveHead.speed = kFocusGlide;
    auto& follow = scene_basics::mainCamera(s, kCameraAt, kCameraSize, kSkyHigh).gameObject().addComponent<camerafollow>();
    follow.Joueur = &focus;
    // The sky travels with the camera.
    Line& sky = scene_basics::gradientSky(s, "SwordCharge", {0, 0}, kCameraSize * 2.2f, kCameraSize * 4, kSkyLow, kSkyHigh);
    // With points in local space the line moves with its parent; in world space it would stay
    // behind when the camera glides away.
    sky.worldSpace = false;
    sky.transform().setParent(&follow.transform(), false);
}

void buildBlocks(Scene& s) {
    for (const Block& b : kBlocks) scene_basics::block(s, b.name, b.tag, b.centre, b.size, b.color);
}

void buildPickup(Scene& s) {
    GameObject& o = s.createObject("ColideResetJump");
    o.transform().setPosition(kPickupAt);
    auto& trigger = o.addComponent<CircleCollider>();
    // The trigger reaches exactly as far as the star's tips. As a trigger it reports contact
    // without blocking the fighter.
    trigger.setRadius(kPickupRadius);
    trigger.setTrigger(true);
    o.addComponent<ColideResetJump>();
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the tips at 0.6 and the notches at
        // 0.27. Corner 0 points straight up, and the five tips stand 72 degrees apart.
        float r = i % 2 == 0 ? kPickupRadius : kPickupRadius * 0.45f;
        star.push_back(rotate({0, r}, 36.0f * static_cast<float>(i)));
    }
    auto& look = o.addComponent<SpriteRenderer>();
    look.sprite = std::make_shared<const Sprite>(
        Sprite().polygon(star, kPickupColor).circle(kPickupRadius * 0.16f, kPickupShine, {{-0.05f, 0.06f}}));
    look.setOutline(0.05f, kRim);
}

}  // namespace

void buildTrainingScene(Scene& scene) {
    // The layer rules are set on the engine's physics before the first collider of this scene is
    // made, so no body meets another under different rules.
    scene.engine().physics().setLayers(gameLayerMatrix());
    GameManagerPrefab::build(scene);
    scene.createObject("SoundEffect").addComponent<AudioSource>();
    // The component gets the name of the levels' document, not its contents.
    scene.createObject("LoadXmlData").addComponent<LoadXmlData>().GameAsset = kLevels;
    buildSky(scene);
    buildBlocks(scene);
    buildPickup(scene);
    FighterParts blue = buildFighter(scene, FighterSide::blue(), kFighterAt);

    GameObject& overlay = scene.createObject("Canvas");
    JoystickSets sticks = JoystickPrefab::build(scene, overlay.addComponent<Canvas>(), JoystickHumans::One);
    // The fighter was built without sticks and gets them here. TrainingRig also finds the pad
    // through this link, to know where to put its finger.
    blue.playerDirection->leftJoystick = sticks.leftMovement;
    blue.playerDirection->rightJoystick = sticks.rightMovement;
    // One human with the left-hand layout: the other set stays out of the way.
    sticks.rightSet->setActive(false);
}

}  // namespace ka
