// The world-space UI pool: one queue for every template, widgets hidden in place instead of
// deactivated, and the double-return guard.

#include "ecs/binding/BindingTestSupport.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/ui/pooling/WorldUIPoolInstaller.h"
#include "game/ui/pooling/WorldUIPoolService.h"

namespace bindingtest {
namespace {

using engine::SceneObject;

// Fixture that runs the pool installer by hand on a scene object and then resolves the service
// under the id "WorldUI". Both templates stay loaded for the whole test through their shared
// pointers.
class WorldUIPoolServiceTest : public BindingScene {
protected:
    WorldUIPoolServiceTest() : BindingScene(VELMORA_TEST_DATA_DIR "/pooling") {
        container.Install(engine.Scenes().CreateObject("PoolSetup").AddComponent<Velmora::WorldUIPoolInstaller>());
        // The cast gives null if another pool type is bound under this id, so the first test
        // asserts the pointer before using it.
        widgets = dynamic_cast<Velmora::WorldUIPoolService*>(
            &container.Resolve<Velmora::IObjectPoolService>("WorldUI"));
        widgetA = engine.Assets().LoadTemplate("PoolWidgetA");
        widgetB = engine.Assets().LoadTemplate("PoolWidgetB");
    }
    static float Alpha(SceneObject& widget) { return widget.GetComponent<engine::CanvasGroup>()->alpha; }

    Velmora::WorldUIPoolService* widgets = nullptr;
    std::shared_ptr<engine::Template> widgetA, widgetB;
};

TEST_F(WorldUIPoolServiceTest, HandsBackAQueuedWidgetOfAnotherTemplateWhereItIs) {
    ASSERT_NE(widgets, nullptr);
    ASSERT_NE(widgets->Root(), nullptr);
    EXPECT_EQ(widgets->Root()->Name(), "World UI Pool");

    SceneObject& a = widgets->Create(widgetA, {1, 2, 3}, {1, 0, 0, 0});
    EXPECT_EQ(a.GetTransform().Parent(), &widgets->Root()->GetTransform());
    EXPECT_NEAR(a.GetTransform().Position().y, 2, 1e-5) << "keeps its world placement under the pool";
    EXPECT_EQ(Alpha(a), 1);

    widgets->Destroy(a);
    EXPECT_EQ(Alpha(a), 0);
    EXPECT_TRUE(a.ActiveSelf()) << "only made invisible";

    // The queue holds the one widget made from the first template. Asking for the second template
    // at (9, 9, 9) therefore returns that same object, and its y is still 2 rather than 9.
    SceneObject& b = widgets->Create(widgetB, {9, 9, 9}, {1, 0, 0, 0});
    EXPECT_EQ(&b, &a) << "whatever template it came from";
    EXPECT_EQ(Alpha(a), 1);
    EXPECT_NEAR(a.GetTransform().Position().y, 2, 1e-5) << "not moved";
    EXPECT_EQ(widgets->Root()->GetTransform().ChildCount(), 1) << "no widget of the second template was made";
}

TEST_F(WorldUIPoolServiceTest, ReturningAWidgetTwiceIsReportedAndItIsHandedOutOnce) {
    engine::ScopedLogCapture log;
    SceneObject& a = widgets->Create(widgetA);
    widgets->Destroy(a);
    // If the second return were queued as well, the count would be 2 and both later Create calls
    // would hand out the same widget to two owners.
    widgets->Destroy(a);
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(widgets->Count(), 1);
    EXPECT_EQ(&widgets->Create(widgetA), &a);
    EXPECT_NE(&widgets->Create(widgetA), &a);
}

TEST_F(WorldUIPoolServiceTest, PrewarmCleanAndClear) {
    widgets->Prewarm(widgetA, 2);
    EXPECT_EQ(widgets->Count(), 2);
    // Takes one of the two prewarmed widgets although they came from the other template, so one
    // stays queued and the root keeps two children.
    SceneObject& shown = widgets->Create(widgetB);
    EXPECT_EQ(Alpha(shown), 1);

    widgets->Clean();
    EXPECT_EQ(widgets->Count(), 2) << "the widget that was out is queued again";
    EXPECT_EQ(Alpha(shown), 0);

    // Clear empties the queue without destroying anything: the count drops to 0 while the root
    // still has its 2 children, and the next Clean brings the count back to 2.
    widgets->Clear();
    EXPECT_EQ(widgets->Count(), 0);
    EXPECT_EQ(widgets->Root()->GetTransform().ChildCount(), 2) << "cleared widgets stay in the scene";
    widgets->Clean();
    EXPECT_EQ(widgets->Count(), 2) << "and are taken back by the next clean";
}

} // namespace
} // namespace bindingtest
