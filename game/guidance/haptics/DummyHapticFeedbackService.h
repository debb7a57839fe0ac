#pragma once
// Haptics that read the switch and play nothing.

#include "game/shared/IHapticFeedbackService.h"

namespace Velmora {

class Contexts;

class DummyHapticFeedbackService final : public IHapticFeedbackService {
public:
    explicit DummyHapticFeedbackService(Contexts& contexts) : _contexts(contexts) {}
    void Haptic(HapticFeedbcakType type) override;

private:
    Contexts& _contexts;
};

} // namespace Velmora
