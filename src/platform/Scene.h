#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/render/DrawOrder.h"

namespace ka {

class Behaviour;
class Engine;
class Scene;

// A template is a builder function; instantiating it calls it.
using Template = std::function<GameObject&(Scene&, const Pose&)>;

// The live set of objects. One Scene lives as long as the Engine; loading another scene destroys
// every object that does not survive loads and runs the new scene's builder.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // How many scenes have been loaded into it: what is worked out from the name and index holds
    // until this changes.
    std::uint64_t loads() const { return loads_; }

    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const Template& t, const Pose& pose = {});

    // While a scope is open, awake/onEnable of what is being built waits until the outermost scope
    // closes, so that builders can set every field first.
    class BuildScope {
    public:
        explicit BuildScope(Scene& s);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    private:
        Scene& scene_;
    };

    void destroy(GameObject& object);
    void destroy(Component& component);

    // Active objects only, first match in creation order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Any object, active or not.
    GameObject* findIncludingInactive(std::string_view name) const;

    template <class T>
    T* findComponent(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) continue;
            for (auto& c : o->components()) {
                if (auto* t = componentCast<T>(c.get())) out.push_back(t);
            }
        }
        return out;
    }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every drawable of the scene, live or not, in draw order; joined as they are added, left as
    // they are destroyed, and repaired by whoever reads it (the renderer, the pointer's raycast).
    DrawOrder& drawOrder() { return drawOrder_; }
    size_t objectCount() const { return objects_.size(); }

    // --- driven by the Engine's loop ---
    void flushActivations();
    void runPendingStarts();
    void physicsStep();
    void frame();
    void lateFrame();
    void flushDestroys();
    // Destroys every object that does not survive loads, then records the new scene's name.
    void clearForLoad(std::string name, int buildIndex);
    void destroyEverything();

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    void registerComponent(Component& c);
    void queueActivation(Component& c);
    void queueStart(Component& c);
    void markDestroy(GameObject& o);
    bool building() const { return buildDepth_ > 0; }
    // The behaviours one hook runs on: the live ones whose class has the hook, in creation order.
    // One that goes idle is skipped and leaves after the next pass; one that goes live joins at its
    // place, which a pass under way reaches only if it is still ahead, as if it had been there all
    // along. Pooled objects waiting inactive cost a pass nothing.
    struct HookList {
        std::vector<Behaviour*> members;
        std::uint8_t hook = 0;
        size_t registered = 0;  // behaviours that may join: room is kept for them all
        size_t at = 0;          // during a pass, the index of the behaviour whose hook runs
        bool running = false;
        bool stale = false;  // a member went idle or resting or turned out not to have the hook
    };
    // A component went live or idle (Component::refreshState).
    void liveChanged(Component& c);
    // A template on the hook, so that each pass calls it directly rather than through a pointer.
    template <void (Behaviour::*hook)()>
    void runHook(HookList& list);
    void dropStale(HookList& list);
    void behaviourWentLive(Behaviour& b);
    void behaviourWentIdle(Behaviour& b);
    // Puts a live behaviour on a hook's list at its place (creation order).
    void join(HookList& list, Behaviour& b);
    // A behaviour no longer needs a hook (it rests, or its class turned out not to have it): its
    // list drops it before its next pass. And one woken by Behaviour::wakeForSteps.
    void hookLeft(Behaviour& b, std::uint8_t hook);
    void stepsWoken(Behaviour& b);
    std::array<HookList*, 3> hookLists() { return {&physicsSteppers_, &framers_, &lateFramers_}; }

    Engine* engine_;
    std::string name_;
    int buildIndex_ = -1;
    std::uint64_t loads_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    HookList physicsSteppers_;
    HookList framers_;
    HookList lateFramers_;
    DrawOrder drawOrder_;
    std::uint64_t created_ = 0;
    // Kept between destroy passes for their room (a pass that starts inside one takes fresh ones).
    std::vector<Component*> spareDying_;
    std::vector<GameObject*> spareRoots_;
    std::vector<GameObject*> spareDoomed_;
    std::vector<Ref<Component>> pendingActivation_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    int buildDepth_ = 0;
    bool flushing_ = false;
};

}  // namespace ka
