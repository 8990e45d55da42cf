/*
 * Pins down the order and timing of the hooks that the engine calls on behaviours, from awake to
 * destroy. Recorder components write their one-off hooks into a journal owned by the fixture and
 * count physics steps and frames, and the tests compare both with exact expectations. Objects are
 * made inside h.build, which holds the hooks back until the builder returns, so a component can be
 * fully set up first; h.steps then drives the phases. Small helper behaviours switch others on, or
 * destroy others or themselves, from inside a hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "Harness.h"
#include "platform/Behaviour.h"

namespace ka {
namespace {

// Records every hook it receives into a shared journal as "name:hook".
class Recorder : public Behaviour {
public:
    // Must be set before the first hook arrives, as note() writes through it unchecked.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int steps = 0;
    int frames = 0;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    // Steps and frames are counted, not journalled, so the expected journals don't depend on how
    // long a test runs.
    void physicsStep() override { ++steps; }
    void frame() override { ++frames; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { journal->push_back(label + ":" + hook); }
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the harness, whose teardown still reports
    test::Harness h;

    // Call it inside a build: the journal and label are filled in after the component is added,
    // which is in time only because hooks wait there.
    Recorder& recorder(GameObject& o, std::string label) {
        auto& r = o.addComponent<Recorder>();
        r.journal = &journal;
        r.label = std::move(label);
        return r;
    }
};

TEST_F(LifecycleTest, AwakeAndEnableOfAWholeBuildRunBeforeAnyStartAndStartRunsOnce) {
    h.build([&](Scene& s) {
        recorder(s.createObject("a"), "a");
        recorder(s.createObject("b"), "b");
        EXPECT_TRUE(journal.empty()) << "hooks must wait until the builder returns";
    });
    // Each object gets its awake and enable together before the next one wakes; starts come with
    // the first step.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable"}));
    h.steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingDoesNotStartAgain) {
    GameObject* parent = nullptr;
    Recorder* child = nullptr;
    h.build([&](Scene& s) {
        parent = &s.createObject("parent");
        child = &recorder(s.createObject("child", &parent->transform()), "c");
    });
    h.steps(2);
    EXPECT_EQ(child->steps, 2);
    parent->setActive(false);
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    // The child's own flag stays set, which is why reactivating the parent alone brings it back.
    EXPECT_TRUE(child->gameObject().activeSelf());
    h.steps(2);
    EXPECT_EQ(child->steps, 2) << "no steps while inactive";
    parent->setActive(true);
    h.steps(1);
    EXPECT_EQ(child->steps, 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:disable", "c:enable"}));
}

TEST_F(LifecycleTest, ObjectBuiltInactiveWakesOnFirstActivation) {
    GameObject* o = nullptr;
    h.build([&](Scene& s) {
        o = &s.createObject("late");
        recorder(*o, "l");
        // Switched off before the builder returns, so the awake is withheld too, not just the
        // enable.
        o->setActive(false);
    });
    h.steps(1);
    EXPECT_TRUE(journal.empty());
    o->setActive(true);
    // Both hooks run inside setActive itself, with no step in between; start is still to come.
    EXPECT_EQ(journal, (std::vector<std::string>{"l:awake", "l:enable"}));
}

TEST_F(LifecycleTest, DisablingOneBehaviourStopsOnlyItsOwnHooks) {
    Recorder* a = nullptr;
    Recorder* b = nullptr;
    h.build([&](Scene& s) {
        GameObject& o = s.createObject("o");
        a = &recorder(o, "a");
        b = &recorder(o, "b");
    });
    h.steps(1);
    a->setEnabled(false);
    h.steps(2);
    EXPECT_EQ(a->steps, 1);
    EXPECT_EQ(b->steps, 3);
    // One frame came with the single step before the switch-off, and none after it.
    EXPECT_EQ(a->frames, 1);
    EXPECT_EQ(journal.back(), "a:disable");
}

// Takes every hook from its base.
class InheritedRecorder : public Recorder {};

// Overrides the frame hook only.
class FrameCounter : public Behaviour {
public:
    int frames = 0;
    void frame() override { ++frames; }
};

TEST_F(LifecycleTest, HooksRunWhetherOverriddenHereOrInABaseAlsoOnObjectsBuiltInactive) {
    GameObject* o = nullptr;
    InheritedRecorder* inherited = nullptr;
    FrameCounter* framer = nullptr;
    h.build([&](Scene& s) {
        o = &s.createObject("pooled");
        inherited = &o->addComponent<InheritedRecorder>();
        inherited->journal = &journal;
        framer = &o->addComponent<FrameCounter>();
        o->setActive(false);
    });
    // These steps pass while the object is inactive and must not show in the counts below.
    h.steps(2);
    o->setActive(true);
    h.steps(3);
    EXPECT_EQ(inherited->steps, 3);
    EXPECT_EQ(inherited->frames, 3);
    EXPECT_EQ(framer->frames, 3);
}

// Switches its targets on, in its own physics step.
class Enabler : public Behaviour {
public:
    std::vector<Behaviour*> targets;
    bool armed = false;
    int steps = 0;
    void physicsStep() override {
        // Counted before the early return, so idle steps count as well.
        ++steps;
        if (!armed) return;
        for (Behaviour* t : targets) t->setEnabled(true);
        // One shot: the targets are switched on in a single step, and later steps leave them
        // alone.
        armed = false;
    }
};

TEST_F(LifecycleTest, ABehaviourSwitchedOnInAStepRunsInThatStepOnlyIfItComesLaterInCreationOrder) {
    Recorder *before = nullptr, *after = nullptr;
    Enabler* enabler = nullptr;
    h.build([&](Scene& s) {
        GameObject& o = s.createObject("o");
        before = &recorder(o, "before");
        enabler = &o.addComponent<Enabler>();
        after = &recorder(o, "after");
        // Creation order is before, enabler, after, and steps run in that order.
        enabler->targets = {before, after};
    });
    h.steps(1);
    before->setEnabled(false);
    after->setEnabled(false);
    h.steps(2);
    enabler->armed = true;
    h.steps(1);
    EXPECT_EQ(before->steps, 1) << "its turn in that step had passed";
    // One step at the start, none in the two while disabled, and one in the step that switched it
    // on.
    EXPECT_EQ(after->steps, 2);
    h.steps(1);
    EXPECT_EQ(before->steps, 2);
    EXPECT_EQ(after->steps, 3);
    // 1 + 2 + 1 + 1 steps; it was never switched off itself.
    EXPECT_EQ(enabler->steps, 5) << "once a step, also in the step that switched the others on";
}

// Destroys its target from inside a physics step.
class Destroyer : public Behaviour {
public:
    Ref<GameObject> target;
    bool seenAfterDestroy = false;
    void physicsStep() override {
        // The handle goes null once the target is gone, so later steps do nothing.
        if (GameObject* t = target.get()) {
            t->destroy();
            // Read again right after destroy() to show that the object outlives the call.
            seenAfterDestroy = target.get() != nullptr;
        }
    }
};

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfThePhaseAndHandlesGoNull) {
    Destroyer* d = nullptr;
    Ref<GameObject> victim;
    Ref<Recorder> victimRecorder;
    h.build([&](Scene& s) {
        d = &s.createObject("destroyer").addComponent<Destroyer>();
        GameObject& v = s.createObject("victim");
        victimRecorder = &recorder(v, "v");
        recorder(s.createObject("victim-child", &v.transform()), "vc");
        victim = &v;
        d->target = victim;
    });
    // Taken after the build, so it includes the victim and its child, the two that must vanish.
    size_t before = h.scene().objectCount();
    h.steps(1);
    EXPECT_TRUE(d->seenAfterDestroy) << "still there until the phase ends";
    EXPECT_FALSE(victim);
    EXPECT_FALSE(victimRecorder);
    EXPECT_EQ(h.scene().objectCount(), before - 2);
    EXPECT_EQ(h.scene().find("victim-child"), nullptr);
    // Just the last four entries, since the hooks from before the destruction don't matter here.
    std::vector<std::string> tail(journal.end() - 4, journal.end());
    // The parent's hooks come before the child's, and each is disabled before it is destroyed.
    EXPECT_EQ(tail, (std::vector<std::string>{"v:disable", "v:destroy", "vc:disable", "vc:destroy"}));
}

TEST_F(LifecycleTest, LookupsByNameTagTypeAndChild) {
    h.build([&](Scene& s) {
        GameObject& a = s.createObject("Perso");
        a.tag = "blue";
        GameObject& head = s.createObject("Tete", &a.transform());
        head.tag = "tete";
        recorder(head, "head");
        GameObject& hidden = s.createObject("Hidden");
        recorder(hidden, "hidden");
        hidden.setActive(false);
    });
    EXPECT_EQ(h.scene().find("Tete")->tag, "tete");
    // A plain find passes over inactive objects, as does findAll unless given true.
    EXPECT_EQ(h.scene().find("Hidden"), nullptr);
    EXPECT_NE(h.scene().findIncludingInactive("Hidden"), nullptr);
    EXPECT_EQ(h.scene().findWithTag("blue")->name, "Perso");
    EXPECT_EQ(h.scene().find("Perso")->findChild("Tete")->name, "Tete");
    EXPECT_EQ(h.scene().findAll<Recorder>().size(), 1u);
    EXPECT_EQ(h.scene().findAll<Recorder>(true).size(), 2u);
    // "Perso" has no recorder of its own, so this one is found on its child "Tete".
    EXPECT_NE(h.scene().find("Perso")->getComponentInChildren<Recorder>(), nullptr);
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

// A one-per-run component: a copy removes itself (or its object) as it wakes.
class SelfRemover : public Recorder {
public:
    bool wholeObject = true;
    void awake() override {
        // Journalled first, so that the awake shows even though the removal follows at once.
        Recorder::awake();
        // Destroying the object takes its other components along; the else branch removes this
        // component alone.
        if (wholeObject) gameObject().destroy();
        else scene().destroy(*this);
    }
};

TEST_F(LifecycleTest, ABehaviourDestroyedInItsAwakeRunsNoFurtherHook) {
    for (bool wholeObject : {true, false}) {
        // The fixture's journal serves both rounds, so the first round's entries must go.
        journal.clear();
        SelfRemover* copy = nullptr;
        Recorder* neighbour = nullptr;
        h.build([&](Scene& s) {
            GameObject& o = s.createObject("Copy");
            // Added before the neighbour, so its awake runs first and the neighbour's fate is
            // already decided when its turn comes.
            copy = &o.addComponent<SelfRemover>();
            copy->journal = &journal;
            copy->label = "copy";
            copy->wholeObject = wholeObject;
            neighbour = &recorder(o, "neighbour");
        });
        // Read before the step, because the copy's destroy hook has run by the end of it and the
        // pointer must not be used after that.
        int copySteps = copy->steps + copy->frames;
        h.steps(1);
        // Its neighbour on a doomed object never wakes either; beside a lone doomed component it lives on.
        std::vector<std::string> expected{"copy:awake", "copy:destroy", "neighbour:destroy"};
        // The neighbour even starts before the copy's destroy hook comes. The copy gets no disable
        // in either round, since it was never enabled.
        if (!wholeObject) expected = {"copy:awake", "neighbour:awake", "neighbour:enable", "neighbour:start", "copy:destroy"};
        EXPECT_EQ(journal, expected) << (wholeObject ? "its object destroyed" : "itself destroyed");
        EXPECT_EQ(copySteps, 0);
    }
}

}  // namespace
}  // namespace ka
