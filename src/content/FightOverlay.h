#pragma once

namespace ka {

class GameObject;
class Scene;
class Transform;

// The fight's own screen pieces on the scene canvas, all hidden until the fight shows them.
struct FightOverlayParts {
    GameObject* barreGauche = nullptr;
    GameObject* barreDroite = nullptr;
    GameObject* scoreGauche = nullptr;
    GameObject* scoreDroite = nullptr;
    GameObject* rate = nullptr;
};

// The duel bars at the top corners, the victory counters beside the middle and the rate prompt
// (a question with yes and no buttons).
class FightOverlay {
public:
    static FightOverlayParts build(Scene& scene, Transform& canvas);
};

}  // namespace ka
