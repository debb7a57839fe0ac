#pragma once
// The configuration asset types: asset types whose objects, when they are in the chosen game
// configuration, ABTestInstaller binds as instances under their own exact type (C++ cannot bind an
// object under its run-time type without being told the type). Register each configuration asset
// type here instead of with TypeRegistry::Asset, in the game's type list:
//
//   ConfigAssetTypes::Register<BallConfig>(registry, "BallConfig").Field("radius", &BallConfig::radius);
//
// (or ConfigAssetTypes::Add<BallConfig>() next to an existing registry.Asset<BallConfig>(...)).
//
// A configuration asset that takes injection derives from engine::di::Injectable<Self>; it is queued
// for injection with the container's other objects.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/data/Asset.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"

namespace Velmora {

class ConfigAssetTypes {
public:
    using Binder = void (*)(engine::di::Container&, const std::shared_ptr<engine::Asset>&);

    template <typename T> static engine::TypeBuilder<T> Register(engine::TypeRegistry& registry, std::string name) {
        Add<T>();
        return registry.Asset<T>(std::move(name));
    }

    // For a type registered with the type registry elsewhere: makes it a configuration asset type too.
    template <typename T> static void Add() {
        static_assert(std::is_base_of_v<engine::Asset, T>, "a configuration asset type is an asset type");
        AddBinder(typeid(T), &BindAs<T>);
    }

    // Binds `asset` under its exact run-time type and queues it for injection when it takes some.
    // False (and nothing bound) when that type was not registered here.
    static bool Bind(engine::di::Container& container, const std::shared_ptr<engine::Asset>& asset);
    static bool IsRegistered(std::type_index type);

private:
    template <typename T> static void BindAs(engine::di::Container& container, const std::shared_ptr<engine::Asset>& asset) {
        auto typed = std::static_pointer_cast<T>(asset);
        container.Bind<T>().FromInstance(typed);
        if constexpr (std::is_base_of_v<engine::di::IInjectable, T>) container.InjectOrQueue(*typed);
    }
    static void AddBinder(std::type_index type, Binder binder);
};

} // namespace Velmora
