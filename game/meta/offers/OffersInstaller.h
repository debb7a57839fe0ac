#pragma once
// Binds the chest room (single).

#include "engine/di/Container.h"

namespace Velmora {

class OffersInstaller final : public engine::di::IInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;
};

} // namespace Velmora
