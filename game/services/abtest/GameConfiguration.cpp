/*
 * Makes renamed copies of a configuration.
 */
#include "game/services/abtest/GameConfiguration.h"

namespace Velmora {

std::shared_ptr<GameConfiguration> GameConfiguration::CopyNamed(std::string name) const {
    auto copy = std::make_shared<GameConfiguration>();
    // Copies the pointers, not the assets: SetConfig on the copy leaves this list alone, but
    // editing an asset shows in both.
    copy->configs = configs;
    copy->_name = std::move(name);
    return copy;
}

} // namespace Velmora
