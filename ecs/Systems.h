#pragma once
// An ordered list of systems that is itself a system. Each phase calls the members that implement it,
// in the order they were added; a nested list takes part in all four phases. The list owns its members.

#include <memory>
#include <utility>
#include <vector>

#include "ecs/ICleanupSystem.h"
#include "ecs/IExecuteSystem.h"
#include "ecs/IInitializeSystem.h"
#include "ecs/ITearDownSystem.h"

namespace ecs {

class Systems : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem {
public:
    Systems() = default;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    Systems& Add(std::unique_ptr<ISystem> system);
    template <typename T, typename... Args> T& Add(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *system;
        Add(std::move(system));
        return added;
    }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    // Walk every reactive system, nested lists included.
    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

    // Members in the order they were added; the phase lists hold those that implement the phase.
    const std::vector<std::unique_ptr<ISystem>>& Members() const { return _members; }
    const std::vector<IInitializeSystem*>& InitializeSystems() const { return _initializeSystems; }
    const std::vector<IExecuteSystem*>& ExecuteSystems() const { return _executeSystems; }
    const std::vector<ICleanupSystem*>& CleanupSystems() const { return _cleanupSystems; }
    const std::vector<ITearDownSystem*>& TearDownSystems() const { return _tearDownSystems; }

private:
    std::vector<std::unique_ptr<ISystem>> _members;
    std::vector<IInitializeSystem*> _initializeSystems;
    std::vector<IExecuteSystem*> _executeSystems;
    std::vector<ICleanupSystem*> _cleanupSystems;
    std::vector<ITearDownSystem*> _tearDownSystems;
};

} // namespace ecs
