#pragma once
// The analytics hub: every operation goes to each provider in list order. A gender that is empty, or
// a birth year before 1900, reaches none.

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/analytics/IAnalyticsProvider.h"

namespace Velmora {

class AnalyticsService {
public:
    explicit AnalyticsService(std::vector<IAnalyticsProvider*> providers) : _providers(std::move(providers)) {}

    void SetGender(std::string_view gender);
    void SetBirthYear(int birthYear);
    void LogEvent(std::string_view evt);
    void LogEvent(std::string_view evt, std::string_view paramKey, std::string_view paramValue);
    void LogEvent(std::string_view evt, std::string_view paramKey, float paramValue);
    void LogEvent(std::string_view evt, std::string_view paramKey, int paramValue);
    void LogEvent(std::string_view evt, const std::map<std::string, std::any>& parameters);
    void SetPlayerParameter(std::string_view key, std::string_view value, bool setOnce);
    void SetPlayerParameter(std::string_view key, int value, bool setOnce);
    void SetPlayerParameter(std::string_view key, float value, bool setOnce);
    void SetPlayerParameter(std::string_view key, bool value, bool setOnce);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool pauseStatus);

private:
    std::vector<IAnalyticsProvider*> _providers;
};

} // namespace Velmora
