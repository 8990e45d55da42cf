/*
 * Lays out a scene with one fighter per catalogue weapon, six to a row, each holding its weapon
 * switched on. The layer matrix, game manager, camera and floors are set up first, then the stands
 * in catalogue order. Weapon pools are not built here, so only the held pieces appear.
 */
#include "content/weapons/WeaponGallery.h"

#include "content/GameLayers.h"
#include "content/GameManagerPrefab.h"
#include "content/SceneBasics.h"
#include "content/accessories/FaceAccessories.h"
#include "content/weapons/WeaponBuilder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Physics.h"

namespace ka {
namespace {

constexpr int kColumns = 6;
constexpr Vec2 kCell{7.0f, 5.6f};
constexpr float kFloorThickness = 0.5f;
constexpr Vec2 kCameraAt{0, 12.0f};
constexpr float kCameraSize = 14.5f;
constexpr Color kBackground{0.80f, 0.87f, 0.95f};
constexpr Color kFloor{0.42f, 0.58f, 0.36f};

}  // namespace

std::vector<GalleryStand> buildWeaponGallery(Scene& scene, bool red) {
    scene.engine().physics().setLayers(gameLayerMatrix());
    GameManagerPrefab::build(scene);
    scene_basics::mainCamera(scene, kCameraAt, kCameraSize, kBackground);
    const FighterSide side = red ? FighterSide::redSide() : FighterSide::blue();
    // Rounds up so that a part-filled last row still gets a floor: 30 weapons in 6 columns give 35
    // / 6 = 5 rows.
    const int rows = (kWeaponCount + kColumns - 1) / kColumns;
    // Centres the columns on x = 0: six cells of 7 put the first at -17.5 and the last at 17.5.
    const float left = -kCell.x * (kColumns - 1) * 0.5f;
    for (int row = 0; row < rows; ++row) {
        // Lowered by half its thickness so that the top of each floor lies exactly at the height
        // where the feet go.
        scene_basics::block(scene, "Sol", "sol", {0, kCell.y * static_cast<float>(row) - kFloorThickness * 0.5f},
                            {kCell.x * kColumns, kFloorThickness}, kFloor);
    }
    std::vector<GalleryStand> stands;
    for (int k = 1; k <= kWeaponCount; ++k) {
        int column = (k - 1) % kColumns, row = (k - 1) / kColumns;
        // Rows are counted from the top, as in reading: weapon 8 falls in column 1, row 1 and
        // stands at x = -10.5, y = 5.6 * 3 = 16.8.
        Vec2 feet{left + kCell.x * static_cast<float>(column), kCell.y * static_cast<float>(rows - 1 - row)};
        GalleryStand stand{k, buildFighter(scene, side, feet), {}};
        stand.pieces = buildWeapon(scene, weaponDefinition(k), stand.fighter);
        // buildWeapon returns its pieces inactive, so without this the fighters would stand
        // empty-handed.
        for (GameObject* piece : stand.pieces) piece->setActive(true);
        // Each stand also wears one of the face accessories, so that the gallery shows them all.
        buildFaceAccessories(scene, stand.fighter).at(static_cast<size_t>(k % kFaceAccessoryCount))->setActive(true);
        stands.push_back(std::move(stand));
    }
    return stands;
}

}  // namespace ka
