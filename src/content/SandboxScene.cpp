/*
 * Assembles a small physics playground from code, with the measurements gathered in constants at
 * the top. The helpers draw and body cover what the moving pieces share, and each build function
 * adds its own colliders and joints. The ball links the parts: it receives the scene's spark
 * emitter and audio source for its impacts, and the knob on the overlay pushes its rigid body.
 * That fixes the order in buildSandboxScene: emitter and source first, then the ball, then the
 * knob.
 */
#include "content/SandboxScene.h"

#include <memory>
#include <string>
#include "content/SceneBasics.h"
#include "content/sandbox/ImpactSparks.h"
#include "content/sandbox/PushKnob.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace ka {
namespace {

// --- the sandbox's values ---
constexpr Vec2 kCameraAt{0, 2};
// Half the view height, so with the camera at y = 2 the view runs from -4 to 8. The ground, the
// chain's pin and the title are placed to fit that range.
constexpr float kCameraSize = 6;
constexpr Color kSkyLow{0.99f, 0.86f, 0.66f};
constexpr Color kSkyHigh{0.36f, 0.56f, 0.86f};

constexpr Color kRim{0.16f, 0.18f, 0.22f};
constexpr float kRimWidth = 0.06f;

struct Platform {
    const char* name;
    Vec2 centre;
    Vec2 size;
    Color color;
};
// Centre and size decide where things can rest: the ground's top is at -3.6 + 1.2 / 2 = -3, which
// is the height kStackBase uses. Moving the ground without the stack base would leave the crates
// floating or sunk in it.
constexpr Platform kPlatforms[] = {
    {"Ground", {0, -3.6f}, {24, 1.2f}, {0.40f, 0.66f, 0.40f}},
    {"LedgeLeft", {-6.5f, 0.8f}, {4, 0.5f}, {0.80f, 0.58f, 0.36f}},
    {"LedgeRight", {6.8f, 2.2f}, {3.6f, 0.5f}, {0.80f, 0.58f, 0.36f}},
};

constexpr Vec2 kChainTop{-2.5f, 7.2f};
constexpr float kLinkLength = 0.7f;
constexpr float kLinkRadius = 0.11f;
constexpr int kLinks = 6;
constexpr float kLinkMass = 0.3f;
constexpr float kLinkSwing = 60;        // degrees either way at each hinge
constexpr float kChainStartAngle = 55;  // the chain starts out to the side, so it swings
constexpr Color kLinkColor{0.70f, 0.72f, 0.78f};

constexpr Vec2 kStackBase{2.5f, -3};
constexpr float kCrateSide = 0.8f;
constexpr int kCrates = 5;
constexpr float kCrateMass = 2;
constexpr Color kCrateColor{0.86f, 0.64f, 0.34f};
constexpr Color kCratePlank{0.66f, 0.45f, 0.22f};

// The ball starts 0.3 to the right of the stack's centre line. The crates span x from 2.1 to 2.9,
// so it comes down on the top one off centre.
constexpr Vec2 kBallStart{2.8f, 6};
constexpr float kBallRadius = 0.35f;
constexpr float kBallMass = 4;
constexpr float kBallBounciness = 0.45f;
constexpr Color kBallColor{0.90f, 0.28f, 0.30f};

// The values are positional, in SparkLook's order: lifetime, size, speed, spread, sorting order.
// The order of 5 puts the sparks above the ball, which is drawn at 1.
constexpr scene_basics::SparkLook kSparks{0.45f, 0.14f, 4.5f, 70, 5};

constexpr float kPadSize = 150;  // pixels
constexpr Vec2 kPadAt{40, 40};   // its lower-left corner, from the screen's lower left
constexpr float kKnobSize = 64;
constexpr float kKnobTravel = 48;
constexpr float kKnobForce = 45;
constexpr Color kPadColor{0.10f, 0.12f, 0.18f, 0.45f};
constexpr Color kKnobColor{0.95f, 0.96f, 1.0f, 0.95f};

// A falling knock over a short noise burst. The layers: wave, start and end Hz, level, start and
// length in seconds, envelope, low-pass Hz.
const SynthRecipe& knockRecipe() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid.
    static const SynthRecipe r{"sandbox-knock",
                               {{Waveform::Sine, 180, 70, 0.8f, 0, 0.05f, {0.002f, 0.05f, 0.3f, 0.08f}, 0},
                                {Waveform::WhiteNoise, 0, 0, 0.35f, 0, 0.02f, {0.001f, 0.02f, 0.1f, 0.04f}, 2500}},
                               0.9f,
                               7};
    return r;
}

// Takes the sprite by value and moves it into shared storage. A temporary is handed over without a
// copy, while a named sprite such as the crate is copied and can be used again for the next
// object.
SpriteRenderer& draw(GameObject& o, Sprite sprite, int order = 0) {
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = std::make_shared<const Sprite>(std::move(sprite));
    r.setOutline(kRimWidth, kRim);
    r.sortingOrder = order;
    return r;
}

// Gives the object a position and a mass but no collider or look; without a collider from the
// caller it would touch nothing.
GameObject& body(Scene& s, const std::string& name, Vec2 at, float mass) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<RigidBody>().setMass(mass);
    return o;
}

void buildCameraAndSky(Scene& s) {
    scene_basics::mainCamera(s, kCameraAt, kCameraSize, kSkyHigh);
    // The sky is 12 units high, exactly the view height, and 24 wide, which covers views up to
    // twice as wide as high. Beyond that the camera's background shows, in the same colour as the
    // top of the sky.
    scene_basics::gradientSky(s, "Sky", kCameraAt, kCameraSize * 2, kCameraSize * 4, kSkyLow, kSkyHigh);

    auto& title = s.createObject("Title").addComponent<TextLabel>();
    title.transform().setPosition(Vec2{0, 6.6f});
    title.text = "Knockabout sandbox";
    title.fontSize = 0.7f;
    title.bold = true;
    title.color = {1, 1, 1, 0.9f};
}

void buildPlatforms(Scene& s) {
    for (const Platform& p : kPlatforms) scene_basics::block(s, p.name, "sol", p.centre, p.size, p.color);
}

// Links hung from a fixed pin, each on a limited hinge below the one before.
void buildChain(Scene& s) {
    GameObject& pin = s.createObject("ChainPin");
    pin.transform().setPosition(kChainTop);
    RigidBody* above = &pin.addComponent<RigidBody>();
    // A static body does not move under load, so the pin can carry the whole chain.
    above->setType(BodyType::Static);
    draw(pin, Sprite().circle(0.16f, kRim));
    // One link's length turned by the starting angle gives the step from joint to joint. At 0.7
    // and 55 degrees it is about 0.57 sideways and 0.40 down, so the six links start as a
    // straight, slanted line.
    Vec2 down = rotate({0, -kLinkLength}, kChainStartAngle);
    Vec2 joint = kChainTop;
    for (int i = 0; i < kLinks; ++i) {
        // The joint is the link's upper end, so its centre lies half a step further on.
        GameObject& link = body(s, "ChainLink" + std::to_string(i), joint + down * 0.5f, kLinkMass);
        // The rotation has to be set before the next pass, which converts the following joint into
        // this link's local space. Otherwise that anchor would miss the link's end.
        link.transform().setRotation(kChainStartAngle);
        link.addComponent<CapsuleCollider>().setSize({kLinkRadius * 2, kLinkLength});
        // The end points are pulled in by the radius because the round caps add it again: 0.24 +
        // 0.11 = 0.35, half of the collider's length. The order of -1 draws the links behind the
        // crates and the ball.
        draw(link, Sprite().capsule({0, -kLinkLength / 2 + kLinkRadius}, {0, kLinkLength / 2 - kLinkRadius},
                                    kLinkRadius, kLinkColor), -1);
        // The hinge belongs to the upper body and names the lower one as connected, so the anchor
        // is in the upper body's space. On the pin it comes out as the origin; on a link it is the
        // lower end, at about {0, -0.35}.
        auto& hinge = above->gameObject().addComponent<HingeJoint>();
        hinge.connectedBody = link.getComponent<RigidBody>();
        hinge.anchor = above->transform().inverseTransformPoint(joint);
        // The first hinge is left free so the chain can swing about the pin as a whole; the limits
        // restrict the bending between links.
        hinge.setUseLimits(i > 0);
        hinge.setLimits(-kLinkSwing, kLinkSwing);
        above = link.getComponent<RigidBody>();
        joint += down;
    }
}

// The emitter and the audio source are borrowed from the scene rather than created per object, so
// they have to outlive the object that uses them.
void addImpactEffects(GameObject& o, Particles& sparks, AudioSource& source) {
    auto& fx = o.addComponent<ImpactSparks>();
    fx.sparks = &sparks;
    fx.source = &source;
    fx.knock = Synth::buildShared(knockRecipe());
}

void buildStackAndBall(Scene& s, Particles& sparks, AudioSource& source) {
    Sprite crate;
    crate.roundedBox({kCrateSide, kCrateSide}, 0.08f, kCrateColor)
        .stroke({{-kCrateSide * 0.32f, -kCrateSide * 0.32f}, {kCrateSide * 0.32f, kCrateSide * 0.32f}}, 0.08f, kCratePlank)
        .stroke({{-kCrateSide * 0.32f, kCrateSide * 0.32f}, {kCrateSide * 0.32f, -kCrateSide * 0.32f}}, 0.08f, kCratePlank);
    for (int i = 0; i < kCrates; ++i) {
        // The added half lifts a crate's centre above its base: the lowest is at -3 + 0.8 * 0.5 =
        // -2.6, the fifth at 0.6, and the stack's top at 1. The crates touch without overlapping,
        // so the solver has nothing to push apart at the start.
        Vec2 at = kStackBase + Vec2{0, kCrateSide * (static_cast<float>(i) + 0.5f)};
        GameObject& c = body(s, "Crate" + std::to_string(i), at, kCrateMass);
        c.addComponent<BoxCollider>().setSize({kCrateSide, kCrateSide});
        draw(c, crate);
    }
    GameObject& ball = body(s, "Ball", kBallStart, kBallMass);
    auto& circle = ball.addComponent<CircleCollider>();
    circle.setRadius(kBallRadius);
    circle.setBounciness(kBallBounciness);
    draw(ball, Sprite().circle(kBallRadius, kBallColor).circle(kBallRadius * 0.35f, {1, 1, 1, 0.35f},
                                                            {{-kBallRadius * 0.35f, kBallRadius * 0.35f}}), 1);
    addImpactEffects(ball, sparks, source);
}

Particles& buildSparks(Scene& s) {
    return scene_basics::sparks(s.createObject("Sparks"), kSparks);
}

void buildKnob(Scene& s, RigidBody& ball) {
    GameObject& canvas = s.createObject("Overlay");
    canvas.addComponent<Canvas>();

    GameObject& pad = s.createObject("PushPad", &canvas.transform());
    auto& padRect = pad.addComponent<RectTransform>();
    // Anchors and pivot in the lower-left corner make kPadAt the distance from that corner of the
    // screen, whatever the resolution.
    padRect.anchorMin = padRect.anchorMax = {0, 0};
    padRect.pivot = {0, 0};
    padRect.sizeDelta = {kPadSize, kPadSize};
    padRect.anchoredPosition = kPadAt;
    auto& padImage = pad.addComponent<UiImage>();
    padImage.shape = UiImage::Shape::Circle;
    padImage.color = kPadColor;

    GameObject& knob = s.createObject("PushKnob", &pad.transform());
    auto& knobRect = knob.addComponent<RectTransform>();
    knobRect.sizeDelta = {kKnobSize, kKnobSize};
    auto& knobImage = knob.addComponent<UiImage>();
    knobImage.shape = UiImage::Shape::Circle;
    knobImage.color = kKnobColor;

    auto& push = pad.addComponent<PushKnob>();
    push.target = &ball;
    push.pad = &padRect;
    push.knob = &knobRect;
    // With its radius of 32, a knob 48 pixels out reaches 80 from the pad's centre, 5 past the
    // pad's own radius of 75.
    push.travel = kKnobTravel;
    push.force = kKnobForce;

    GameObject& hint = s.createObject("PushHint", &canvas.transform());
    auto& hintRect = hint.addComponent<RectTransform>();
    hintRect.anchorMin = hintRect.anchorMax = {0, 0};
    hintRect.pivot = {0, 0.5f};
    hintRect.sizeDelta = {420, 40};
    // The pivot is at the middle of the left edge, so the text begins at x = 40 + 150 + 20 = 210
    // and is centred on the pad's height at y = 115.
    hintRect.anchoredPosition = {kPadAt.x + kPadSize + 20, kPadAt.y + kPadSize / 2};
    auto& text = hint.addComponent<UiText>();
    text.text = "Drag the knob to push the ball";
    text.alignment = TextAlign::Left;
    text.fontSize = 24;
}

}  // namespace

void buildSandboxScene(Scene& scene) {
    buildCameraAndSky(scene);
    buildPlatforms(scene);
    buildChain(scene);
    GameObject& soundEffect = scene.createObject("SoundEffect");
    AudioSource& source = soundEffect.addComponent<AudioSource>();
    Particles& sparks = buildSparks(scene);
    buildStackAndBall(scene, sparks, source);
    // The ball is looked up by name and dereferenced without a check, so buildStackAndBall has to
    // run first and keep the name "Ball".
    buildKnob(scene, *scene.find("Ball")->getComponent<RigidBody>());
}

}  // namespace ka
