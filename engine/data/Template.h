#pragma once
// A template object (data/templates/<name>.json): the description of one object tree that
// Engine::Instantiate builds copies of.

#include <nlohmann/json.hpp>

#include "engine/data/Asset.h"

namespace engine {

class Template final : public Asset {
public:
    Template() = default;
    explicit Template(nlohmann::json description) : _description(std::move(description)) {}
    const nlohmann::json& Description() const { return _description; }

private:
    friend class AssetDatabase;
    nlohmann::json _description;
};

} // namespace engine
