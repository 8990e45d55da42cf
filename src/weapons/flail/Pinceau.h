#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;

// The paint brush: a release throws its ink blob from the bristles along the last aim.
class Pinceau : public WeaponBehaviour {
public:
    Pinceau();

    // The ink blob (it carries Encre).
    Ref<GameObject> Encre;
    // Where the blob leaves from: the bristles.
    Ref<GameObject> bristles;

    static constexpr float kThrow = 140;

    void ability(Vec2 power) override;
};

}  // namespace ka
