#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include "Harness.h"
#include "arena/Effacable.h"
#include "content/FighterPrefab.h"
#include "content/GameLayers.h"
#include "content/GameManagerPrefab.h"
#include "content/GameScenes.h"
#include "content/accessories/FaceAccessories.h"
#include "content/weapons/WeaponBuilder.h"
#include "content/weapons/WeaponGallery.h"
#include "content/weapons/WeaponTables.h"
#include "platform/GameObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/accessories/SkinBleu.h"
#include "weapons/accessories/SkinRouge.h"

namespace ka {
namespace {

std::vector<std::string> names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (const GameObject* o : objects) out.push_back(o->name);
    return out;
}

std::vector<std::string> names(const std::vector<std::string_view>& catalogueNames) {
    return {catalogueNames.begin(), catalogueNames.end()};
}

TEST(Weapons, BothSidesCarryEveryWeaponOfTheCatalogueInactiveAndErasable) {
    test::Harness h;
    WeaponSet set;
    h.build([&](Scene& s) {
        GameManagerPrefab::build(s);
        FighterParts blue = buildFighter(s, FighterSide::blue(), {-5, 0});
        FighterParts red = buildFighter(s, FighterSide::redSide(), {5, 0});
        set = buildWeapons(s, blue, red);
    });
    for (int k = 1; k <= kWeaponCount; ++k) {
        const WeaponEntry& entry = *WeaponCatalogue::find(k);
        for (auto [side, expected, layer] : {std::tuple{&set.blue, &entry.blueObjects, layer::kBlueWeapon},
                                             std::tuple{&set.red, &entry.redObjects, layer::kRedWeapon}}) {
            const auto& objects = side->weapons[static_cast<size_t>(k)];
            SCOPED_TRACE(entry.displayName);
            EXPECT_EQ(names(objects), names(*expected));
            bool hurts = false;
            const auto& pieces = weaponDefinition(k).pieces;
            ASSERT_EQ(objects.size(), pieces.size());
            for (size_t i = 0; i < objects.size(); ++i) {
                GameObject* o = objects[i];
                EXPECT_FALSE(o->activeSelf()) << o->name;
                EXPECT_EQ(o->layer(), layer) << o->name;
                EXPECT_NE(o->getComponent<Effacable>(), nullptr) << o->name;
                EXPECT_EQ(o->getComponent<HingeJoint>() != nullptr, pieces[i].hinged) << o->name;
                auto* look = o->getComponent<SpriteRenderer>();
                ASSERT_NE(look, nullptr) << o->name;
                EXPECT_FALSE(look->sprite->empty()) << o->name;
                hurts = hurts || o->compareTag("arme");
            }
            EXPECT_TRUE(hurts) << "no body of the weapon hurts";
            for (GameObject* o : side->pools[static_cast<size_t>(k)]) {
                // A pool is removed by its own list, never as an erasable leftover.
                EXPECT_FALSE(o->activeSelf()) << o->name;
                EXPECT_EQ(o->getComponent<Effacable>(), nullptr) << o->name;
                EXPECT_EQ(o->layer(), layer) << o->name;
                // Loose in the scene: a fighter carried through a portal leaves its shots behind.
                EXPECT_EQ(o->parentObject(), nullptr) << o->name;
            }
        }
    }
    for (int k : {7, 15, 16, 25, 27, 30}) {
        EXPECT_FALSE(set.blue.pools[static_cast<size_t>(k)].empty()) << k;
        EXPECT_EQ(set.blue.pools[static_cast<size_t>(k)].size(), set.red.pools[static_cast<size_t>(k)].size()) << k;
    }
}

TEST(FaceAccessories, ThirtyPerSideOnTheHeadInactiveAndNumbered) {
    test::Harness h;
    std::vector<GameObject*> blue, red;
    FighterParts blueFighter, redFighter;
    h.build([&](Scene& s) {
        GameManagerPrefab::build(s);
        blueFighter = buildFighter(s, FighterSide::blue(), {-5, 0});
        redFighter = buildFighter(s, FighterSide::redSide(), {5, 0});
        blue = buildFaceAccessories(s, blueFighter);
        red = buildFaceAccessories(s, redFighter);
    });
    ASSERT_EQ(blue.size(), 30u);
    ASSERT_EQ(red.size(), 30u);
    for (int n = 0; n < 30; ++n) {
        GameObject& b = *blue[static_cast<size_t>(n)];
        GameObject& r = *red[static_cast<size_t>(n)];
        ASSERT_NE(b.getComponent<SkinBleu>(), nullptr);
        ASSERT_NE(r.getComponent<SkinRouge>(), nullptr);
        EXPECT_EQ(b.getComponent<SkinBleu>()->num, n);
        EXPECT_EQ(r.getComponent<SkinRouge>()->num, n);
        EXPECT_FALSE(b.activeSelf());
        EXPECT_EQ(b.parentObject(), &blueFighter.head->gameObject());
        EXPECT_EQ(r.parentObject(), &redFighter.head->gameObject());
        // Accessory 0 is the bare face; every other one is drawn.
        EXPECT_EQ(b.getComponent<SpriteRenderer>() != nullptr, n != 0) << n;
    }
}

// Held for two seconds by a fighter standing on a floor, every weapon stays in the hand's reach
// and above the floor, on both sides.
class WeaponsHeld : public testing::TestWithParam<bool> {};

// How far a piece's origin may sit under the floor's top: a blade pressed flat into it.
constexpr float kSinkTolerance = 0.05f;

TEST_P(WeaponsHeld, StayInReachOfTheHandAndAboveTheFloor) {
    test::Harness h;
    std::vector<GalleryStand> stands;
    h.build([&](Scene& s) { stands = buildWeaponGallery(s, GetParam()); });
    std::vector<float> floors;
    std::vector<std::vector<float>> reach;
    for (const GalleryStand& stand : stands) {
        // The stand's floor is where its fighter was built, feet down.
        floors.push_back(stand.fighter.root->transform().position().y - kSinkTolerance);
        // A hinge holds each piece at its pivot: its distance from the hand barely changes.
        auto& r = reach.emplace_back();
        for (GameObject* piece : stand.pieces) {
            r.push_back(distance(piece->transform().position().xy(), stand.fighter.frontHand->position()) + 0.5f);
        }
    }
    for (int step = 0; step < 100; ++step) {
        h.steps(1);
        for (size_t i = 0; i < stands.size(); ++i) {
            const GalleryStand& stand = stands[i];
            // Floors are stacked: a weapon that fell through its own lands on the next one down.
            for (size_t p = 0; p < stand.pieces.size(); ++p) {
                // A loose piece waits where it was placed, whatever the hand does.
                if (!weaponDefinition(stand.weapon).pieces[p].hinged) continue;
                GameObject* piece = stand.pieces[p];
                Vec2 at = piece->getComponent<RigidBody>()->position();
                Vec2 hand = stand.fighter.frontHand->position();
                ASSERT_LT(distance(at, hand), reach[i][p]) << piece->name << " after " << step << " steps";
                ASSERT_GT(at.y, floors[i]) << piece->name << " after " << step << " steps";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, WeaponsHeld, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Red" : "Blue"); });

// At the fight's start framing every weapon a fighter holds reads at 40 pixels or more along
// its longest side, on the 1280 x 720 screen.
TEST(WeaponsInTheFight, EveryHeldWeaponReadsAtFortyPixelsOrMoreAtTheStartFraming) {
    constexpr int kReleased = 40;
    constexpr float kLeastPixels = 40;
    for (int k = 1; k <= kWeaponCount; ++k) {
        test::Harness h;
        registerGameScenes(h.registry());
        ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager& state = *GameManager::instance;
        state.map = 14;
        state.weaponB = state.weaponR = k;
        h.steps(kReleased);
        Camera* camera = Camera::main(h.scene());
        ASSERT_NE(camera, nullptr);
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const WeaponPiece& piece : weaponDefinition(k).pieces) {
            GameObject* o = h.scene().find(piece.blueName);
            auto* look = o ? o->getComponent<SpriteRenderer>() : nullptr;
            if (!look || !look->sprite) continue;
            Sprite::Bounds b = look->sprite->bounds();
            for (Vec2 corner : {b.min, b.max, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}}) {
                Vec2 at = camera->worldToScreen(o->transform().transformPoint(corner));
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
        }
        float longest = std::max(high.x - low.x, high.y - low.y);
        EXPECT_GE(longest, kLeastPixels) << "weapon " << k << " is " << longest << " pixels long";
    }
}

}  // namespace
}  // namespace ka
