/*
 * Owns the game objects and drives their components through activation, start, the per-step and
 * per-frame hooks, and destruction. New components queue for activation, which waits until the
 * outermost build scope closes; starts are queued apart and run by runPendingStarts(). Live
 * behaviours sit in one list per hook, ordered by creation, and those that leave are only marked
 * stale until a pass can drop them. Destroying likewise only marks and queues, and flushDestroys()
 * does the freeing.
 */
#include "platform/Scene.h"

#include <algorithm>
#include "platform/Behaviour.h"
#include "platform/render/Drawable.h"

namespace ka {

Scene::Scene(Engine& engine) : engine_(&engine) {
    // Each hook value is a bit, tested against a behaviour's unusedHooks_, restingHooks_ and
    // listedIn_ masks.
    physicsSteppers_.hook = Behaviour::kPhysicsStepHook;
    framers_.hook = Behaviour::kFrameHook;
    lateFramers_.hook = Behaviour::kLateFrameHook;
}

Scene::~Scene() { destroyEverything(); }

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    // Objects and components draw from the same counter, so creation numbers are unique across
    // both.
    o.creation_ = ++created_;
    if (parent) o.transform().setParent(parent, false);
    return o;
}

GameObject& Scene::instantiate(const Template& t, const Pose& pose) {
    // The scope holds activation back until the template has returned, so components wake in a
    // fully built object. A template that instantiates another raises the depth to 2, and the
    // flush comes only when it is back at 0.
    BuildScope scope(*this);
    return t(*this, pose);
}

Scene::BuildScope::BuildScope(Scene& s) : scene_(s) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
    if (--scene_.buildDepth_ == 0) scene_.flushActivations();
}

void Scene::registerComponent(Component& c) {
    c.creation_ = ++created_;
    if (auto* d = componentCast<Drawable>(&c)) drawOrder_.add(*d, c.gameObject().creation_, c.creation_);
    if (auto* b = componentCast<Behaviour>(&c)) {
        // Room for every behaviour that may be live at once: going live allocates nothing.
        for (HookList* list : hookLists()) {
            if (b->unusedHooks_ & list->hook) continue;
            // Doubling keeps reallocations rare: with room for 4, the fifth registration reserves
            // 10.
            if (++list->registered > list->members.capacity()) list->members.reserve(2 * list->registered);
        }
    }
    queueActivation(c);
}

void Scene::queueActivation(Component& c) {
    if (c.pendingActivation_) return;
    c.pendingActivation_ = true;
    pendingActivation_.emplace_back(c);
}

void Scene::flushActivations() {
    // A call made from within a flush returns at once; the outer loop picks up whatever was added.
    if (building() || flushing_ || pendingActivation_.empty()) return;
    // Awake/onEnable may build more; those join the end of this same pass.
    flushing_ = true;
    // Goes by index because refreshState() may append to the vector and move its storage. The flag
    // is cleared first, so the component can be queued again during its own refresh.
    for (size_t i = 0; i < pendingActivation_.size(); ++i) {
        Component* c = pendingActivation_[i].get();
        if (!c || !c->pendingActivation_) continue;
        c->pendingActivation_ = false;
        c->refreshState();
    }
    pendingActivation_.clear();
    flushing_ = false;
}

void Scene::queueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.emplace_back(c);
}

// Activation goes first so that starts it queues run in this same call, as do those queued by
// another component's start.
void Scene::runPendingStarts() {
    flushActivations();
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        if (Component* c = pendingStart_[i].get()) c->runStart();
    }
    pendingStart_.clear();
}

template <void (Behaviour::*hook)()>
void Scene::runHook(HookList& list) {
    // By index: a hook may bring behaviours to life, which join the list (behaviourWentLive).
    // Those that went idle or left the hook since the last pass go first. One that leaves it
    // during this pass may still be called in it: a behaviour leaves only a hook with nothing to do.
    if (list.stale) dropStale(list);
    list.running = true;
    for (list.at = 0; list.at < list.members.size(); ++list.at) {
        Behaviour* b = list.members[list.at];
        // The check is needed since a behaviour that went idle during the pass stays in the list
        // until it ends, and one may be live before it has started.
        if (b->live_ && b->started_) (b->*hook)();
    }
    list.running = false;
    if (list.stale) dropStale(list);
}

void Scene::dropStale(HookList& list) {
    std::erase_if(list.members, [&list](Behaviour* b) {
        bool unused = (b->unusedHooks_ & list.hook) != 0;
        if (!unused && b->live_ && !(b->restingHooks_ & list.hook)) return false;
        // Only leaving the hook gives up the reserved place; an idle or resting behaviour may come
        // back and keeps it.
        if (unused) --list.registered;
        b->listedIn_ &= static_cast<std::uint8_t>(~list.hook);
        return true;
    });
    list.stale = false;
}

// Must be called after live_ has taken its new value, which decides the direction.
void Scene::liveChanged(Component& c) {
    auto* b = componentCast<Behaviour>(&c);
    if (!b) return;
    if (c.live_) behaviourWentLive(*b);
    else behaviourWentIdle(*b);
}

void Scene::behaviourWentLive(Behaviour& b) {
    for (HookList* list : hookLists()) join(*list, b);
}

void Scene::join(HookList& list, Behaviour& b) {
    // The listedIn_ bit keeps a behaviour from being entered twice, as when it goes idle and live
    // again before the stale entries are dropped.
    if ((b.unusedHooks_ | b.listedIn_ | b.restingHooks_) & list.hook) return;
    auto at = std::upper_bound(list.members.begin(), list.members.end(), b.creation_,
                               [](auto creation, const Behaviour* x) { return creation < x->creation_; });
    // Suppose creations 1, 4 and 7 are listed and the pass is at 4. Number 2 goes in at index 1,
    // so the position moves to 2 to stay on 4, and number 2 is first called next pass. Number 9
    // lands at the end and is still called in this one.
    auto index = static_cast<size_t>(at - list.members.begin());
    list.members.insert(at, &b);
    b.listedIn_ |= list.hook;
    // A pass under way is past that place already: it goes on from the behaviour it was at.
    if (list.running && index <= list.at) ++list.at;
}

void Scene::hookLeft(Behaviour& b, std::uint8_t hook) {
    for (HookList* list : hookLists()) {
        if (list->hook == hook && (b.listedIn_ & hook)) list->stale = true;
    }
}

// The resting bit must be cleared before this call, or join() turns the behaviour away. One that
// is not live joins when it goes live.
void Scene::stepsWoken(Behaviour& b) {
    if (b.live_) join(physicsSteppers_, b);
}

void Scene::behaviourWentIdle(Behaviour& b) {
    for (HookList* list : hookLists()) {
        // Removing the entry here would shift the members under a running pass, so it is only
        // marked.
        if (b.listedIn_ & list->hook) list->stale = true;
    }
}

void Scene::physicsStep() { runHook<&Behaviour::physicsStep>(physicsSteppers_); }
void Scene::frame() { runHook<&Behaviour::frame>(framers_); }
void Scene::lateFrame() { runHook<&Behaviour::lateFrame>(lateFramers_); }

void Scene::destroy(GameObject& object) { markDestroy(object); }

void Scene::destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyQueued_ = true;
    // A component queued twice would be looked at again in flushDestroys() after it was freed.
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), &component) == componentDestroyQueue_.end()) {
        componentDestroyQueue_.push_back(&component);
    }
}

// The whole subtree is marked at once, so lookups skip it from now on, but only its top is queued;
// flushDestroys() finds the rest from there.
void Scene::markDestroy(GameObject& o) {
    if (o.destroyPending_) return;
    struct Mark {
        static void subtree(GameObject& g) {
            g.destroyPending_ = true;
            for (Transform* c : g.transform().children()) subtree(c->gameObject());
        }
    };
    Mark::subtree(o);
    destroyQueue_.push_back(&o);
}

// Shrinks the hook lists without adjusting a pass's position, so it must not run while a hook pass
// is under way.
void Scene::flushDestroys() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The work lists are borrowed from members and handed back at the end, so their room is
        // reused from one flush to the next.
        std::vector<Component*> dying = std::move(spareDying_);
        std::vector<GameObject*> roots = std::move(spareRoots_);
        std::vector<GameObject*> doomed = std::move(spareDoomed_);
        dying.clear();
        roots.clear();
        doomed.clear();
        for (Component* c : componentDestroyQueue_) {
            // Components of a doomed object are left out here, as they are gathered with the
            // object below.
            if (!c->destroyed_ && !c->gameObject().destroyPending_) dying.push_back(c);
        }
        componentDestroyQueue_.clear();
        roots.swap(destroyQueue_);
        struct Collect {
            static void subtree(GameObject& g, std::vector<GameObject*>& out) {
                out.push_back(&g);
                for (Transform* c : g.transform().children()) subtree(c->gameObject(), out);
            }
        };
        for (GameObject* r : roots) Collect::subtree(*r, doomed);
        for (GameObject* g : doomed) {
            for (auto& c : g->components_) dying.push_back(c.get());
        }
        // Hooks first, while everything is still in place.
        for (Component* c : dying) {
            // A child destroyed before its parent is collected twice, once as its own root and
            // once in the parent's subtree; this keeps its hooks from running again.
            if (c->destroyed_) continue;
            if (c->live_) {
                c->live_ = false;
                c->onDisable();
                c->objectDeactivated();
            }
            c->destroyed_ = true;
            GameObject::structureChanged();
            c->onDestroy();
            if (auto* b = componentCast<Behaviour>(c)) {
                for (HookList* list : hookLists()) {
                    if (!(b->unusedHooks_ & list->hook)) --list->registered;
                }
            }
        }
        for (HookList* list : hookLists()) {
            // The lists hold plain pointers, so destroyed behaviours must leave them before the
            // components are freed.
            std::erase_if(list->members, [](const Behaviour* b) { return b->destroyed_; });
        }
        drawOrder_.removeIf([](const Drawable& d) { return d.destroyed_; });
        for (Component* c : dying) {
            GameObject& owner = c->gameObject();
            // A doomed object frees its components along with itself; only components destroyed on
            // their own are erased here.
            if (owner.destroyPending_) continue;
            std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (GameObject* r : roots) {
            // A surviving parent must not keep a pointer to a freed child. Only the roots need
            // this, since deeper objects go together with their parents.
            if (Transform* p = r->transform().parent_) std::erase(p->children_, &r->transform());
            r->transform().parent_ = nullptr;
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
        spareDying_ = std::move(dying);
        spareRoots_ = std::move(roots);
        spareDoomed_ = std::move(doomed);
    }
}

void Scene::clearForLoad(std::string name, int buildIndex) {
    for (auto& o : objects_) {
        // Only top-level objects are looked at, so a child stays or goes with its root whatever
        // its own survivesLoads_ says.
        if (!o->transform().parent() && !o->survivesLoads_) markDestroy(*o);
    }
    // Runs before the name and index change, so the hooks of dying components still see the old
    // scene's.
    flushDestroys();
    name_ = std::move(name);
    buildIndex_ = buildIndex;
    ++loads_;
}

// Takes objects that survive loads too. The destructor calls it so that hooks run while the
// scene's members still exist.
void Scene::destroyEverything() {
    for (auto& o : objects_) {
        if (!o->transform().parent()) markDestroy(*o);
    }
    flushDestroys();
}

// With duplicate names the earliest created match wins, as objects_ keeps creation order.
GameObject* Scene::find(std::string_view name) const {
    for (auto& o : objects_) {
        if (o->name == name && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Scene::findIncludingInactive(std::string_view name) const {
    for (auto& o : objects_) {
        if (o->name == name && !o->destroyPending_) return o.get();
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_) {
        if (o->tag == tag && !o->destroyPending_ && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_) {
        if (o->tag == tag && !o->destroyPending_ && o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

}  // namespace ka
