/*
 * A table of cases pairs a behaviour and a list of flags with the active state expected of the
 * object. For each row a new object gets a switcher, its fields are filled in, and a container
 * holding the active flags injects it. The object's own active state is then compared at once,
 * with no frame in between.
 */
#include "game/devtools/FlagSwitcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/devtools/ActiveFlags.h"

namespace {

using Velmora::FlagSwitcher;

TEST(FlagSwitcher, TheObjectIsActiveExactlyAsItsBehaviourAndTheActiveFlagsSay) {
    auto on = std::make_shared<Velmora::ScriptableFlag>();
    auto off = std::make_shared<Velmora::ScriptableFlag>();
    auto other = std::make_shared<Velmora::ScriptableFlag>();
    Velmora::ActiveFlags active;
    // off is left out, so a row that names only off has nothing in common with the active flags.
    active.list = {on, other};
    struct Case {
        FlagSwitcher::Behavior behavior;
        std::vector<std::shared_ptr<Velmora::ScriptableFlag>> flags;
        bool active;
    };
    // The last row puts a null entry before an active flag: it must be passed over without hiding
    // the match.
    const Case cases[] = {
        {FlagSwitcher::Behavior::ActiveIfFlags, {on}, true},
        {FlagSwitcher::Behavior::ActiveIfFlags, {off, on}, true}, // any flag of the list
        {FlagSwitcher::Behavior::ActiveIfFlags, {off}, false},
        {FlagSwitcher::Behavior::ActiveIfFlags, {}, false},
        {FlagSwitcher::Behavior::InactiveIfFlags, {on}, false},
        {FlagSwitcher::Behavior::InactiveIfFlags, {off}, true}, // nothing in common: stays active
        {FlagSwitcher::Behavior::InactiveIfFlags, {}, true},
        {FlagSwitcher::Behavior::ActiveIfFlags, {nullptr, on}, true},
    };
    engine::HeadlessHost host;
    for (const Case& c : cases) {
        engine::SceneObject& object = host.GetEngine().Scenes().CreateObject("Switched");
        auto& switcher = object.AddComponent<FlagSwitcher>();
        switcher.behavior = c.behavior;
        switcher.flags = c.flags;
        engine::di::Container container;
        container.Bind<Velmora::ActiveFlags>().FromInstance(active);
        // Behaviour and flags have to be set before this call, because the result is read straight
        // after it.
        container.Inject(switcher);
        EXPECT_EQ(object.ActiveSelf(), c.active);
        // Removes the object while its container still exists, so no row leaves a switcher behind
        // for the next.
        host.GetEngine().Scenes().DestroyImmediate(object);
    }
}

} // namespace
