/*
 * Checks how level records are read from XML, first from short documents given as text, then from
 * the shipped asset through a component in a scene. Each level becomes a map from key to text, and
 * problems in a document are told by whether anything was logged.
 */
#include "text/LoadXmlData.h"

#include <gtest/gtest.h>
#include <memory>
#include "Harness.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/SilentServices.h"

namespace ka {
namespace {

using Record = LoadXmlData::Record;

// An object child is stored under its name attribute, the other children under their tag. Unknown
// tags and object names, such as "other" and "Cone", are dropped without a log entry. A repeated
// key keeps its first value and an object without a name is skipped, both with an entry. Malformed
// XML gives no levels at all.
TEST(LoadXmlData, LevelsAreReadWhereverTheyStandKeepingFirstValues) {
    struct Case {
        const char* what;
        const char* document;
        std::vector<Record> levels;
        bool logged;
    };
    const Case cases[] = {
        {"no level", "<levels><stage><name>x</name></stage></levels>", {}, false},
        {"name only", "<levels><level><name>One</name></level></levels>", {{{"name", "One"}}}, false},
        {"every child",
         "<l><level><name>A</name><tutorial>t</tutorial><object name=\"Cube\">1</object>"
         "<object name=\"Cylinder\">2</object><object name=\"Capsule\">3</object><object name=\"Sphere\">4</object>"
         "<finaltext>end</finaltext><other>x</other><object name=\"Cone\">9</object></level></l>",
         {{{"name", "A"}, {"tutorial", "t"}, {"Cube", "1"}, {"Cylinder", "2"}, {"Capsule", "3"}, {"Sphere", "4"},
           {"finaltext", "end"}}},
         false},
        {"nested, in document order",
         "<w><level><name>1</name></level><group><deep><level><name>2</name></level></deep></group>"
         "<level><name>3</name></level></w>",
         {{{"name", "1"}}, {{"name", "2"}}, {{"name", "3"}}},
         false},
        {"duplicate key", "<w><level><name>first</name><name>second</name></level></w>", {{{"name", "first"}}}, true},
        {"object without a name", "<w><level><object>5</object><name>n</name></level></w>", {{{"name", "n"}}}, true},
        {"malformed", "<w><level><name>n</level></w>", {}, true},
    };
    for (const Case& c : cases) {
        // The log is shared between cases, so it is emptied to make the count below belong to this
        // document alone.
        Log::clear();
        EXPECT_EQ(LoadXmlData::readLevels(c.document), c.levels) << c.what;
        EXPECT_EQ(Log::count() > 0, c.logged) << c.what;
    }
}

TEST(LoadXmlData, TheShippedDocumentLoadsWhenItsSceneStarts) {
    test::Harness h;
    h.engine().setServices(std::make_unique<SilentServices>());
    LoadXmlData* loader = nullptr;
    h.build([&](Scene& s) {
        loader = &s.createObject("Levels").addComponent<LoadXmlData>();
        // Set while the scene is built, before the first step starts the component and makes it
        // read the asset.
        loader->GameAsset = "Levels/levels";
    });
    h.steps(1);
    ASSERT_EQ(loader->levels.size(), 2u);
    EXPECT_EQ(loader->levels[0].at("name"), "First steps");
    EXPECT_EQ(loader->levels[1].at("Sphere"), "3");
    // After loading, obj holds the record of the last level read.
    EXPECT_EQ(loader->obj, loader->levels.back());
}

}  // namespace
}  // namespace ka
