#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace ka {

std::uint32_t detail::newComponentTypeIndex() {
    // 0 marks a component whose exact class is not known; componentCast asks dynamic_cast for it.
    static std::uint32_t next = 1;
    return next++;
}

Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    refreshState();
}

bool Component::doomed() const { return destroyed_ || destroyQueued_ || owner_->destroyPending(); }

void Component::refreshState() {
    if (destroyed_) return;
    Scene& s = scene();
    bool objectActive = owner_->activeInHierarchy();
    bool wantLive = objectActive && enabled_;
    bool wasObjectActive = objectWasActive_;
    objectWasActive_ = objectActive;
    if (!wantLive && live_) {
        live_ = false;
        s.liveChanged(*this);
        onDisable();
    }
    if (wasObjectActive && !objectActive) objectDeactivated();
    if (!wantLive) return;
    if (!objectActive || (awoken_ && (live_ || !wantLive))) return;
    // Becoming awake or live waits while the component is new or a build is open.
    if (pendingActivation_ || s.building()) {
        s.queueActivation(*this);
        return;
    }
    // One-per-run components destroy themselves in awake(): a doomed one goes no further, so the
    // copy never gets a step or a frame in which to act.
    if (doomed()) return;
    if (!awoken_) {
        awoken_ = true;
        awake();
        if (doomed() || !owner_->activeInHierarchy()) return;
    }
    if (enabled_ && !live_) {
        live_ = true;
        s.liveChanged(*this);
        onEnable();
        if (!started_ && live_) s.queueStart(*this);
    }
}

void Component::runStart() {
    startQueued_ = false;
    if (started_ || !live_ || doomed()) return;
    started_ = true;
    start();
}

}  // namespace ka
