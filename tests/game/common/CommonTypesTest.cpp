// The toolkit's authored types read from data under their registered names.

#include <gtest/gtest.h>

#include "engine/data/LoadContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneObject.h"
#include "game/common/CommonTypes.h"
#include "game/common/engine/PlatformEnable.h"
#include "game/common/random/WeightedRandomConfig.h"

namespace Velmora {
namespace {

// Reads fields through the registry, which knows a type by its name and works on an untyped object
// pointer. assetObject and componentObject turn the typed address into that pointer, one for
// assets and one for components.
TEST(CommonTypes, AuthoredFieldsReadFromData) {
    engine::TypeRegistry types;
    RegisterCommonTypes(types);
    for (const char* name : {"Timer", "LoggerParameters", "PlatformEnable", "SpriteAnimation", "WeightedRandomConfig",
                             "SpriteDictionary"})
        EXPECT_TRUE(types.Contains(name)) << name;

    // The file name is only a label here: nothing is opened, and it comes back in
    // DataError::File() below. No asset source is passed, as the fields read here are numbers,
    // strings, flags and enum names.
    engine::LoadContext ctx("CommonTypesTest.json", types, nullptr);
    WeightedRandomConfig config;
    const engine::TypeInfo* asset = types.Find("WeightedRandomConfig");
    types.ReadFields(*asset, asset->assetObject(&config),
                     {{"weights", {{{"name", "Idle"}, {"weight", 3}}, {{"name", "Wave"}, {"weight", 1}}}}}, ctx);
    ASSERT_EQ(config.weights.size(), 2u);
    EXPECT_EQ(config.weights[1].name, "Wave");
    EXPECT_EQ(config.weights[0].weight, 3);

    engine::HeadlessHost host;
    engine::SceneObject& object = host.GetEngine().Scenes().CreateObject("Button");
    // PlatformEnable acts when it wakes, so the object is made inactive before the component is
    // added. The fields can then be read without the component switching its object.
    object.SetActive(false);
    auto& platformEnable = object.AddComponent<PlatformEnable>();
    const engine::TypeInfo* component = types.Find("PlatformEnable");
    types.ReadFields(*component, component->componentObject(&platformEnable),
                     {{"platforms", {"Android", "IPhonePlayer"}}, {"enable", false}}, ctx);
    EXPECT_EQ(platformEnable.platforms, (std::vector<RuntimePlatform>{RuntimePlatform::Android,
                                                                      RuntimePlatform::IPhonePlayer}));
    EXPECT_FALSE(platformEnable.enable);

    try {
        // A platform name that is not in the enum must throw, not be dropped. The path counts from
        // 0, so "/platforms/0" points at the bad entry itself.
        types.ReadFields(*component, component->componentObject(&platformEnable), {{"platforms", {"Amiga"}}}, ctx);
        ADD_FAILURE() << "an unknown platform is bad data";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.File(), "CommonTypesTest.json");
        EXPECT_EQ(e.JsonPath(), "/platforms/0");
    }
}

} // namespace
} // namespace Velmora
