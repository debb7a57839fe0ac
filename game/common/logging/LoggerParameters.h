#pragma once
// Settings of VlmLogger, authored on one scene object (a Manager singleton):
//   {"type": "LoggerParameters", "_tagFilter": ["Net"], "_logToFile": true,
//    "_logFormat": "[{3}]{0:000.00}: {1}{2}", "_flushInterval": 1, "_logFileName": "velmora.log"}
// Without an instance every tag is enabled, the default format is used and nothing is kept for the
// log file. While enabled, the instance appends the kept lines to _logFileName under the user's data
// folder every _flushInterval seconds of scaled game time, and once more when the application quits.
//
// Format placeholders: {0} game time in seconds, {1} "[tag]" (empty for no tag), {2} the message,
// {3} the frame number. A placeholder takes a digit pattern ({0:000.00}: at least three integer
// digits, two decimals) or an fmt format ({0:.1f}). A format that cannot be used is reported
// when the instance wakes and replaced by the default.

#include <string>
#include <string_view>
#include <vector>

#include "game/common/managers/Manager.h"

namespace engine {
class TypeRegistry;
}

namespace Velmora {

void RegisterLoggingTypes(engine::TypeRegistry& registry);

class LoggerParameters : public Manager<LoggerParameters> {
public:
    static constexpr const char* DEFAULT_LOG_FORMAT = "[{3}]{0:000.00}: {1}{2}";

    // False when an instance exists and its filter lists the tag.
    static bool IsTagEnabled(std::string_view tag);
    // An instance exists and keeps lines for the file.
    static bool IsFileLoggingEnabled();
    // The instance's format, or DEFAULT_LOG_FORMAT without one.
    static std::string LogFormat();

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    friend void RegisterLoggingTypes(engine::TypeRegistry& registry);
    static engine::Task<> FlushRoutine(LoggerParameters& self);

    std::vector<std::string> _tagFilter;
    bool _logToFile = false;
    std::string _logFormat = DEFAULT_LOG_FORMAT;
    float _flushInterval = 1;
    std::string _logFileName = "velmora.log";

    RoutineId _flushRoutine = 0;
};

} // namespace Velmora
