/*
 * Loads scenes, assets and templates from test files and checks the objects that come out. The
 * types are registered once in the global registry; the scene manager then builds objects from
 * JSON, resolves assets, enum names and object references, and runs the behaviours' start-up
 * calls, which a shared journal records in order. Bad files must throw a DataError that names
 * file, path and problem and must leave no object behind. The last test evaluates curves directly,
 * without an engine.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace enginetest;

namespace {

// Fast is 7 and not 1, so a loader that took the position in the list for the value would be
// noticed.
enum class Mode { Slow = 0, Fast = 7 };

struct Stage {
    std::string label;
    int weight = 0;
};

// Covers one field of each kind the loader handles: numbers, text, enum, colour, vector, curve and
// a list of records.
struct TestTuning : engine::Asset {
    float speed = 0;
    int count = 0;
    std::string name;
    Mode mode = Mode::Slow;
    engine::Color tint;
    engine::Vector3 offset{0};
    engine::AnimationCurve ramp;
    std::vector<Stage> stages;
};

// Two fields name the same asset, to show that it is shared and not loaded twice. The partner is a
// component on another object, which the file refers to by the object's path.
struct ConfigHolder : engine::Behaviour {
    std::shared_ptr<TestTuning> config, sameConfig;
    RecordingBehaviour* partner = nullptr;
    Mode mode = Mode::Slow;
};

// The fixture calls this before each test, but the registry is global and lasts for the whole
// process, so the flag lets the registration run just once.
void RegisterDataTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTestTypes();
    auto& r = engine::TypeRegistry::Global();
    r.Enum<Mode>("Mode", {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});
    r.Record<Stage>("Stage").Field("label", &Stage::label).Field("weight", &Stage::weight);
    r.Asset<TestTuning>("TestTuning")
        .Field("speed", &TestTuning::speed)
        .Field("count", &TestTuning::count)
        .Field("name", &TestTuning::name)
        .Field("mode", &TestTuning::mode)
        .Field("tint", &TestTuning::tint)
        .Field("offset", &TestTuning::offset)
        .Field("ramp", &TestTuning::ramp)
        .Field("stages", &TestTuning::stages);
    r.Component<ConfigHolder>("ConfigHolder")
        .Field("config", &ConfigHolder::config)
        .Field("sameConfig", &ConfigHolder::sameConfig)
        .Field("partner", &ConfigHolder::partner)
        .Field("mode", &ConfigHolder::mode);
}

class DataLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataTypes();
        // The journal is shared between tests, so entries from an earlier one must go.
        CurrentJournal().clear();
    }
    engine::HeadlessHost host{TestConfig()};
    engine::Engine& engine = host.GetEngine();
};

TEST_F(DataLoadingTest, AssetsLoadEveryFieldKindAndAreShared) {
    engine.Scenes().LoadNow("Configured");
    auto* holder = engine.Scenes().Find("Holder")->GetComponent<ConfigHolder>();
    ASSERT_NE(holder, nullptr);
    const TestTuning& t = *holder->config;
    // Compares the pointers, not the contents.
    EXPECT_EQ(holder->config, holder->sameConfig); // one instance per asset
    EXPECT_FLOAT_EQ(t.speed, 4.5f);
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.name, "tuned");
    EXPECT_EQ(t.mode, Mode::Fast);
    EXPECT_FLOAT_EQ(t.tint.r, 1.0f);
    // Alpha comes from a byte, 128 of 255, which is about 0.502 and not exactly one half.
    EXPECT_NEAR(t.tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(t.offset, engine::Vector3(1, 2, 3));
    EXPECT_NEAR(t.ramp.Evaluate(0.5f), 0.5f, 1e-5f);
    ASSERT_EQ(t.stages.size(), 2u);
    EXPECT_EQ(t.stages[1].label, "b");
    EXPECT_EQ(t.stages[1].weight, 2);
    // The reference must end at the very component in the scene, not at a copy.
    EXPECT_EQ(holder->partner, engine.Scenes().Find("Partner")->GetComponent<RecordingBehaviour>());
    EXPECT_EQ(engine.Scenes().Find("Holder")->Layer(), engine::Layers::NameToLayer("UI"));
    // A template placed in a scene, with the scene's placement.
    engine::SceneObject* spawned = engine.Scenes().Find("Spawned");
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetTransform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_NE(spawned->GetTransform().Find("Shell"), nullptr);
}

// Code that fills in dependencies relies on this order: the callback passed to Instantiate runs
// first, then the hook with the finished objects, and Awake and OnEnable after both.
TEST_F(DataLoadingTest, TemplatesInstantiateWithHookBeforeAwake) {
    auto tpl = engine.Assets().LoadTemplate("TestBall");
    int hookId = engine.Scenes().AddObjectsBuiltHook([](const engine::BuiltObjects& built) {
        CurrentJournal().push_back("hook:" + built.roots.front()->Name());
    });
    engine::SceneObject& a = engine.Scenes().Instantiate(*tpl, {0, 5, 0}, engine::math::Identity(), nullptr,
                                                [](engine::SceneObject&) { CurrentJournal().push_back("inject"); });
    engine::SceneObject& b = engine.Scenes().Instantiate(*tpl);
    // Removed by its id, because the hook would otherwise stay with the scene manager.
    engine.Scenes().RemoveObjectsBuiltHook(hookId);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.GetTransform().Position(), engine::Vector3(0, 5, 0));
    EXPECT_EQ(a.GetTransform().Find("Shell")->LossyScale(), engine::Vector3(2, 2, 2));
    // The second Instantiate passes no callback, so "inject" appears once while the hook and both
    // start-up calls appear for each object.
    EXPECT_EQ(CurrentJournal(), (Journal{"inject", "hook:TestBall", "ball.Awake", "ball.OnEnable", "hook:TestBall",
                                         "ball.Awake", "ball.OnEnable"}));
}

TEST_F(DataLoadingTest, BadDataNamesTheFileThePathAndTheProblem) {
    struct Case {
        const char* scene;
        const char* path;
        const char* problem;
    };
    // For a vector the path stops at the field and the message gives the component, counted from
    // zero: component 2 is z. The value 3e+38 still fits a float, so the limit of 100000 has to
    // catch it.
    const Case cases[] = {
        {"bad/MalformedJson", "", "malformed JSON"},
        {"bad/UnknownType", "/objects/0/components/0/type", "unknown component type 'NoSuchBehaviour'"},
        {"bad/UnknownField", "/objects/0/components/0/lable", "unknown field 'lable' of type RecordingBehaviour"},
        {"bad/WrongFieldType", "/objects/0/components/0/label", "expected a string, found an integer"},
        {"bad/DanglingAsset", "/objects/0/components/0/config", "unknown asset 'NoSuchTuning'"},
        {"bad/DanglingObject", "/objects/0/components/0/partner", "no object 'A/Nobody' in this file"},
        {"bad/BadEnum", "/objects/0/components/0/mode", "'Sideways' is not a member of Mode"},
        {"bad/BrokenAsset", "/speed", "expected a number, found a string"},
        {"bad/FarPosition", "/objects/0/position", "component 2: 3e+38 is beyond 100000"},
        {"bad/HugeScale", "/objects/0/scale", "component 0: 1000000 is beyond 100000"},
        {"NoSuchScene", "", "scene 'NoSuchScene' does not exist"},
    };
    for (const Case& c : cases) {
        try {
            engine.Scenes().LoadNow(c.scene);
            ADD_FAILURE() << c.scene << " loaded";
        } catch (const engine::DataError& e) {
            std::string file = e.File();
            // Here the scene itself is fine and the asset it uses is not, so the error must name
            // the asset's file, and /speed is a path inside that file.
            std::string expectedFile = c.scene == std::string("bad/BrokenAsset") ? "BrokenTuning.json"
                                                                               : std::string(c.scene) + ".json";
            // Drops the folder before comparing. A name without a slash stays whole, because find
            // returns npos and adding 1 wraps it to 0.
            EXPECT_NE(file.find(expectedFile.substr(expectedFile.find('/') + 1)), std::string::npos) << c.scene;
            // An empty path in the table means the path is not checked, just the file and the
            // problem.
            if (*c.path) {
                EXPECT_EQ(e.JsonPath(), c.path) << c.scene;
            }
            EXPECT_NE(e.Problem().find(c.problem), std::string::npos) << c.scene << ": " << e.what();
        }
        // Nothing of a failed scene stays loaded.
        EXPECT_EQ(engine.Scenes().GetSceneByName(c.scene), nullptr);
        // The failure can come after objects have been created, so they must be gone too; the next
        // case also counts from zero.
        EXPECT_EQ(engine.Scenes().ObjectCount(), 0u) << c.scene;
    }
}

// The line from (0, 0) to (2, 4) has slope 2, giving 2 at time 1. Before the first key and after
// the last, the end values 0 and 4 hold instead of the line going on.
TEST(CurveTest, HermiteBetweenKeysAndClampedOutside) {
    engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(linear.Evaluate(1), 2, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(-1), 0, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(3), 4, 1e-5f);
    engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    // With flat ends the cubic 3t²-2t³ gives 0.028 at t = 0.1, well below the 0.1 of a straight
    // line, while both meet at 0.5.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f); // slow start
}

} // namespace
