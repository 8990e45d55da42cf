#pragma once
#include <optional>
#include <vector>
#include "platform/Math.h"

namespace ka {

// One row of the weapons' control table: where a weapon's charge-and-release model differs from
// the common one. Every weapon class is built with its own row.
struct ControlVariant {
    // What the release vector keeps from a pushed stick.
    enum class Capture {
        // The normalised aim, every step it is not zero.
        Always,
        // The raw stick × 2, taken before normalising (sword and hammer: it is also their dash).
        RawDoubled,
        // The normalised aim, except in the first 50 steps of a long cooldown (flail family):
        // while Cooldown is 150 or more a pushed stick neither captures nor arms.
        BeforeLongCooldown,
    };
    // When arming and release are tested.
    enum class Gate {
        CooldownDone,       // Cooldown <= 0
        CooldownBelowTwo,   // Cooldown < 2 (gauntlet)
        UltCountdownDone,   // CooldownUlt < 0 (bow: Cooldown is its shot delay)
        WeaponHeld,         // while the weapon says it is in the hand (boomerang)
        Always,             // no gate: the weapon's own gauge decides (sword, hammer)
    };
    enum class Handling { None, BeforeReading, AfterReading };
    enum class HandlingBody { Own, Arm };
    enum class HandlingFactor { Maniment, Speed };
    // Which countdown a release restarts.
    enum class Countdown { None, Cooldown, CooldownUlt };

    Capture capture = Capture::Always;
    Gate gate = Gate::CooldownDone;
    Handling handling = Handling::BeforeReading;
    HandlingBody handlingBody = HandlingBody::Own;
    HandlingFactor handlingFactor = HandlingFactor::Maniment;
    // Multiplies the handling factor (the flail swings 1.2 times its speed).
    float handlingScale = 1;
    // Sword and hammer count their warm-up after the arming test, not before.
    bool warmUpAfterArming = false;
    Countdown releaseCountdown = Countdown::Cooldown;
    int cooldownAtRelease = 0;
    // The flail family's second countdown, counted every step and restarted by some releases.
    bool countsYoyoPower = false;
    std::optional<int> yoyoPowerAtRelease;
    // Whether the release itself plays PowerAbility (some weapons play it inside their ability).
    bool soundAtRelease = true;
    float releaseVolume = 1;
    // The ready indicator: its ready colour per side (none: the weapon paints it by its power or
    // gauge) and its colour once used (none: left as it is).
    std::optional<Color> readyBlue;
    std::optional<Color> readyRed;
    std::optional<Color> used;
    // Weapons that draw a power show it: the ready colour by StatePower, overriding the side
    // colours; an empty entry stands for the side colour.
    std::vector<std::optional<Color>> powerColours;

    static constexpr Color kSideBlue{0, 1, 1};
    static constexpr Color kSideRed{1, 1, 0};
    static constexpr Color kWhite{1, 1, 1};
    static constexpr Color kBlack{0, 0, 0};
    static constexpr Color kGrey{0.7f, 0.7f, 0.7f};
    static constexpr Color kHidden{0, 0, 0, 0};
};

}  // namespace ka
