#pragma once
// Level reporting to the publisher SDK. Level numbers travel as decimal text; a text that is not an
// integer is refused with std::invalid_argument (std::out_of_range when it does not fit).

#include <string_view>

namespace Velmora {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void OnGameStarted(std::string_view levelNumber) = 0;
    virtual void OnGameFinished(float score) = 0;
    virtual void OnGameFinished(std::string_view levelNumber, float score) = 0;
    virtual void OnGameFinished(std::string_view levelNumber, bool levelFinished, float score) = 0;
    virtual void TrackCustomEvent(std::string_view eventName) = 0;
};

} // namespace Velmora
