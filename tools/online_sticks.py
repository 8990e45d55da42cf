#!/usr/bin/env python3
"""Writes a stick script for one side of a duel, STEPS long: the fighter walks at the other one and
away, power-jumps, raises its shield and swings and fires its weapon, at moments drawn from SEED.
The online tests give each side its own script:  online_sticks.py blue|red STEPS SEED"""
import math
import random
import sys


def main():
    side, steps, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    toward = 1 if side == "blue" else -1
    lines = [f"# {side}: {steps} steps of a duel, drawn from seed {seed} (tools/online_sticks.py)"]
    events = []
    step = 0
    while step < steps:
        kind = rng.choice(["walk", "walk", "back", "jump", "shield", "idle"])
        length = rng.randint(10, 60)
        if kind == "walk":
            events.append((step, "move", (0.25 * toward, 0.0)))
        elif kind == "back":
            events.append((step, "move", (-0.25 * toward, 0.0)))
        elif kind == "jump":
            events.append((step, "move", (0.0, 0.25)))
        elif kind == "shield":
            events.append((step, "move", (0.0, -0.25)))
        else:
            events.append((step, "move", None))
        # Swings while the legs do their part, and now and then a held stick let go to fire.
        for at in range(step + rng.randint(0, 5), step + length, rng.randint(8, 16)):
            angle = rng.uniform(0, 2 * math.pi)
            events.append((at, "weapon", (0.24 * math.cos(angle), 0.24 * math.sin(angle))))
        if rng.random() < 0.3:
            events.append((step + length - 1, "weapon", None))
        step += length
    events.sort(key=lambda e: (e[0], e[1]))
    for at, stick, value in events:
        if at >= steps:
            continue
        name = f"{side}-{stick}"
        lines.append(f"{at} {name} up" if value is None else f"{at} {name} {value[0]:.4f} {value[1]:.4f}")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
