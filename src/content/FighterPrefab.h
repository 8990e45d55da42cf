#pragma once
#include <string>
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class PlayerDirection;
class RigidBody;
class SpriteRenderer;
class Scene;

// Which fighter a prefab builds: the names, layer and colours that tell the two apart.
struct FighterSide {
    bool red = false;  // PlayerOneOrTwo
    std::string root;
    std::string upperTorso;
    std::string lowerTorso;
    std::string head;
    std::string controlPoint;
    int layer = 8;
    int weaponLayer = 9;
    Color skin;
    Color accent;  // shield bubble, charge bar highlights
    float facing = 1;  // +1 faces right
    // A survival creature: no shield, no charge bar, not one of the reported fighters.
    bool creature = false;

    static FighterSide blue();
    static FighterSide redSide();
    static FighterSide survivalCreature();
};

// The parts of a built fighter that scenes and tests reach for.
struct FighterParts {
    GameObject* root = nullptr;
    RigidBody* head = nullptr;
    RigidBody* upperTorso = nullptr;
    RigidBody* lowerTorso = nullptr;
    RigidBody* controlPoint = nullptr;
    RigidBody* frontHand = nullptr;
    RigidBody* feet[2] = {nullptr, nullptr};
    GameObject* shield = nullptr;
    PlayerDirection* playerDirection = nullptr;
    SpriteRenderer* headSprite = nullptr;
};

// The rag-doll fighter standing with its feet at feetAt: bodies, joints, sprites with their
// outlines, shield bubble, charge bar and behaviours.
FighterParts buildFighter(Scene& scene, const FighterSide& side, Vec2 feetAt);

// The fighter's standing height, feet to the top of the head.
float fighterHeight();

}  // namespace ka
