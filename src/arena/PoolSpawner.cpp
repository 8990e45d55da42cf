/*
 * Fills the pool; derived spawners call this before they set their timer.
 */
#include "arena/PoolSpawner.h"

#include "platform/GameObject.h"

namespace ka {

void PoolSpawner::fillPool() {
    blocs.fill(scene(), bloc, pooledAmount, {transform().position(), transform().rotation()});
}

}  // namespace ka
