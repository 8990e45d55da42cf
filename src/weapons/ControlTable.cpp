#include "weapons/ControlTable.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace ka {
namespace {

using V = ControlVariant;

constexpr Color kIceCreamRed{1, 0, 0};
constexpr Color kFlailBlue{0, 0.3f, 1};
constexpr Color kFlailRed{1, 0.3f, 0};
constexpr Color kBowBlue{0, 0.7f, 1};
constexpr Color kBowRed{1, 0, 0};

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
V symbol(int cooldown, V::HandlingBody body = V::HandlingBody::Own) {
    V v;
    v.handlingBody = body;
    v.cooldownAtRelease = cooldown;
    v.readyBlue = V::kSideBlue;
    v.readyRed = V::kSideRed;
    return v;
}

// The indicator follows the drawn power or the throw count: the weapon paints it.
V ownLook(int cooldown, V::Handling handling = V::Handling::BeforeReading) {
    V v;
    v.handling = handling;
    v.cooldownAtRelease = cooldown;
    return v;
}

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
    // The boot's indicator is its trail, which it paints itself.
    t["Boot"] = flail(V::Handling::None, 200);
    t["Boot"].yoyoPowerAtRelease = kYoyoPowerAtRelease;
    t["Boot"].readyBlue.reset();
    t["Boot"].readyRed.reset();
    t["Boot"].used.reset();
    // Side colour or red, by the drawn power.
    t["Bouclier"] = flail(V::Handling::BeforeReading, 200);
    t["Bouclier"].readyBlue.reset();
    t["Bouclier"].readyRed.reset();
    t["Bouclier"].used = V::kGrey;

    t["katana"] = symbol(375);
    t["Faux"] = symbol(370);
    t["IceCream"] = symbol(150);
    t["IceCream"].readyRed = kIceCreamRed;
    t["Hache"] = symbol(270, V::HandlingBody::Arm);
    t["Lancier"] = symbol(200, V::HandlingBody::Arm);
    t["SCi"] = symbol(220, V::HandlingBody::Arm);

    t["Pioche"] = ownLook(150);
    t["Guitarre"] = ownLook(150);
    t["lightsab"] = ownLook(10);
    t["Baguette"] = ownLook(100);
    t["IronHand"] = ownLook(140);
    t["InfinityGauntlet"] = ownLook(200);
    t["Shuriken"] = ownLook(50);

    // Launchers: swung after the stick is read, the gun sprite painted per weapon.
    t["Gun"] = ownLook(190, V::Handling::AfterReading);
    t["Sniper"] = ownLook(220, V::Handling::AfterReading);
    t["Bazouka"] = ownLook(220, V::Handling::AfterReading);
    t["bomb"] = ownLook(90, V::Handling::AfterReading);

    V& gauntlet = t["Gauntlet"] = ownLook(239, V::Handling::None);
    gauntlet.gate = V::Gate::CooldownBelowTwo;
    gauntlet.readyBlue = V::kWhite;
    gauntlet.readyRed = V::kWhite;
    gauntlet.used = V::kBlack;

    // Pulled home by its own homing force instead of a handling force.
    V& boomerang = t["Boomerang"] = ownLook(0, V::Handling::None);
    boomerang.gate = V::Gate::WeaponHeld;
    boomerang.releaseCountdown = V::Countdown::None;

    // Cooldown is the bow's shot delay; its ability has a countdown of its own, and no sound.
    V& bow = t["Arc"] = ownLook(200, V::Handling::AfterReading);
    bow.gate = V::Gate::UltCountdownDone;
    bow.releaseCountdown = V::Countdown::CooldownUlt;
    bow.soundAtRelease = false;
    bow.readyBlue = kBowBlue;
    bow.readyRed = kBowRed;
    bow.used = V::kBlack;

    // The hook fires only from home, which its launch decides; its sound plays there too.
    V& hook = t["grappin"] = ownLook(0, V::Handling::AfterReading);
    hook.handlingFactor = V::HandlingFactor::Speed;
    hook.releaseCountdown = V::Countdown::None;
    hook.soundAtRelease = false;

    // Turned toward the aim by its own off-centre force; two shot sounds take turns.
    V& portal = t["PortalGun"] = ownLook(20, V::Handling::None);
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
