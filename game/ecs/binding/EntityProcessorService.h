#pragma once
// The shared processors that bindings name in their componentProcessors lists, by class name.
//
// One instance of each processor class serves every bound object (the installer binds each type of
// AutoProcessorTypes as a single ISceneObjectEntity). The key of a processor is its class's short
// name ("AddColliderComponent"); a later processor of the same name replaces an earlier one.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/ecs/binding/ISceneObjectEntity.h"

namespace Velmora {

class AddAnimatorComponent;
class AddBallMagnetComponent;
class AddPickableBallComponent;
class AddBasketComponent;
class AddBasketObjectComponent;
class AddCollectibleComponent;
class AddCollectibleMagnetComponent;
class AddEnemyComponent;
class AddEnemyShootingPointComponent;
class AddNavAgentComponent;
class AddColliderComponent;
class AddRigidBodyComponent;
class AddCharacterControllerComponent;
class AddScoreDetectorComponent;
class AddBallSpawnPointComponent;
class AddEnemySpawnPointComponent;
class AddPlayerSpawnPointComponent;

template <typename... Processors> struct ProcessorTypeList {};

class EntityProcessorService final {
public:
    // Every class of the game that is an entity hook and not a scene behaviour, in binding order.
    using AutoProcessorTypes = ProcessorTypeList<
        AddAnimatorComponent, AddBallMagnetComponent, AddPickableBallComponent, AddBasketComponent,
        AddBasketObjectComponent, AddCollectibleComponent, AddCollectibleMagnetComponent, AddEnemyComponent,
        AddEnemyShootingPointComponent, AddNavAgentComponent, AddColliderComponent, AddRigidBodyComponent,
        AddCharacterControllerComponent, AddScoreDetectorComponent, AddBallSpawnPointComponent,
        AddEnemySpawnPointComponent, AddPlayerSpawnPointComponent>;

    EntityProcessorService() = default;
    explicit EntityProcessorService(const std::vector<ISceneObjectEntity*>& processors) { Init(processors); }

    // Injection: every bound processor, in binding order.
    void Init(const std::vector<ISceneObjectEntity*>& processors);

    // The processor of that class name, or null when there is none.
    ISceneObjectEntity* GetProcessorByName(std::string_view name) const;

    // The short class name of a hook ("AddColliderComponent" for Velmora::AddColliderComponent).
    static std::string ClassName(const ISceneObjectEntity& processor);

private:
    std::unordered_map<std::string, ISceneObjectEntity*> _dict;
};

} // namespace Velmora
