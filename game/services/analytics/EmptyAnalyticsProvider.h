/*
 * A do-nothing provider that implements the whole IAnalyticsProvider interface. It is not final,
 * so a provider interested in a few operations can derive from it and override just those.
 */
#pragma once

#include "game/services/analytics/IAnalyticsProvider.h"

namespace Velmora {

// Every operation does nothing.
class EmptyAnalyticsProvider : public IAnalyticsProvider {
public:
    std::string Id() const override { return "emptyProvider"; }
    void SetGender(std::string_view) override {}
    void SetBirthYear(int) override {}
    // Overriding one LogEvent in a derived class hides the other overloads by name there; calls
    // through IAnalyticsProvider still reach them all.
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, float) override {}
    void LogEvent(std::string_view, std::string_view, int) override {}
    void LogEvent(std::string_view, const std::map<std::string, std::any>&) override {}
    void SetPlayerProperty(std::string_view, std::string_view, bool) override {}
    void SetPlayerProperty(std::string_view, int, bool) override {}
    void SetPlayerProperty(std::string_view, float, bool) override {}
    // Ignores setOnce along with the value, so no property is remembered as already set.
    void SetPlayerProperty(std::string_view, bool, bool) override {}
    void OnApplicationFocus(bool) override {}
    void OnApplicationPause(bool) override {}
};

} // namespace Velmora
