// The per-object component cache: found once, then served from memory; cached nulls and
// explicitly cached components are kept; a destroyed component is looked up again.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "game/ecs/binding/ComponentCache.h"

namespace {

class Widget : public engine::Behaviour {};
class Label : public engine::Behaviour {};

TEST(ComponentCache, ServesWhatItFoundFirstUntilThatComponentIsDestroyed) {
    engine::HeadlessHost host;
    engine::Engine& engine = host.GetEngine();
    Velmora::ComponentCache cache;
    engine::SceneObject& object = engine.Scenes().CreateObject("Widget");
    auto& first = object.AddComponent<Widget>();

    EXPECT_EQ(cache.GetComponent<Widget>(object), &first);
    // No Label exists yet, so this look-up stores a null, which the check after the Label is added
    // relies on.
    EXPECT_EQ(cache.GetComponent<Label>(object), nullptr);
    auto& second = object.AddComponent<Widget>();
    object.AddComponent<Label>();
    EXPECT_EQ(cache.GetComponent<Widget>(object), &first);
    EXPECT_EQ(cache.GetComponent<Label>(object), nullptr) << "a cached null stays null";

    // Overrides the found entry by hand. The first Widget is still alive, so a plain look-up would
    // not give the second.
    cache.CacheComponent<Widget>(object, &second);
    EXPECT_EQ(cache.GetComponent<Widget>(object), &second);
    EXPECT_NE(cache.GetAndCacheComponent<Label>(object), nullptr)
        << "an explicit look-up refreshes the entry";

    // The entry now points at the destroyed Widget. The cache has to notice that and search again,
    // which finds the first one.
    engine.Scenes().DestroyImmediate(second);
    EXPECT_EQ(cache.GetComponent<Widget>(object), &first) << "a destroyed entry is looked up again";
    // Widget and Label were both cached, yet the size is 1: it goes by object, not by component
    // type.
    EXPECT_EQ(cache.Size(), 1u);
}

} // namespace
