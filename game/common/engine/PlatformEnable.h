#pragma once
// Shows or hides its object by platform: when it wakes, the object's active flag becomes `enable`
// if the current platform is listed in `platforms`, and the opposite otherwise.
//   {"type": "PlatformEnable", "platforms": ["Android"], "enable": true}

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/common/engine/RuntimePlatform.h"

namespace Velmora {

class PlatformEnable : public engine::Behaviour {
public:
    std::vector<RuntimePlatform> platforms;
    bool enable = true;

protected:
    void Awake() override;
};

} // namespace Velmora
