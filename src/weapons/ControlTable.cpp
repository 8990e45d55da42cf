#include "weapons/ControlTable.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace ka {
namespace {

using V = ControlVariant;

constexpr Color kIceCreamRed{1, 0, 0};
constexpr Color kFlailBlue{0, 0.3f, 1};
constexpr Color kFlailRed{1, 0.3f, 0};
constexpr Color kBowBlue{0, 0.7f, 1};
constexpr Color kBowRed{1, 0, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kMagenta{1, 0, 1};
constexpr Color kSniperBlue{0, 1, 1};
constexpr Color kKatanaUsed{1, 1, 1, 0.3f};
constexpr Color kIronHandUsed{1, 1, 1, 0.5f};
constexpr float kIronHandReadyAlpha = 0.9f;
// The pickaxe's logos: dynamite, rock, piston.
constexpr Color kTntLogo{0.9f, 0.15f, 0.1f};
constexpr Color kRockLogo{0.62f, 0.6f, 0.58f};
constexpr Color kPistonLogo{0.6f, 0.38f, 0.16f};

// Sword and hammer: the gauge decides, the stick × 2 is both release and dash.
V gauge(V::Handling handling) {
    V v;
    v.capture = V::Capture::RawDoubled;
    v.gate = V::Gate::Always;
    v.handling = handling;
    v.warmUpAfterArming = true;
    v.releaseCountdown = V::Countdown::None;
    v.soundAtRelease = false;
    return v;
}

// The flail family: no capture in a long cooldown's first 50 steps, a second countdown.
V flail(V::Handling handling, int cooldown) {
    V v;
    v.capture = V::Capture::BeforeLongCooldown;
    v.handling = handling;
    v.cooldownAtRelease = cooldown;
    v.countsYoyoPower = true;
    v.readyBlue = V::kSideBlue;
    v.readyRed = V::kSideRed;
    v.used = V::kWhite;
    return v;
}

// Swung by the handling force before the stick is read; the indicator in the side colours.
V symbol(int cooldown, Color used, V::HandlingBody body = V::HandlingBody::Own) {
    V v;
    v.handlingBody = body;
    v.cooldownAtRelease = cooldown;
    v.readyBlue = V::kSideBlue;
    v.readyRed = V::kSideRed;
    v.used = used;
    return v;
}

// A weapon whose indicator has a look of its own: ready per side, or by the drawn power.
V ownLook(int cooldown, V::Handling handling, Color readyBlue, Color readyRed, Color used) {
    V v;
    v.handling = handling;
    v.cooldownAtRelease = cooldown;
    v.readyBlue = readyBlue;
    v.readyRed = readyRed;
    v.used = used;
    return v;
}

V byPower(int cooldown, std::vector<std::optional<Color>> colours, Color used) {
    V v = ownLook(cooldown, V::Handling::BeforeReading, V::kSideBlue, V::kSideRed, used);
    v.powerColours = std::move(colours);
    return v;
}

constexpr auto kBefore = V::Handling::BeforeReading;
constexpr auto kAfter = V::Handling::AfterReading;
constexpr auto kNoHandling = V::Handling::None;

std::map<std::string, V, std::less<>> buildTable() {
    std::map<std::string, V, std::less<>> t;
    t["Sword"] = gauge(V::Handling::None);
    // Only while not dashing: the hammer tells through handlingAllowed().
    t["Hammer"] = gauge(V::Handling::AfterReading);

    constexpr int kYoyoPowerAtRelease = 30;
    t["Knife"] = flail(V::Handling::None, 20);
    t["Knife"].used.reset();
    t["Lance"] = flail(V::Handling::BeforeReading, 200);
    t["Lance"].handlingFactor = V::HandlingFactor::Speed;
    t["Lance"].yoyoPowerAtRelease = kYoyoPowerAtRelease;
    // Its forward strokes sound, the release itself does not.
    t["Lance"].soundAtRelease = false;
    t["Pinceau"] = flail(V::Handling::BeforeReading, 225);
    t["Pinceau"].handlingFactor = V::HandlingFactor::Speed;
    t["Pinceau"].yoyoPowerAtRelease = kYoyoPowerAtRelease;
    t["Pinceau"].releaseVolume = 0.5f;
    // Only while the ball is not hanging still: the flail tells through handlingAllowed().
    t["Yoyo"] = flail(V::Handling::AfterReading, 200);
    t["Yoyo"].handlingFactor = V::HandlingFactor::Speed;
    t["Yoyo"].handlingScale = 1.2f;
    t["Yoyo"].yoyoPowerAtRelease = kYoyoPowerAtRelease;
    t["Yoyo"].readyBlue = kFlailBlue;
    t["Yoyo"].readyRed = kFlailRed;
    t["Yoyo"].used = V::kGrey;
    // The boot's indicator in the side colours (its trail takes the same colours).
    t["Boot"] = flail(V::Handling::None, 200);
    t["Boot"].yoyoPowerAtRelease = kYoyoPowerAtRelease;
    // Side colour or red, by the drawn power.
    t["Bouclier"] = flail(V::Handling::BeforeReading, 200);
    t["Bouclier"].powerColours = {std::nullopt, kRed};
    t["Bouclier"].used = V::kGrey;
    // The wave and the rush each play their own sound.
    t["Bouclier"].soundAtRelease = false;

    t["katana"] = symbol(375, kKatanaUsed);
    t["Faux"] = symbol(370, V::kBlack);
    t["IceCream"] = symbol(150, V::kWhite);
    t["IceCream"].readyRed = kIceCreamRed;
    // The axe sounds when its slam meets the ground.
    t["Hache"] = symbol(270, V::kWhite, V::HandlingBody::Arm);
    t["Hache"].soundAtRelease = false;
    t["Lancier"] = symbol(200, V::kBlack, V::HandlingBody::Arm);
    t["SCi"] = symbol(220, V::kBlack, V::HandlingBody::Arm);

    t["Pioche"] = byPower(150, {kTntLogo, kRockLogo, kPistonLogo}, V::kWhite);
    t["Guitarre"] = byPower(150, {kRed, kGreen, kMagenta}, V::kWhite);
    t["Guitarre"].soundAtRelease = false;
    t["Baguette"] = byPower(100, {kRed, kGreen, kMagenta}, V::kWhite);
    // Each of the scepter's, the guitar's and the iron hand's powers plays its own sound.
    t["Baguette"].soundAtRelease = false;
    t["IronHand"] = byPower(140,
                            {kRed.withAlpha(kIronHandReadyAlpha), kGreen.withAlpha(kIronHandReadyAlpha),
                             kMagenta.withAlpha(kIronHandReadyAlpha)},
                            kIronHandUsed);
    t["IronHand"].soundAtRelease = false;
    t["InfinityGauntlet"] = byPower(
            200, {kRed, Color{0, 1, 1}, kMagenta, kGreen, Color{1, 1, 0}, Color{1, 0.5f, 0}}, V::kWhite);
    t["InfinityGauntlet"].releaseVolume = 0.4f;
    t["lightsab"] = ownLook(10, kBefore, V::kSideBlue, V::kSideRed, V::kWhite);
    // Shown while a star is ready, hidden while cooling.
    t["Shuriken"] = ownLook(50, kBefore, V::kSideBlue, V::kSideRed, V::kHidden);
    // A star and the dash each play their own sound.
    t["Shuriken"].soundAtRelease = false;

    // Launchers: swung after the stick is read.
    t["Gun"] = ownLook(190, kAfter, kBowBlue, kBowRed, V::kBlack);
    t["Sniper"] = ownLook(220, kAfter, kSniperBlue, kRed, V::kBlack);
    t["Bazouka"] = ownLook(220, kAfter, V::kWhite, V::kWhite, V::kHidden);
    t["bomb"] = ownLook(90, kAfter, V::kBlack, V::kBlack, V::kWhite);

    V& gauntlet = t["Gauntlet"] = ownLook(239, kNoHandling, V::kWhite, V::kWhite, V::kBlack);
    gauntlet.gate = V::Gate::CooldownBelowTwo;

    // Pulled home by its own homing force instead of a handling force; cooling while thrown.
    V& boomerang = t["Boomerang"] = ownLook(0, kNoHandling, V::kSideBlue, V::kSideRed, V::kWhite);
    boomerang.gate = V::Gate::WeaponHeld;
    boomerang.releaseCountdown = V::Countdown::None;

    // Cooldown is the bow's shot delay; its ability has a countdown of its own, and no sound.
    V& bow = t["Arc"] = ownLook(200, kAfter, kBowBlue, kBowRed, V::kBlack);
    bow.gate = V::Gate::UltCountdownDone;
    bow.releaseCountdown = V::Countdown::CooldownUlt;
    bow.soundAtRelease = false;

    // The hook fires only from home, which its launch decides; its sound plays there too.
    V& hook = t["grappin"] = ownLook(0, kAfter, V::kSideBlue, V::kSideRed, V::kWhite);
    hook.handlingFactor = V::HandlingFactor::Speed;
    hook.releaseCountdown = V::Countdown::None;
    hook.soundAtRelease = false;

    // Turned toward the aim by its own off-centre force; two shot sounds take turns.
    V& portal = t["PortalGun"] = ownLook(20, kNoHandling, V::kSideBlue, V::kSideRed, V::kWhite);
    portal.soundAtRelease = false;
    return t;
}

const std::map<std::string, V, std::less<>>& table() {
    static const auto t = buildTable();
    return t;
}

}  // namespace

const ControlVariant& ControlTable::row(std::string_view behaviourClass) {
    auto it = table().find(behaviourClass);
    if (it == table().end()) {
        std::fprintf(stderr, "no control row for weapon class %.*s\n", static_cast<int>(behaviourClass.size()),
                     behaviourClass.data());
        std::abort();
    }
    return it->second;
}

bool ControlTable::has(std::string_view behaviourClass) { return table().contains(behaviourClass); }

}  // namespace ka
