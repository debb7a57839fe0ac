#pragma once
// IAnalyticsService over the publisher SDK (engine::PublisherSdk): level started, completed or
// failed, with the level number. The score is not sent; custom events go nowhere.

#include <map>
#include <string>

#include "engine/platform/PublisherSdk.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace Velmora {

class SkyvaultAnalyticsService final : public IAnalyticsService {
public:
    explicit SkyvaultAnalyticsService(engine::PublisherSdk& sdk) : _sdk(sdk) {}

    // Logs "OnGameStarted skyvault event fired!", then reports the level started.
    void OnGameStarted(std::string_view levelNumber) override;
    // The same without the log line.
    void OnGameStarted(std::string_view levelNumber, std::string_view roomNumber);
    // Reports level int(score) completed.
    void OnGameFinished(float score) override;
    // Reports the level completed.
    void OnGameFinished(std::string_view levelNumber, float score) override;
    // Logs "OnGameFinished skyvault event fired!", then reports the level completed or failed.
    void OnGameFinished(std::string_view levelNumber, bool levelFinished, float score) override;
    // The same without the log line.
    void OnGameFinished(std::string_view levelNumber, bool levelFinished, float score, std::string_view roomNumber);
    void TrackCustomEvent(std::string_view) override {}
    void TrackCustomEvent(std::string_view, const std::map<std::string, std::string>&) {}

    // The level number of a decimal text; throws as IAnalyticsService says.
    static int ParseLevel(std::string_view levelNumber);

private:
    engine::PublisherSdk& _sdk;
};

} // namespace Velmora
