#pragma once
// Binds TutorialService (single) and the tutorial's ball spawner over the ball service.

#include "engine/di/Container.h"

namespace Velmora {

class TutorialInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
