// The build transaction shared by scene loads and instantiations, and engines that run side by side.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "EngineTestSupport.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/DataError.h"
#include "engine/data/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace enginetest;
using engine::SceneObject;

namespace {

// Tests here create their own hosts, since some need two engines and others a fresh one per case.
// The fixture readies what they share: the registered types, and the journal, which could
// otherwise still hold entries of an earlier test.
class SceneBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        CurrentJournal().clear();
    }
};

TEST_F(SceneBuilderTest, TwoEnginesBuildAndRunTheirOwnObjects) {
    engine::HeadlessHost first{TestConfig()};
    engine::HeadlessHost second{TestConfig()}; // the process-wide engine from here on
    engine::Engine& a = first.GetEngine();
    engine::Engine& b = second.GetEngine();
    // The checks on `a` below need `b` to be the current engine: only then do they show that work
    // on `a` does not go to whatever Current() returns.
    ASSERT_EQ(&engine::Engine::Current(), &b);

    a.Scenes().LoadNow("Basic");
    SceneObject& ball = a.Scenes().Instantiate(*a.Assets().LoadTemplate("TestBall"));
    b.Scenes().CreateObject("Lone").AddComponent<RecordingBehaviour>().label = "lone";
    EXPECT_EQ(&ball.GetEngine(), &a);
    EXPECT_EQ(ball.GetScene(), a.Scenes().GetSceneByName("Basic"));
    EXPECT_EQ(a.Scenes().ObjectCount(), 6u); // Root, Child, Sleeper, Other, TestBall, Shell
    EXPECT_EQ(b.Scenes().ObjectCount(), 1u);
    EXPECT_EQ(b.Scenes().Find("Root"), nullptr);

    // Both engines write to one journal, so it is cleared before each step to tell whose objects
    // ran.
    CurrentJournal().clear();
    first.Step();
    EXPECT_EQ(Filter(CurrentJournal(), {"Update"}),
              (Journal{"root.Update", "child.Update", "other.Update", "ball.Update"}));
    CurrentJournal().clear();
    second.Step();
    EXPECT_EQ(Filter(CurrentJournal(), {"Update"}), (Journal{"lone.Update"}));

    // Destroy takes effect at the end of a frame of the owning engine, so the ball is still found
    // after `b` steps and gone after `a` steps. Its Shell goes with it: 6 objects become 4.
    a.Scenes().Destroy(ball);
    second.Step(); // the other engine's end of frame leaves it alone
    EXPECT_EQ(a.Scenes().Find("TestBall"), &ball);
    first.Step();
    EXPECT_EQ(a.Scenes().Find("TestBall"), nullptr);
    EXPECT_EQ(a.Scenes().ObjectCount(), 4u);
    a.Scenes().UnloadNow(*a.Scenes().GetSceneByName("Basic"));
    EXPECT_EQ(a.Scenes().ObjectCount(), 0u);
    EXPECT_EQ(b.Scenes().ObjectCount(), 1u);
}

// Every way a build can fail before waking, for both kinds of build: nothing of it stays and
// nothing of it woke.
TEST_F(SceneBuilderTest, AFailureBeforeWakingLeavesNothingBehind) {
    // hookFails picks where the error starts: in the hook, or in the build's own callback. In the
    // latter case the hook is not reached and rootsTheHookSees is 0.
    struct Case {
        const char* name;
        bool hookFails;
        std::function<void(engine::Engine&)> build;
        std::size_t rootsTheHookSees;
    };
    const auto load = [](engine::Engine& e) { e.Scenes().LoadNow("Basic"); };
    const auto instantiate = [](engine::Engine& e) {
        e.Scenes().Instantiate(*e.Assets().LoadTemplate("TestBall"));
    };
    const auto beforeAwakeFails = [](engine::Engine& e) {
        e.Scenes().Instantiate(*e.Assets().LoadTemplate("TestBall"), nullptr,
                               [](SceneObject&) { throw std::runtime_error("injection failed"); });
    };
    const Case cases[] = {
        {"scene load, a hook fails", true, load, 2},
        {"instantiation, a hook fails", true, instantiate, 1},
        {"instantiation, its preparation fails", false, beforeAwakeFails, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentJournal().clear();
        // A new host for each case keeps the hook of one case out of the next.
        engine::HeadlessHost host{TestConfig()};
        engine::Engine& e = host.GetEngine();
        // Made before the build, the bystander must outlive its failure: the count returns to 1,
        // not 0, and the bystander's scene is still the active one.
        SceneObject& bystander = e.Scenes().CreateObject("Bystander");
        std::size_t rootsSeen = 0;
        e.Scenes().AddObjectsBuiltHook([&](const engine::BuiltObjects& built) {
            rootsSeen = built.roots.size();
            // A hook may add objects of its own; they go with the failed build's scene.
            if (built.scene) e.Scenes().CreateObject("HookMade", nullptr, built.scene);
            // Thrown after HookMade was created, so undoing a scene load must also remove an
            // object that is not in the scene's file.
            if (c.hookFails) throw std::runtime_error("injection failed");
        });
        EXPECT_THROW(c.build(e), std::runtime_error);
        EXPECT_EQ(rootsSeen, c.rootsTheHookSees);
        EXPECT_EQ(CurrentJournal(), Journal{}) << "nothing woke";
        EXPECT_EQ(e.Scenes().ObjectCount(), 1u);
        EXPECT_EQ(e.Scenes().GetSceneByName("Basic"), nullptr);
        EXPECT_EQ(e.Scenes().ActiveScene(), bystander.GetScene());
        host.Step();
    }
}

// A chain of `levels` objects named L0, L1, ...; the deepest one is `leaf` (a JSON object body).
std::string Chain(int levels, const std::string& leaf = R"("name": "Leaf")") {
    std::string json;
    // Opens levels - 1 objects and lets the leaf make up the count: Chain(3) is L0 holding L1
    // holding the leaf, Chain(1) the leaf alone. The closing loop needs the same bound to keep the
    // brackets balanced.
    for (int i = 0; i + 1 < levels; ++i)
        json += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    json += "{" + leaf + "}";
    for (int i = 0; i + 1 < levels; ++i)
        json += "]}";
    return json;
}

// Content written for the test: files too large to keep in the tree.
class GeneratedContent {
public:
    GeneratedContent() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        _root = std::filesystem::temp_directory_path() / ("velmora-deep-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "scenes");
        std::filesystem::create_directories(_root / "templates");
    }
    ~GeneratedContent() {
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // an engine reads it.
    void Write(const std::string& file, const std::string& text) { std::ofstream(_root / file) << text; }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

TEST_F(SceneBuilderTest, NestingDeeperThanTheLimitIsRefusedWithFileAndPath) {
    using engine::MaxHierarchyDepth;
    // Declared before the host and so destroyed after it: the files stay for as long as the engine
    // lives.
    GeneratedContent content;
    content.Write("scenes/AtTheLimit.json", R"({"objects": [)" + Chain(MaxHierarchyDepth) + "]}");
    content.Write("scenes/OneTooDeep.json",
                  R"({"objects": [{"name": "Fine"}, )" + Chain(MaxHierarchyDepth + 1) + "]}");
    content.Write("scenes/VeryDeep.json", R"({"objects": [)" + Chain(20000) + "]}");
    content.Write("templates/Tall.json", Chain(MaxHierarchyDepth / 2));
    // Neither file is too deep alone: the scene has 129 plain objects and then the template's
    // place, and Tall has 128 levels. Together they make 257, so the object refused is Tall's
    // last, 127 steps below its root, and the error must name the template's file.
    content.Write("scenes/DeepThroughATemplate.json",
                  R"({"objects": [)" + Chain(MaxHierarchyDepth / 2 + 2, R"("template": "Tall")") + "]}");
    // A depth of 2 from "/objects/1" gives "/objects/1/children/0/children/0". The first object
    // refused has 256 ancestors, so its path has 256 such steps, however much deeper the file
    // goes.
    auto pathTo = [](int depth, const std::string& start) {
        std::string path = start;
        for (int i = 0; i < depth; ++i)
            path += "/children/0";
        return path;
    };
    struct Case {
        std::string scene;
        std::string file;
        std::string path;
    };
    const Case cases[] = {
        {"OneTooDeep", "scenes/OneTooDeep.json", pathTo(MaxHierarchyDepth, "/objects/1")},
        {"VeryDeep", "scenes/VeryDeep.json", pathTo(MaxHierarchyDepth, "/objects/0")},
        {"DeepThroughATemplate", "templates/Tall.json",
         pathTo(MaxHierarchyDepth / 2 - 1, "")}, // its root is 129 deep
    };
    engine::EngineConfig config = TestConfig();
    config.dataRoot = content.Root();
    engine::HeadlessHost host{config};
    engine::Engine& e = host.GetEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        try {
            e.Scenes().LoadNow(c.scene);
            ADD_FAILURE() << "loaded";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.File(), (content.Root() / c.file).string());
            EXPECT_EQ(error.JsonPath(), c.path);
            EXPECT_EQ(error.Problem(), "objects nest deeper than 256 levels");
        }
        // The cases share one engine, so a refused scene must leave nothing for the next one, not
        // even the shallow "Fine" beside the deep chain.
        EXPECT_EQ(e.Scenes().ObjectCount(), 0u);
        EXPECT_TRUE(e.Scenes().LoadedScenes().empty());
    }
    e.Scenes().LoadNow("AtTheLimit");
    SceneObject* leaf = e.Scenes().Find("Leaf");
    ASSERT_NE(leaf, nullptr);
    // Depth counts from 0 at the root, so the 256th level has depth 255.
    EXPECT_EQ(leaf->GetTransform().Depth(), MaxHierarchyDepth - 1);
}

TEST_F(SceneBuilderTest, HooksSeeTheWholeBuildBeforeAnythingWakes) {
    engine::HeadlessHost host{TestConfig()};
    engine::Engine& e = host.GetEngine();
    std::vector<std::string> seen;
    e.Scenes().AddObjectsBuiltHook([&](const engine::BuiltObjects& built) {
        seen.push_back(built.scene ? built.scene->Name() : "instance");
        for (SceneObject* root : built.roots)
            seen.push_back(root->Name());
        // The number is the size of the journal when the hook runs. It is not cleared between the
        // two builds, so the second count includes what Basic wrote on waking.
        seen.push_back(std::to_string(CurrentJournal().size()) + " woken");
    });
    e.Scenes().LoadNow("Basic");
    // The callback already sees the position given here, hence the y of 2, and its entry comes
    // before the hook's for the same instance.
    e.Scenes().Instantiate(*e.Assets().LoadTemplate("TestBall"), {1, 2, 3}, engine::math::Identity(), nullptr,
                           [&](SceneObject& root) {
                               seen.push_back("placed at " +
                                              std::to_string(root.GetTransform().Position().y));
                           });
    EXPECT_EQ(seen, (std::vector<std::string>{"Basic", "Root", "Other", "0 woken", "placed at 2.000000",
                                              "instance", "TestBall", "6 woken"}));
}

} // namespace
