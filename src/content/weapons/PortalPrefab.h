#pragma once
#include <array>
#include <vector>
#include "content/weapons/WeaponDefinition.h"
#include "platform/Math.h"

namespace ka {

class GameObject;
class Portal;
class PortalGun;
class Scene;
class Transform;

// Portals as the scene holds them: a fighter-sized oval whose trigger carries a fighter to its
// partner, with a closed look while the partner is away. The portal gun's pool uses the look and
// the trigger from its table and is fitted here; arenas take a ready linked pair.
class PortalPrefab {
public:
    // Drawn along the portal's own y, so that a portal shot along its x stands across its flight.
    static Sprite look(const WeaponPalette& palette);
    static constexpr Vec2 kTriggerSize{1.0f, 3.4f};

    // Gives a portal object (trigger and look already on it) its behaviour, its closed look and
    // its sound. A flying portal also glides to a stop in the air, kept by a clearance ring at
    // least a fighter's reach from the arena, so that what comes out of it never lands in a solid.
    static Portal& fit(GameObject& portal, int life, bool flies);
    static void link(Portal& a, Portal& b);
    // The portal gun with its two pooled portals, fitted and linked, and its scene values.
    static void armGun(PortalGun& gun, const std::vector<GameObject*>& portals);

    // Two linked portals that stay open for the whole fight, at a and b under parent (arena
    // coordinates). Place each with a fighter's reach (kClearance) free around its centre.
    static std::array<GameObject*, 2> arenaPair(Scene& scene, Transform* parent, Vec2 a, Vec2 b);

    static constexpr float kClearance = 2.4f;
};

}  // namespace ka
