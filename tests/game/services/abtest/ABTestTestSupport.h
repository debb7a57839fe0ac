#pragma once
// Configuration asset types for the A/B test tests, and assets named as the asset database names them.

#include <memory>
#include <string>

#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/services/abtest/ConfigAssetTypes.h"

namespace abtesttest {

struct BallTuning : engine::Asset {
    float speed = 1;
};
struct FastBallTuning final : BallTuning {};
struct MovementTuning final : engine::Asset {
    float runSpeed = 1;
};
struct ShopTuning final : engine::Asset {};
struct UnregisteredTuning final : engine::Asset {};

struct Greeter {
    std::string greeting = "hello";
};
// A configuration asset that receives injection.
struct InjectedTuning final : engine::Asset, engine::di::Injectable<InjectedTuning> {
    Greeter* greeter = nullptr;
    void Init(Greeter& g) { greeter = &g; }
};

// Registers the types above (once per process) in `registry`.
inline void RegisterTuningTypes(engine::TypeRegistry& registry) {
    if (registry.Contains("AbBallTuning")) return;
    Velmora::ConfigAssetTypes::Register<BallTuning>(registry, "AbBallTuning").Field("speed", &BallTuning::speed);
    Velmora::ConfigAssetTypes::Register<FastBallTuning>(registry, "AbFastBallTuning").Field("speed", &FastBallTuning::speed);
    Velmora::ConfigAssetTypes::Register<MovementTuning>(registry, "AbMovementTuning")
        .Field("runSpeed", &MovementTuning::runSpeed);
    Velmora::ConfigAssetTypes::Register<ShopTuning>(registry, "AbShopTuning");
    Velmora::ConfigAssetTypes::Register<InjectedTuning>(registry, "AbInjectedTuning");
    registry.Asset<UnregisteredTuning>("AbUnregisteredTuning");
}

// Makes an asset of type T with an asset name.
template <typename T> std::shared_ptr<T> Named(engine::AssetDatabase& assets, const std::string& name) {
    auto asset = std::make_shared<T>();
    assets.Add(name, asset);
    return asset;
}

} // namespace abtesttest
