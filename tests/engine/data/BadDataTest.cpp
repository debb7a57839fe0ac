// Bad values in data files (tests/data/bad/): each is reported with the file and the field, and the
// load carries on with the default or with the entries that are fine.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/effects/EffectsTypes.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneTypes.h"

namespace {

// Root of the bad files; the test build supplies the directory as a string literal, which is
// joined here at compile time.
const std::string Bad = VELMORA_TEST_DATA_DIR "/bad";

struct Entry {
    std::string code, text;
};

// One field for each kind of limit. The initial values are what a rejected entry falls back to, so
// the checks below compare with them; changing one here means changing its check.
struct LimitedThing : engine::Asset {
    float radius = 0.5f;
    engine::Vector3 size{1, 1, 1};
    float duration = 0.3f;
    float fieldOfView = 60;
    float elevation = 45;
    int winScore = 10;
    std::vector<std::string> languages{"en"};
    std::vector<Entry> entries;
};

// A limit applies to the Field named just before it, so the order of the chain matters. Above and
// Below exclude the bound, Min includes it: a radius of 0 is refused, a duration of 0 is fine.
// Built on first use and shared by the tests that load a LimitedThing.
engine::TypeRegistry& Types() {
    static engine::TypeRegistry types = [] {
        engine::TypeRegistry r;
        r.Record<Entry>("Entry").Field("code", &Entry::code).Field("text", &Entry::text);
        r.Asset<LimitedThing>("LimitedThing")
            .Field("radius", &LimitedThing::radius)
            .Above(0)
            .Field("size", &LimitedThing::size)
            .Above(0)
            .Field("duration", &LimitedThing::duration)
            .Min(0)
            .Field("fieldOfView", &LimitedThing::fieldOfView)
            .Above(0)
            .Max(179)
            .Field("elevation", &LimitedThing::elevation)
            .Above(0)
            .Below(90)
            .Field("winScore", &LimitedThing::winScore)
            .Min(0)
            .Field("languages", &LimitedThing::languages)
            .NonEmpty()
            .Field("entries", &LimitedThing::entries)
            .UniqueBy("code");
        return r;
    }();
    return types;
}

// The codes that survived loading, in order, so a test can compare them in one step.
std::vector<std::string> Codes(const LimitedThing& t) {
    std::vector<std::string> codes;
    for (const Entry& e : t.entries) codes.push_back(e.code);
    return codes;
}

// One asset file with the errors it must log and a check on the object that results. An empty list
// means that nothing may be logged.
struct LimitCase {
    const char* asset;
    std::vector<std::string> logged; // fragments of the error lines, in order (after the file name)
    std::function<void(const LimitedThing&)> check;
};

// A value outside its limit does not stop the load: Load must not throw, and the check then runs
// on the object it returned.
TEST(BadData, ValuesOutsideTheirLimitsAreReportedAndTheDefaultIsKept) {
    const LimitCase cases[] = {
        {"ZeroRadius",
         {"/radius: 0 is not above 0; the default is kept"},
         [](const LimitedThing& t) { EXPECT_EQ(t.radius, 0.5f); }},
        {"NegativeRadius",
         {"/radius: -2.5 is not above 0"},
         [](const LimitedThing& t) { EXPECT_EQ(t.radius, 0.5f); }},
        {"FlatSize",
         {"/size: component 1: 0 is not above 0"},
         [](const LimitedThing& t) { EXPECT_EQ(t.size, engine::Vector3(1, 1, 1)); }},
        {"NegativeDuration",
         {"/duration: -1 is below 0"},
         [](const LimitedThing& t) { EXPECT_EQ(t.duration, 0.3f); }},
        {"ZeroFieldOfView",
         {"/fieldOfView: 0 is not above 0"},
         [](const LimitedThing& t) { EXPECT_EQ(t.fieldOfView, 60); }},
        {"WideFieldOfView",
         {"/fieldOfView: 200 is above 179"},
         [](const LimitedThing& t) { EXPECT_EQ(t.fieldOfView, 60); }},
        {"FlatElevation",
         {"/elevation: 90 is not below 90"},
         [](const LimitedThing& t) { EXPECT_EQ(t.elevation, 45); }},
        {"NegativeWinScore",
         {"/winScore: -3 is below 0"},
         [](const LimitedThing& t) { EXPECT_EQ(t.winScore, 10); }},
        {"NoLanguages",
         {"/languages: expected at least one entry"},
         [](const LimitedThing& t) { EXPECT_EQ(t.languages, std::vector<std::string>{"en"}); }},
        {"BadCodes",
         {"/entries/1/code: each entry needs a non-empty 'code'",
          "/entries/3/code: 'en' is used by an earlier entry",
          "/entries/4/code: each entry needs a non-empty 'code'"},
         [](const LimitedThing& t) {
             // Entries 1, 3 and 4 are dropped, which leaves those at 0 and 2. The errors count
             // positions in the file, not in the shortened list, so a reader can find the entry.
             EXPECT_EQ(Codes(t), (std::vector<std::string>{"en", "de"}));
             EXPECT_EQ(t.entries[0].text, "Hello") << "the first of a repeated code is kept";
         }},
        {"AllGood",
         {},
         [](const LimitedThing& t) {
             // These differ from the defaults 0.5, 0.3 and 10, so they prove the file was read;
             // the two zeros also sit exactly on their Min.
             EXPECT_EQ(t.radius, 0.25f);
             EXPECT_EQ(t.duration, 0);
             EXPECT_EQ(t.winScore, 0);
             EXPECT_EQ(Codes(t), std::vector<std::string>{"en"});
         }},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.asset);
        engine::ScopedLogCapture capture;
        // A new database and a new capture for each case, so the lines counted belong to this
        // asset alone.
        engine::AssetDatabase assets(Bad + "/limits", Types());
        std::shared_ptr<LimitedThing> thing;
        ASSERT_NO_THROW(thing = assets.Load<LimitedThing>(c.asset));
        const auto& lines = capture.Sink().Entries();
        // Must stop the test when the counts differ, since the loop uses the same index for both
        // lists.
        ASSERT_EQ(lines.size(), c.logged.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].level, engine::LogLevel::Error);
            // The fragment is joined to the file name, for example "ZeroRadius.json: /radius: 0 is
            // not above 0; the default is kept".
            EXPECT_NE(lines[i].message.find(std::string(c.asset) + ".json: " + c.logged[i]), std::string::npos)
                << lines[i].message;
        }
        c.check(*thing);
    }
}

// The engine's own fields carry the limits, so a scene, a template and the config editor share them.
TEST(BadData, EngineFieldsCarryTheirLimits) {
    // A local registry filled by the engine's own registration functions, so the limits under test
    // are the real ones and the global registry is left alone.
    engine::TypeRegistry types;
    engine::RegisterPhysicsTypes(types);
    engine::RegisterNavigationTypes(types);
    engine::RegisterSceneTypes(types);
    engine::RegisterEffectsTypes(types);
    // A value the field must refuse and one it must accept, given straight to the field with no
    // file or object involved.
    struct FieldCase {
        const char* type;
        const char* field;
        nlohmann::json bad, good;
    };
    // The good value is often at or near the edge: a field of view of 179 passes and 180 does not,
    // and a capsule height of 0 is allowed while -1 is not. A brace list such as {1, -1, 1}
    // becomes a JSON array, where one bad component is enough to refuse the whole value.
    const FieldCase cases[] = {
        {"SphereCollider", "radius", 0, 0.1},           {"CapsuleCollider", "radius", -1, 0.2},
        {"CapsuleCollider", "height", -1, 0},            {"BoxCollider", "size", {1, -1, 1}, {1, 1, 1}},
        {"CharacterController", "radius", 0, 0.3},      {"Rigidbody", "mass", 0, 1},
        {"NavMeshAgent", "radius", 0, 0.5},             {"Camera", "fieldOfView", 0, 60},
        {"Camera", "fieldOfView", 180, 179},           {"Texture", "width", -1, 128},
        {"Texture", "height", 0, 1},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const engine::TypeInfo* type = types.Find(c.type);
        ASSERT_NE(type, nullptr);
        const engine::FieldInfo* field = type->FindField(c.field);
        ASSERT_NE(field, nullptr);
        // Problem returns the complaint as text, and an empty text means the value is accepted.
        EXPECT_FALSE(field->Problem(c.bad).empty());
        EXPECT_TRUE(field->Problem(c.good).empty()) << field->Problem(c.good);
    }
}

// A double ends near 1.8e308, so 1e999 cannot be held at all. Unlike a value outside a field's
// limit, this fails the whole load with an exception, and no default is used.
TEST(BadData, NumberTooLargeForADoubleNamesTheFile) {
    engine::AssetDatabase assets(Bad + "/numbers", Types());
    try {
        assets.Load<LimitedThing>("HugeNumber");
        FAIL() << "1e999 was accepted";
    } catch (const engine::DataError& e) {
        EXPECT_NE(e.File().find("HugeNumber.json"), std::string::npos) << e.what();
        EXPECT_NE(e.Problem().find("number out of range"), std::string::npos) << e.what();
    }
}

// Three files share the name Tuning. The choice must not depend on the order in which the file
// system lists them, or machines could load different values.
TEST(BadData, RepeatedAssetNameIsAnErrorAndTheFirstFileInPathOrderIsUsed) {
    engine::ScopedLogCapture capture;
    engine::AssetDatabase assets(Bad + "/duplicates", Types());
    EXPECT_EQ(assets.Load<LimitedThing>("Tuning")->radius, 1) << "assets/a/Tuning.json, whatever the directory order";
    // One error for each file that lost, none for the one in use.
    ASSERT_EQ(capture.Sink().Count(engine::LogLevel::Error), 2u);
    for (const char* ignored : {"assets/b/Tuning.json: asset name 'Tuning' is already used by",
                                "templates/Tuning.json: asset name 'Tuning' is already used by"})
        EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, ignored)) << ignored;
    // The message names the winner as well, so both sides of the clash can be found.
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "a/Tuning.json; this file is ignored"));
}

// Layer names are shared by the whole process, so the test starts from the defaults and resets
// again at the end; otherwise later tests would see these names.
TEST(BadData, BadLayerEntriesAreReportedOneByOneAndTheOthersApply) {
    engine::ScopedLogCapture capture;
    engine::Layers::Reset();
    engine::Layers::LoadNames(Bad + "/layers/layers.json");
    // UI is moved by the file to 6, while Default keeps its built-in 0.
    const std::pair<const char*, int> named[] = {{"Ground", 8}, {"Player", 9}, {"Enemy", 10}, {"UI", 6}, {"Default", 0}};
    for (auto [name, layer] : named) EXPECT_EQ(engine::Layers::NameToLayer(name), layer) << name;
    // Rejected entries leave no name behind, and looking one up gives -1. 'Also8' asks for a
    // number that Ground already has, and the earlier claim stands.
    for (const char* unnamed : {"Broken", "Beyond", "Negative", "Also8"})
        EXPECT_EQ(engine::Layers::NameToLayer(unnamed), -1) << unnamed;
    // Moving a name must free its old number, or 5 and 6 would both answer to UI.
    EXPECT_EQ(engine::Layers::LayerToName(5), "") << "the default name UI moved to 6";
    const char* reported[] = {"/layers/Broken: expected a layer number in 0..31, found \"nine\"",
                              "/layers/Beyond: expected a layer number in 0..31, found 40",
                              "/layers/Negative: expected a layer number in 0..31, found -1",
                              "/layers/Also8: layer 8 is already named 'Ground'"};
    // The exact count also shows that the valid entries cause no error.
    EXPECT_EQ(capture.Sink().Count(engine::LogLevel::Error), std::size(reported));
    for (const char* line : reported) EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, line)) << line;
    engine::Layers::Reset();
}

} // namespace
