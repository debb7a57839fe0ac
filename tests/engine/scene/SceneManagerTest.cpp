/*
 * Loads and unloads scenes in a headless engine and checks which objects, scenes and assets are
 * left afterwards. The awaitable calls run inside spawned tasks that move on only as the host
 * steps frames, so those tests spawn first, step next and check last. LoadNow and UnloadNow finish
 * within the call and need no frame. Behaviours and hooks write to the shared journal, from which
 * the tests read the order of events.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Waits.h"

using namespace enginetest;
using engine::Task;

namespace {

// The members are built in order of declaration, so the host must stand before the reference into
// it. SetUp runs after both and before a test loads its first scene.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        CurrentJournal().clear();
    }
    engine::HeadlessHost host{TestConfig()};
    engine::Engine& engine = host.GetEngine();
};

TEST_F(SceneManagerTest, AdditiveLoadIsAwaitableAndWakesAfterTheHook) {
    engine.Scenes().AddObjectsBuiltHook([](const engine::BuiltObjects& built) {
        CurrentJournal().push_back("hook:" + (built.scene ? built.scene->Name() : std::string("-")));
    });
    // A coroutine lambda reads its captures through the lambda object, not from its own frame. The
    // object therefore has a name and lives until the test ends, past the frames that resume the
    // task.
    auto boot = [&]() -> Task<> {
        co_await engine.Scenes().LoadSceneAdditive("Basic");
        CurrentJournal().push_back("loaded Basic");
        co_await engine.Scenes().LoadSceneAdditive("Second");
        CurrentJournal().push_back("loaded Second");
    };
    engine::Spawn(boot());
    EXPECT_EQ(engine.Scenes().GetSceneByName("Basic"), nullptr); // finishes on a later frame
    host.RunFrames(3);
    // Basic also holds the inactive Sleeper, which must not appear. Parents wake before their
    // children, and Basic before Second.
    Journal wakes = Filter(CurrentJournal(), {"Awake"});
    EXPECT_EQ(wakes,
              (Journal{"root.Awake", "child.Awake", "other.Awake", "second.Awake"})); // not the inactive one
    auto& j = CurrentJournal();
    EXPECT_EQ(j.front(), "hook:Basic");
    // The second load begins only once the first has been awaited. If "loaded Basic" were missing,
    // its search would give end(), which is less than nothing in the journal, and the check would
    // fail.
    EXPECT_LT(std::find(j.begin(), j.end(), "loaded Basic"), std::find(j.begin(), j.end(), "hook:Second"));
    auto loaded = engine.Scenes().LoadedScenes();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->Name(), "Basic");
    EXPECT_EQ(loaded[1]->Name(), "Second");
    EXPECT_EQ(engine.Scenes().ActiveScene(), loaded[0]);
    EXPECT_TRUE(engine.Scenes().SetActiveScene(loaded[1]));
    EXPECT_EQ(engine.Scenes().GetSceneByName("Basic")->Find("Root/Child")->Name(), "Child");
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjects) {
    engine.Scenes().LoadNow("Basic");
    engine.Scenes().LoadNow("Second");
    // One frame runs before the journal is cleared, which leaves the entries of loading and
    // starting out of the checks below.
    host.Step();
    CurrentJournal().clear();
    bool done = false;
    auto unload = [&]() -> Task<> {
        co_await engine.Scenes().UnloadScene("Basic");
        done = true;
    };
    engine::Spawn(unload());
    host.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.Scenes().GetSceneByName("Basic"), nullptr);
    EXPECT_EQ(Filter(CurrentJournal(), {"OnDestroy"}),
              (Journal{"root.OnDestroy", "child.OnDestroy", "other.OnDestroy"}));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Second");
    EXPECT_EQ(engine.Scenes().Find("Root"), nullptr);
    EXPECT_NE(engine.Scenes().Find("SecondRoot"), nullptr);
}

TEST_F(SceneManagerTest, AMissingSceneFailsTheAwaiterWithItsName) {
    // Installed before the tasks start, so it is there when the failure of the second one is
    // logged.
    engine::ScopedLogCapture capture;
    std::string error;
    auto load = [&]() -> Task<> {
        try {
            co_await engine.Scenes().LoadSceneAdditive("Atlantis");
        } catch (const std::exception& e) {
            error = e.what();
        }
    };
    engine::Spawn(load());
    // Nothing here catches the error, so it leaves the task and must end up in the log, while the
    // first task gets its own as an exception from co_await.
    auto unawaited = [&]() -> Task<> { co_await engine.Scenes().LoadSceneAdditive("Lemuria"); };
    engine::Spawn(unawaited());
    host.RunFrames(2);
    EXPECT_NE(error.find("scene 'Atlantis' does not exist"), std::string::npos) << error;
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Exception, "scene 'Lemuria' does not exist"));
    EXPECT_TRUE(engine.Scenes().LoadedScenes().empty());
}

// Names that must not load: each is refused with an error naming the scene and the file, and what
// was loaded before stays as it was.
TEST_F(SceneManagerTest, RefusesNamesOutsideTheScenesFolderAndScenesAlreadyLoaded) {
    const std::string absolute = std::string(VELMORA_TEST_DATA_DIR) + "/scenes/Second"; // exists, as a path
    struct Case {
        std::string name;
        std::string problem;
    };
    // "bad/../Second" and "./Second" lead to an existing scene once resolved. They must be refused
    // for the way they are written, not because a file is missing.
    const Case cases[] = {
        {"Basic", "scene 'Basic' is already loaded"},
        {absolute, "'" + absolute + "' is not a scene name"},
        {"/etc/passwd", "'/etc/passwd' is not a scene name"},
        {"../scenes/Second", "'../scenes/Second' is not a scene name"},
        {"bad/../Second", "'bad/../Second' is not a scene name"},
        {"./Second", "'./Second' is not a scene name"},
        {"bad\\..\\Second", "is not a scene name"},
        {"", "'' is not a scene name"},
        {"Atlantis", "scene 'Atlantis' does not exist"},
    };
    engine.Scenes().LoadNow("Basic");
    const std::size_t objects = engine.Scenes().ObjectCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            engine.Scenes().LoadNow(c.name);
            ADD_FAILURE() << "loaded";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            // The message for "Basic" says "scene" but not "scenes", so there the match has to
            // come from the file it names.
            EXPECT_NE(std::string(e.what()).find("scenes"), std::string::npos)
                << "names the folder: " << e.what();
        }
        ASSERT_EQ(engine.Scenes().LoadedScenes().size(), 1u);
        EXPECT_EQ(engine.Scenes().ObjectCount(), objects);
    }
    // The one loaded copy is the one an unload finds and removes.
    engine.Scenes().UnloadNow(*engine.Scenes().GetSceneByName("Basic"));
    EXPECT_EQ(engine.Scenes().ObjectCount(), 0u);
}

TEST_F(SceneManagerTest, ReleaseUnusedAssetsKeepsHeldOnes) {
    auto held = engine.Assets().LoadTemplate("TestBall");
    bool done = false;
    auto release = [&]() -> Task<> {
        co_await engine.Scenes().ReleaseUnusedAssets();
        done = true;
    };
    engine::Spawn(release());
    host.Step();
    EXPECT_TRUE(done);
    // The same pointer shows that the template was kept. A reload would give another address, as
    // the held one is still in use.
    EXPECT_EQ(engine.Assets().LoadTemplate("TestBall"), held);
    // A weak pointer watches the template without keeping it alive, so it expires only if the
    // database lets go of its own reference too.
    std::weak_ptr<engine::Template> weak = held;
    held.reset();
    engine.Assets().ReleaseUnused();
    EXPECT_TRUE(weak.expired());
}

} // namespace
