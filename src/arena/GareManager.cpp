#include "arena/GareManager.h"

#include <cmath>
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {
namespace {

void signal(const Ref<GameObject>& train, const Ref<SpriteRenderer>& light) {
    if (!train || !light) return;
    light->color = std::abs(train->transform().position().x) > GareManager::kNear ? GareManager::kAway : GareManager::kComing;
}

}  // namespace

// The lights are found once; the trains are read every frame.
void GareManager::start() {
    if (AlarmeHaut) upper_ = AlarmeHaut->getComponent<SpriteRenderer>();
    if (AlarmeBas) lower_ = AlarmeBas->getComponent<SpriteRenderer>();
}

void GareManager::frame() {
    signal(Train1, upper_);
    signal(Train2, lower_);
}

}  // namespace ka
