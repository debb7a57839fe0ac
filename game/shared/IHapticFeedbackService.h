#pragma once
// Haptic pulses of game events. Every implementation plays nothing while the Meta HapticDisabled
// flag is set; every pulse it does play raises a
// HapticPlayed fact.

#include "game/shared/HapticFeedbcakType.h"

namespace Velmora {

class IHapticFeedbackService {
public:
    virtual ~IHapticFeedbackService() = default;
    virtual void Haptic(HapticFeedbcakType type) = 0;
};

} // namespace Velmora
