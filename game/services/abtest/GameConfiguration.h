#pragma once
// All tuning of the game in one place: a list of configuration assets, at most one of each type in
// practice. The A/B test map picks the configuration the containers receive; every asset of its
// list becomes injectable by its own type (ABTestInstaller).

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace Velmora {

class GameConfiguration final : public engine::Asset {
public:
    std::vector<std::shared_ptr<engine::Asset>> configs;

    // The first entry that is a T, or null.
    template <typename T> std::shared_ptr<T> GetConfig() const {
        for (const auto& entry : configs)
            if (auto typed = std::dynamic_pointer_cast<T>(entry)) return typed;
        return nullptr;
    }
    // Replaces the first entry that is a T by `config`; appends it when there is none.
    template <typename T> void SetConfig(std::shared_ptr<T> config) {
        for (auto& entry : configs) {
            if (std::dynamic_pointer_cast<T>(entry)) {
                entry = std::move(config);
                return;
            }
        }
        configs.push_back(std::move(config));
    }

    // Its asset name, or for a variant's merged copy the variant's name.
    const std::string& Name() const { return _name.empty() ? AssetName() : _name; }
    // A new configuration holding the same assets, named `name`.
    std::shared_ptr<GameConfiguration> CopyNamed(std::string name) const;

private:
    std::string _name;
};

} // namespace Velmora
