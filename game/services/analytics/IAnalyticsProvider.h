/*
 * The interface AnalyticsService calls for each operation. Its overloads mirror the hub's, one for
 * each value type, so a number or flag arrives typed and not as text.
 */
#pragma once
// One analytics back end under the hub (AnalyticsService). The game binds none.

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Velmora {

class IAnalyticsProvider {
public:
    // Lets an owner delete a provider through this interface; the hub itself never does.
    virtual ~IAnalyticsProvider() = default;
    // The hub does not read this.
    virtual std::string Id() const = 0;
    virtual void SetGender(std::string_view gender) = 0;
    // Despite the parameter's name, the hub passes a year of birth, such as 1990, and nothing
    // below 1900.
    virtual void SetBirthYear(int age) = 0;
    // An event without parameters; the overloads below add one typed parameter or a whole map.
    virtual void LogEvent(std::string_view evt) = 0;
    virtual void LogEvent(std::string_view evt, std::string_view paramKey, std::string_view paramValue) = 0;
    virtual void LogEvent(std::string_view evt, std::string_view paramKey, float paramValue) = 0;
    virtual void LogEvent(std::string_view evt, std::string_view paramKey, int paramValue) = 0;
    virtual void LogEvent(std::string_view evt, const std::map<std::string, std::any>& parameters) = 0;
    // The hub hands over setOnce as its caller gave it, so the provider decides what happens to a
    // key already set.
    virtual void SetPlayerProperty(std::string_view key, std::string_view value, bool setOnce) = 0;
    virtual void SetPlayerProperty(std::string_view key, int value, bool setOnce) = 0;
    virtual void SetPlayerProperty(std::string_view key, float value, bool setOnce) = 0;
    virtual void SetPlayerProperty(std::string_view key, bool value, bool setOnce) = 0;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

} // namespace Velmora
