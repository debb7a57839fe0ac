#pragma once
// Switches its object on or off by feature flags, once, when injected: with ActiveIfFlags the object
// is active exactly when one of `flags` is in ActiveFlags; with InactiveIfFlags exactly when none is.

#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/devtools/ActiveFlags.h"
#include "game/devtools/ScriptableFlag.h"

namespace Velmora {

class FlagSwitcher final : public engine::Behaviour, public engine::di::Injectable<FlagSwitcher> {
public:
    enum class Behavior { ActiveIfFlags = 0, InactiveIfFlags = 1 };

    Behavior behavior = Behavior::ActiveIfFlags;
    std::vector<std::shared_ptr<ScriptableFlag>> flags;

    void Init(ActiveFlags& activeFlags);
};

} // namespace Velmora
