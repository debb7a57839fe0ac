#pragma once
// One A/B test variant: configuration assets that replace the default configuration's assets of the
// same exact type. Its asset name is the cohort name it answers to.

#include <memory>
#include <vector>

#include "engine/data/Asset.h"

namespace Velmora {

class ConfigVariant final : public engine::Asset {
public:
    std::vector<std::shared_ptr<engine::Asset>> overrides;
};

} // namespace Velmora
