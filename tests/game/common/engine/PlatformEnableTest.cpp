// PlatformEnable sets its object's active flag from the platform list when it wakes.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "game/common/engine/PlatformEnable.h"

namespace Velmora {
namespace {

// Gives a platform that is certain not to be the running one, so the cases hold wherever the tests
// are built.
RuntimePlatform OtherPlatform() {
    return CurrentPlatform() == RuntimePlatform::Android ? RuntimePlatform::IPhonePlayer : RuntimePlatform::Android;
}

TEST(PlatformEnable, ListedPlatformGetsEnableOthersTheOpposite) {
    struct Case {
        std::vector<RuntimePlatform> platforms;
        bool enable;
        bool expectedActive;
    };
    // The object ends up active when "the platform is listed" equals enable. With an empty list
    // nothing is listed, so enable = true switches it off and enable = false leaves it on.
    const std::vector<Case> cases = {
        {{CurrentPlatform()}, true, true},
        {{CurrentPlatform()}, false, false},
        {{OtherPlatform()}, true, false},
        {{OtherPlatform(), CurrentPlatform()}, true, true},
        {{}, true, false},
        {{}, false, true},
    };
    engine::HeadlessHost host;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        engine::SceneObject& holder = host.GetEngine().Scenes().CreateObject("Holder");
        // The holder starts inactive so that the child does not wake when its component is added.
        // The fields are set first, and activating the holder then wakes the component with them.
        // ActiveSelf reads the child's own flag, not the holder's.
        holder.SetActive(false);
        engine::SceneObject& object = host.GetEngine().Scenes().CreateObject("Button", &holder.GetTransform());
        auto& platformEnable = object.AddComponent<PlatformEnable>();
        platformEnable.platforms = cases[i].platforms;
        platformEnable.enable = cases[i].enable;
        holder.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), cases[i].expectedActive) << "case " << i;
    }
    host.Step();
}

} // namespace
} // namespace Velmora
