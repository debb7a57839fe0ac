#pragma once
// The bound ad service: never has a video, and grants every request at once (before returning).

#include "game/services/ads/IAdService.h"

namespace Velmora {

class DummyAdService final : public IAdService {
public:
    bool IsRewardedAvailable() const override { return false; }
    void ShowRewarded(std::string_view, std::function<void(bool)> callback) override {
        if (callback) callback(true);
    }
};

} // namespace Velmora
