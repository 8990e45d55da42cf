/*
 * Checks that drawables are drawn, and picked by a press, in an order that follows their current
 * fields. A stage builds a small scene of named drawables, the renderer draws it into a recording
 * painter, and the names written down are compared with the expected list. The world part comes
 * before the screen part; within the world the layer counts first, then the order, the depth and
 * the creation. The main test carries one stage through its cases, so each expected list includes
 * the effects of the earlier changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>
#include "../../../bench/AllocationCounter.h"
#include "Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ka {
namespace {

// Writes down what the renderer drew, in order: each sprite and image by the red of its colour,
// which the stage makes unique, and each label by its text.
class DrawnNames : public Painter {
public:
    std::map<float, std::string> byRed;
    std::vector<std::string> drawn;

    int width() const override { return 1280; }
    int height() const override { return 720; }
    void clear(Color) override {}
    void triangles(std::span<const Vertex> vertices, std::span<const int>) override {
        // The lookup compares floats exactly, which works because the reds are multiples of 1/64
        // and so have an exact binary form. An unknown red is written as ? and shows up as a
        // mismatch in the list. front() needs at least one vertex in the batch.
        auto name = byRed.find(vertices.front().color.r);
        drawn.push_back(name == byRed.end() ? "?" : name->second);
    }
    void bitmap(const Bitmap&, Vec2, Vec2, Color) override {}
    void text(std::string_view utf8, Vec2, float, Color, TextAlign, bool) override { drawn.emplace_back(utf8); }
    // The size depends on the font size alone, so layout gets the same answer whatever the text
    // is.
    Vec2 measureText(std::string_view, float sizePixels, bool) override { return {sizePixels, sizePixels}; }
};

using Names = std::vector<std::string>;

// World sprites A, B (a child of Holder), C and the world label L, made in that order, then a
// canvas with the full-screen images P and Q; everything at depth 0, layer 0, order 0.
struct Stage {
    test::Harness h;
    DrawnNames painter;
    Renderer renderer;
    // Points at components that live in the scene. An entry stays here after its object is
    // destroyed, so a case may index only names that are still alive.
    std::map<std::string, Drawable*> parts;
    GameObject* canvas = nullptr;

    Stage() {
        h.build([&](Scene& s) {
            s.createObject("Main Camera").addComponent<Camera>();
            sprite(s, "A");
            GameObject& holder = s.createObject("Holder");
            sprite(s, "B", &holder.transform());
            sprite(s, "C");
            auto& label = s.createObject("L").addComponent<TextLabel>();
            label.text = "L";
            parts["L"] = &label;
            // The canvas is stored before the first image is made, because image() takes its
            // transform as the parent.
            canvas = &s.createObject("Canvas");
            canvas->addComponent<Canvas>();
            image(s, "P");
            image(s, "Q");
        });
    }

    Drawable& sprite(Scene& s, const std::string& name, Transform* parent = nullptr) {
        return add(name, s.createObject(name, parent).addComponent<SpriteRenderer>());
    }
    // A second sprite on an object made earlier.
    Drawable& spriteOn(const std::string& object, const std::string& name) {
        return add(name, h.scene().findIncludingInactive(object)->addComponent<SpriteRenderer>());
    }
    Drawable& image(Scene& s, const std::string& name) {
        GameObject& o = s.createObject(name, &canvas->transform());
        auto& rect = o.addComponent<RectTransform>();
        // Anchors at opposite corners stretch the image over its whole parent, so P and Q both lie
        // under the middle of the screen.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        auto& picture = o.addComponent<UiImage>();
        picture.color = colourFor(name);
        return *(parts[name] = &picture);
    }
    Drawable& add(const std::string& name, SpriteRenderer& r) {
        // The box is white so that the tint set next reaches the painter unchanged and its red
        // still matches the key in byRed.
        r.sprite = std::make_shared<const Sprite>(Sprite().roundedBox({1, 1}, 0, {1, 1, 1}));
        r.color = colourFor(name);
        return *(parts[name] = &r);
    }
    Color colourFor(const std::string& name) {
        // The first name gets 1/64 and the second 2/64. Entries are never removed from byRed, so
        // no red is handed out twice, and up to 64 names keep it within 1.
        float red = static_cast<float>(painter.byRed.size() + 1) / 64.0f;
        painter.byRed[red] = name;
        return {red, 0, 0, 1};
    }

    Drawable& operator[](const std::string& name) { return *parts.at(name); }
    GameObject& object(const std::string& name) { return *h.scene().findIncludingInactive(name); }

    // Draws one frame and returns a copy of the names. The list is cleared first, as the painter
    // would otherwise add to that of the last frame.
    Names drawn() {
        painter.drawn.clear();
        renderer.render(h.scene(), painter);
        return painter.drawn;
    }
    // Reads the screen part of the order list without drawing. Hidden entries stay in that list
    // with shown unset, so they are skipped here.
    Names listedOnScreen() {
        Names out;
        for (const DrawOrder::Entry& e : h.scene().drawOrder().screen()) {
            if (e.shown) out.push_back(e.drawable->gameObject().name);
        }
        return out;
    }
};

// One stage through a run of changes, each drawn as a frame after the last: the order is repaired
// from where the previous frame left it.
TEST(DrawOrderTest, EachFrameDrawsInTheOrderOfTheFieldsAsTheyAreNow) {
    struct Case {
        const char* change;
        std::function<void(Stage&)> apply;
        Names drawn;
    };
    const std::vector<Case> cases{
        {"as built: the world by creation, then the screen", [](Stage&) {}, {"A", "B", "C", "L", "P", "Q"}},
        {"a higher order draws later", [](Stage& s) { s["A"].sortingOrder = 1; }, {"B", "C", "L", "A", "P", "Q"}},
        {"a lower layer draws first whatever its order",
         [](Stage& s) {
             // C ends up with the highest order in the world, 5 against A's 1, and still comes
             // first: the layer is compared before the order.
             s["C"].sortingLayer = -1;
             s["C"].sortingOrder = 5;
         },
         {"C", "B", "L", "A", "P", "Q"}},
        {"far draws before near", [](Stage& s) { s.object("L").transform().setPosition(Vec3{0, 0, 2}); },
         {"C", "L", "B", "A", "P", "Q"}},
        {"a parent's depth counts", [](Stage& s) { s.object("Holder").transform().setPosition(Vec3{0, 0, 3}); },
         {"C", "B", "L", "A", "P", "Q"}},
        {"the screen goes by order alone", [](Stage& s) { s["P"].sortingOrder = 1; }, {"C", "B", "L", "A", "Q", "P"}},
        {"a label turned to the screen goes among the screen ones by its creation",
         [](Stage& s) { s["L"].screenSpace = true; }, {"C", "B", "A", "L", "Q", "P"}},
        {"an inactive one is skipped, whatever it changes meanwhile",
         [](Stage& s) {
             // The order of -1 set while A is hidden shows only two cases later, when A returns
             // ahead of B, whose order is 0.
             s.object("A").setActive(false);
             s["A"].sortingOrder = -1;
         },
         {"C", "B", "L", "Q", "P"}},
        {"a disabled one is skipped", [](Stage& s) { s["Q"].setEnabled(false); }, {"C", "B", "L", "P"}},
        {"shown again, each comes back in its place",
         [](Stage& s) {
             s.object("A").setActive(true);
             s["Q"].setEnabled(true);
         },
         {"C", "A", "B", "L", "Q", "P"}},
        {"new ones join in place, one added to an older object among that object's own",
         [](Stage& s) {
             s.spriteOn("A", "A2").sortingOrder = -1;
             s.h.build([&](Scene& scene) {
                 s.sprite(scene, "D").sortingOrder = 1;
                 s.image(scene, "R");
             });
         },
         {"C", "A", "A2", "B", "D", "L", "Q", "R", "P"}},
        {"destroyed ones leave, children with their parent",
         [](Stage& s) {
             s.h.scene().destroy(s.object("Holder"));
             s.h.scene().destroy(s.object("Q"));
             // A harness frame runs before the next draw, giving the scene the chance to carry out
             // both removals.
             s.h.frame();
         },
         {"C", "A", "A2", "D", "L", "R", "P"}},
        {"equal keys keep creation order",
         [](Stage& s) {
             // With equal layers and orders, and these four at depth 0, creation alone decides. A2
             // comes before C although its component was added much later, since it counts with
             // its object A.
             for (const char* name : {"A", "A2", "C", "D"}) {
                 s[name].sortingLayer = 0;
                 s[name].sortingOrder = 0;
             }
             s["P"].sortingOrder = 0;
         },
         {"A", "A2", "C", "D", "L", "P", "R"}},
    };
    Stage stage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply(stage);
        EXPECT_EQ(stage.drawn(), c.drawn);
    }
    // The seven are A, A2, C, D, L, P and R. This looks at the list itself, since a destroyed part
    // that was merely skipped while drawing would not show in the names.
    EXPECT_EQ(stage.h.scene().drawOrder().all().size(), 7u) << "the destroyed ones are gone from the list";
}

// The order is repaired for a press as for a frame: the top-most image is the one drawn last.
TEST(DrawOrderTest, APressTakesTheImageDrawnLastAsTheOrderIsNow) {
    Stage stage;
    Scene& scene = stage.h.scene();
    // The point is the middle of the 1280x720 output, where both full-screen images lie, so only
    // the order can decide between them.
    auto top = [&] { return EventSystem::raycast(scene, {640, 360}); };
    EXPECT_EQ(top(), &stage["Q"]) << "made last";
    stage["P"].sortingOrder = 1;
    EXPECT_EQ(top(), &stage["P"]) << "a higher order, without a frame between";
    stage["Q"].sortingOrder = 2;
    stage.object("Q").setActive(false);
    EXPECT_EQ(top(), &stage["P"]) << "an inactive image takes nothing";
    stage.object("Q").setActive(true);
    EXPECT_EQ(top(), &stage["Q"]);
    // The list is read before the next draw, so the order seen here is the one the presses left
    // behind.
    EXPECT_EQ(stage.listedOnScreen(), (Names{"P", "Q"}));
    EXPECT_EQ(stage.drawn(), (Names{"A", "B", "C", "L", "P", "Q"})) << "and it is the order drawn";
}

// Once there is room, moving things around and drawing or pressing again allocates nothing.
TEST(DrawOrderTest, RepairingTheOrderAllocatesNothing) {
    Stage stage;
    // The first frame lets the lists grow to all six parts. No press comes before the count
    // starts, so the first raycast is measured as well.
    stage.drawn();
    long before = bench::allocationCount();
    for (int frame = 0; frame < 10; ++frame) {
        stage["A"].sortingOrder = frame % 3;
        stage["P"].sortingOrder = -frame;
        stage.object("Holder").transform().setPosition(Vec3{0, 0, static_cast<float>(frame % 2)});
        stage.object("C").setActive(frame % 2 == 0);
        // clear keeps the vector's capacity, and render is called directly because drawn() would
        // return a copy and so allocate.
        stage.painter.drawn.clear();
        stage.renderer.render(stage.h.scene(), stage.painter);
        EventSystem::raycast(stage.h.scene(), {640, 360});
    }
    EXPECT_EQ(bench::allocationCount() - before, 0);
}

}  // namespace
}  // namespace ka
