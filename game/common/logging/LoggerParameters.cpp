/*
 * Lets one scene object govern the logger: static queries read the registered instance or fall
 * back when there is none, and the instance itself drives the file flushes. Waking checks the
 * format, enabling starts the flush routine, disabling stops it, and quitting flushes a last time.
 * The kept lines belong to VlmLogger, so only a file name is handed over.
 */
#include "game/common/logging/LoggerParameters.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "game/common/engine/TransformExtensions.h"
#include "game/common/logging/VlmLogger.h"

namespace Velmora {

void RegisterLoggingTypes(engine::TypeRegistry& registry) {
    registry.Component<LoggerParameters>("LoggerParameters")
        .Field("_tagFilter", &LoggerParameters::_tagFilter)
        .Field("_logToFile", &LoggerParameters::_logToFile)
        .Field("_logFormat", &LoggerParameters::_logFormat)
        .Field("_flushInterval", &LoggerParameters::_flushInterval)
        .Field("_logFileName", &LoggerParameters::_logFileName);
}

// The filter lists tags to silence: with {"Net"}, "Net" gives false and "net" gives true, as the
// match is exact.
bool LoggerParameters::IsTagEnabled(std::string_view tag) {
    LoggerParameters* instance = Instance();
    if (!instance) return true;
    const auto& filter = instance->_tagFilter;
    return std::find(filter.begin(), filter.end(), tag) == filter.end();
}

bool LoggerParameters::IsFileLoggingEnabled() {
    LoggerParameters* instance = Instance();
    return instance && instance->_logToFile;
}

std::string LoggerParameters::LogFormat() {
    LoggerParameters* instance = Instance();
    return instance ? instance->_logFormat : std::string(DEFAULT_LOG_FORMAT);
}

void LoggerParameters::Initialize() {
    try {
        // A trial run with dummy values of the real argument types; the text is discarded and only
        // a throw matters.
        VlmLogger::FormatLine(_logFormat, 0, "[tag]", "message", 0);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("LoggerParameters on {}: field _logFormat: \"{}\" is not a usable format ({}); the "
                           "default format is used",
                           TransformExtensions::GetScenePath(GetTransform()), _logFormat, e.what());
        _logFormat = DEFAULT_LOG_FORMAT;
    }
}

void LoggerParameters::OnEnable() {
    // Only the registered instance writes the file; a duplicate is on its way out.
    if (Instance() == this) _flushRoutine = StartRoutine(FlushRoutine(*this));
}

void LoggerParameters::OnDisable() {
    StopRoutine(_flushRoutine);
    _flushRoutine = 0;
}

void LoggerParameters::OnApplicationQuit() {
    // The lines of the last interval would be lost otherwise.
    if (Instance() == this) VlmLogger::FlushLogs(_logFileName);
    // The base call clears the registration, through which FlushLogs finds the data folder, so it
    // has to come after the flush.
    Manager<LoggerParameters>::OnApplicationQuit();
}

engine::Task<> LoggerParameters::FlushRoutine(LoggerParameters& self) {
    while (self.IsActiveAndEnabled()) {
        // The wait comes first, so nothing is written at the moment of enabling. The interval is
        // read anew each round, and a changed value applies from the next wait.
        co_await engine::WaitForSeconds(self._flushInterval);
        VlmLogger::FlushLogs(self._logFileName);
    }
}

} // namespace Velmora
