#pragma once
// Rewarded videos: the shop's video draw and the present offer ask here.

#include <functional>
#include <string_view>

namespace Velmora {

class IAdService {
public:
    virtual ~IAdService() = default;
    virtual bool IsRewardedAvailable() const = 0;
    // Shows a rewarded video for the named placement; `callback` hears whether the reward was earned.
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool)> callback) = 0;
};

} // namespace Velmora
