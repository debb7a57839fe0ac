#pragma once
// At start-up the stored haptics switch (SaveKeys::hapticFeedback, true = off) becomes the Meta
// HapticDisabled flag.

#include "ecs/IInitializeSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {


class InitHapticFeedbackSystem final : public ecs::IInitializeSystem, public engine::di::Injectable<InitHapticFeedbackSystem> {
public:
    explicit InitHapticFeedbackSystem(Contexts& contexts) : _contexts(contexts) {}
    void Init(IStorageService& storageService) { _storageService = &storageService; }
    void Initialize() override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

} // namespace Velmora
