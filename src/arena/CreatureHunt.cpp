/*
 * Re-aims the computer-played fighters on a repeating timer; between passes a fighter keeps the
 * target it was last given.
 */
#include "arena/CreatureHunt.h"

#include "arena/CreatureSpawner.h"
#include "fighter/PlayerDirection.h"
#include "platform/GameObject.h"

namespace ka {

void CreatureHunt::start() {
    every(kRethinkSeconds, kRethinkSeconds, [this] { pickPrey(); });
}

void CreatureHunt::pickPrey() {
    for (const Ref<PlayerDirection>& ref : hunters) {
        PlayerDirection* hunter = ref.get();
        if (!hunter || !hunter->AI) continue;
        Vec2 at = hunter->transform().position().xy();
        GameObject* prey = nullptr;
        float best = 0;
        for (const Ref<CreatureSpawner>& pool : pools) {
            GameObject* candidate = pool ? pool->nearestLive(at) : nullptr;
            if (!candidate) continue;
            float distance = (candidate->transform().position().xy() - at).lengthSquared();
            // Squared distances sort like real ones; on a tie the earlier pool's creature stays.
            if (!prey || distance < best) {
                prey = candidate;
                best = distance;
            }
        }
        // Written even when null, so the old target is dropped once no pool has a live creature.
        hunter->target = prey;
    }
}

}  // namespace ka
