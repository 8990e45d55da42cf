#pragma once
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameManager;
class GameObject;
class SkinBleu;
class SkinRouge;

// The fight start: resolves "Random", shows the fighters' unlocked accessories, activates the
// chosen weapon of each side and removes every weapon and pool nobody chose.
class weaponChoose : public Behaviour {
public:
    Ref<GameManager> SkinChoose;
    // The random pick per side (0..29 for indices 1..30); 31 picks nothing.
    int Choose1 = 0;
    int Choose2 = 0;

    // The side pools, kept only for the side that carries their weapon.
    std::vector<Ref<GameObject>> FlecheBLeu, FlecheRouge;
    std::vector<Ref<GameObject>> BombBleu, BombRouge;
    std::vector<Ref<GameObject>> PiocheBleu, PiocheRouge;
    std::vector<Ref<GameObject>> PortalBleu, PortalRouge;
    std::vector<Ref<GameObject>> LightSaberBleu, LightSaberRouge;
    std::vector<Ref<GameObject>> EncreBleu, EncreRouge;

    // What else one side's weapon placed in the scene (more pools, their effects): removed with
    // the weapon when that side did not get it.
    struct OwnedObjects {
        int weapon = 0;
        bool red = false;
        std::vector<Ref<GameObject>> objects;
    };
    std::vector<OwnedObjects> WeaponObjects;

    std::vector<Ref<SkinBleu>> array;
    std::vector<Ref<SkinRouge>> array2;

    void start() override;
    // The weapon index a side fights with once "Random" is resolved (0 when it holds none).
    int chosenIndex(const GameManager& state, bool red) const;

private:
    void drawRandomWeapons(const GameManager& state);
    void showAccessories(GameManager& state);
    void activateChosenWeapons(const GameManager& state);
    void removeUnchosenWeapons();
    void removeUnchosenPools(const GameManager& state);
};

}  // namespace ka
