#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>
#include "Harness.h"
#include "arena/MeteoreApparition.h"
#include "content/GameScenes.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"
#include "state/GameManager.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/randompower/InfinityGauntlet.h"
#include "weapons/randompower/lightsab.h"

namespace ka {
namespace {

// Blue holds the weapon in the real fight scene; red stands with a dagger.
class Fight {
public:
    explicit Fight(int weapon, std::uint64_t seed) : h(seed) {
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager& state = *GameManager::instance;
        state.map = 14;
        state.weaponB = weapon;
        state.weaponR = 12;
        h.steps(kSettle);
        for (WeaponBehaviour* w : h.scene().findAll<WeaponBehaviour>()) {
            if (w->control.PlayerOneOrTwo) continue;
            auto* sabre = dynamic_cast<lightsab*>(w);
            if (!held || (sabre && sabre->MainSabre)) held = w;
        }
    }

    GameObject* object(const std::string& name) { return h.scene().findIncludingInactive(name); }
    bool on(const std::string& name) {
        GameObject* o = object(name);
        return o && o->activeSelf();
    }
    void off(const std::string& name) {
        if (GameObject* o = object(name)) o->setActive(false);
    }
    PlayerDirection* red() {
        for (PlayerDirection* d : h.scene().findAll<PlayerDirection>()) {
            if (d->PlayerOneOrTwo) return d;
        }
        return nullptr;
    }
    // Waits for the weapon to be ready, then lets go toward red.
    void release() {
        while (held->control.Cooldown > 0) h.steps(1);
        held->control.Power = {1, 0};
        held->control.directionChosen = true;
        h.steps(1);
    }

    static constexpr int kSettle = 60;
    test::Harness h;
    WeaponBehaviour* held = nullptr;
};

// What shows that one power went off, read in the step after the release; `reset` clears it
// before the next release.
struct Effect {
    std::function<bool(Fight&)> fired;
    std::function<void(Fight&)> reset;
};

Effect object(std::string name) {
    return {[name](Fight& f) { return f.on(name); }, [name](Fight& f) { f.off(name); }};
}

Effect meteors() {
    auto spawner = [](Fight& f) -> MeteoreApparition* {
        auto* gauntlet = dynamic_cast<InfinityGauntlet*>(f.held);
        return gauntlet ? gauntlet->MeteorLOL.get() : nullptr;
    };
    return {[spawner](Fight& f) { return spawner(f) && spawner(f)->Enable; },
            [spawner](Fight& f) {
                if (MeteoreApparition* m = spawner(f)) m->Enable = false;
            }};
}

Effect confusion() {
    // Red's stick is offset, and stars turn over its head.
    return {[](Fight& f) {
                return f.red() && (f.red()->Devx != 0 || f.red()->Devy != 0) && f.on("Confusion Bleu");
            },
            [](Fight& f) {
                if (auto* g = dynamic_cast<InfinityGauntlet*>(f.held)) g->ChangePlayer = false;
                if (PlayerDirection* d = f.red()) d->Devx = d->Devy = 0;
            }};
}

Effect shieldRush() {
    // The rushing shield swells; it is back to its size by the next release.
    return {[](Fight& f) { return f.held->transform().localScale().x > 1.5f; }, [](Fight&) {}};
}

struct DrawCase {
    int index;
    std::vector<Effect> powers;  // in the order of the drawn number
    int releases;                // enough, for the case's seed, to reach every power
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << WeaponCatalogue::find(c.index)->displayName; }

const std::vector<DrawCase>& cases() {
    static const std::vector<DrawCase> table{
        {5, {object("MagicArrow Bleu"), object("Caisse Bleu"), object("Teleportation Bleu")}, 12},
        {13, {object("Laser Bleu"), object("UpSouffle Bleu"), object("RandomAttackNote Bleu")}, 12},
        {22, {shieldRush(), object("Shockwave Bleu")}, 10},
        {23,
         {object("Protection Bleu"), object("TrouNoir Bleu"), meteors(), object("Ralentissement Bleu"), confusion(),
          object("Rayon Bleu")},
         30},
        {27, {object("Tnt Bleu"), object("Rock Bleu"), object("Piston Bleu")}, 12},
        {29, {object("Flamme Bleu"), object("Propulsion"), object("LaserMain Bleu")}, 12},
    };
    return table;
}

// Every release fires the power the indicator showed before it, and over the seeded draws every
// power of the weapon comes up.
class PowerDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(PowerDraws, EachReleaseFiresTheShownPowerAndEveryPowerComesUp) {
    const DrawCase& c = GetParam();
    Fight f(c.index, 7);
    ASSERT_NE(f.held, nullptr);
    std::set<int> reached;
    for (int r = 0; r < c.releases && reached.size() < c.powers.size(); ++r) {
        for (const Effect& e : c.powers) e.reset(f);
        while (f.held->control.Cooldown > 0) f.h.steps(1);
        const int shown = f.held->control.StatePower;
        ASSERT_GE(shown, 0);
        ASSERT_LT(shown, static_cast<int>(c.powers.size()));
        f.release();
        for (size_t p = 0; p < c.powers.size(); ++p) {
            EXPECT_EQ(c.powers[p].fired(f), static_cast<int>(p) == shown)
                    << "release " << r << " showed power " << shown << "; power " << p;
        }
        reached.insert(shown);
    }
    EXPECT_EQ(reached.size(), c.powers.size()) << "powers reached in " << c.releases << " releases";
}

INSTANTIATE_TEST_SUITE_P(Weapons, PowerDraws, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<DrawCase>& info) {
                             return std::string(WeaponCatalogue::find(info.param.index)->behaviour);
                         });

// The lightsaber draws once a second; one draw in fifteen charges lightning, one a force push, the
// rest nothing. A charged power waits for the main sabre's next release and goes off with it.
TEST(LightsaberDraws, LightningAndForcePushEachChargeAndGoOffWithTheNextRelease) {
    Fight f(25, 7);
    auto* sabre = dynamic_cast<lightsab*>(f.held);
    ASSERT_NE(sabre, nullptr);
    ASSERT_TRUE(sabre->MainSabre);
    std::set<int> reached;
    int emptyDraws = 0;
    for (int second = 0; second < 120 && reached.size() < 2; ++second) {
        f.h.steps(lightsab::kDrawEvery);
        if (!sabre->powerAcitavtion) {
            emptyDraws += 1;
            continue;
        }
        const int power = sabre->power;
        ASSERT_TRUE(power == lightsab::kLightning || power == lightsab::kForcePush) << power;
        const std::string strike = power == lightsab::kLightning ? "forceEclairPower Bleu" : "forcePunchPower Bleu";
        f.off(strike);
        EXPECT_TRUE((power == lightsab::kLightning ? sabre->forceEclair : sabre->forcePunch)->activeSelf())
                << "the glow shows the waiting power";
        f.release();
        EXPECT_TRUE(f.on(strike));
        EXPECT_FALSE(sabre->powerAcitavtion);
        reached.insert(power);
    }
    EXPECT_EQ(reached.size(), 2u);
    EXPECT_GT(emptyDraws, 0) << "most draws charge nothing";
}

}  // namespace
}  // namespace ka
