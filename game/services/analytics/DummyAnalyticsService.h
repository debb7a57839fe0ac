#pragma once

#include "game/services/analytics/IAnalyticsService.h"

namespace Velmora {

// Every operation does nothing (not bound; for tools and tests).
class DummyAnalyticsService final : public IAnalyticsService {
public:
    void OnGameStarted(std::string_view) override {}
    void OnGameFinished(float) override {}
    void OnGameFinished(std::string_view, float) override {}
    void OnGameFinished(std::string_view, bool, float) override {}
    void TrackCustomEvent(std::string_view) override {}
};

} // namespace Velmora
