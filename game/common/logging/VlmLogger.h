#pragma once
// The toolkit's logging front end over the engine log. Every line is filtered by tag
// (LoggerParameters::IsTagEnabled), formatted with the game time and the frame number
// (LoggerParameters::LogFormat), written to the engine log at its level, and, when file logging is
// on, kept with a level prefix ("Log  :", "Warn :", "Error:") until FlushLogs appends it to a file
// in the user's data folder. With the default format, tag "Net", message "up", frame 120 and game
// time 2.5 s give "[120]002.50: [Net]up". The clock and the data folder are those of the
// LoggerParameters object's engine; without one, lines read time 0 and frame 0.
//
// `context` is the engine object a line is about; the engine log has no per-line object, so it is
// accepted for the callers' sake and not shown. Objects are logged through their fmt formatter.
// Log(message), Log(obj) and LogException(exception), without tag or context, do nothing: give a
// tag. Main thread only.

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace Velmora {

// A value logged through its text form (anything fmt can format that is not already text).
template <typename T>
concept LoggableObject = fmt::is_formattable<T>::value && !std::convertible_to<const T&, std::string_view>;

class VlmLogger {
public:
    using Context = const engine::EngineObject*;

    static void Log(std::string_view tag, std::string_view message) { Write(engine::LogLevel::Log, tag, message); }
    static void Log(std::string_view message, Context context) { Write(engine::LogLevel::Log, {}, message); }
    static void Log(std::string_view tag, std::string_view message, Context context) {
        Write(engine::LogLevel::Log, tag, message);
    }
    template <LoggableObject T> static void Log(std::string_view tag, const T& obj) {
        Write(engine::LogLevel::Log, tag, fmt::format("{}", obj));
    }
    template <LoggableObject T> static void Log(const T& obj, Context context) {
        Write(engine::LogLevel::Log, {}, fmt::format("{}", obj));
    }
    template <LoggableObject T> static void Log(std::string_view tag, const T& obj, Context context) {
        Write(engine::LogLevel::Log, tag, fmt::format("{}", obj));
    }
    // No tag and no context: nothing is logged.
    static void Log(std::string_view message) {}
    template <LoggableObject T> static void Log(const T& obj) {}

    static void LogWarning(std::string_view message) { Write(engine::LogLevel::Warning, {}, message); }
    static void LogWarning(std::string_view tag, std::string_view message) {
        Write(engine::LogLevel::Warning, tag, message);
    }
    static void LogWarning(std::string_view message, Context context) { Write(engine::LogLevel::Warning, {}, message); }
    static void LogWarning(std::string_view tag, std::string_view message, Context context) {
        Write(engine::LogLevel::Warning, tag, message);
    }

    static void LogError(std::string_view message) { Write(engine::LogLevel::Error, {}, message); }
    static void LogError(std::string_view tag, std::string_view message) { Write(engine::LogLevel::Error, tag, message); }
    static void LogError(std::string_view message, Context context) { Write(engine::LogLevel::Error, {}, message); }

    // Error level, with the text of FormatException.
    static void LogException(std::string_view tag, const std::exception& exception) {
        Write(engine::LogLevel::Error, tag, FormatException(exception));
    }
    static void LogException(const std::exception& exception, Context context) {
        Write(engine::LogLevel::Error, {}, FormatException(exception));
    }
    // No tag and no context: nothing is logged.
    static void LogException(const std::exception& exception) {}

    // "Exception caught:" + what() + a line break + the stack trace (C++ exceptions carry none, so
    // the trace is empty).
    static std::string FormatException(const std::exception& exception);
    // The line for a message under the current format, game time and frame (0 and 0 without a
    // LoggerParameters object).
    static std::string Format(std::string_view tag, std::string_view message);
    // Appends every kept line, each ending with a line break, to `fileName` in the user's data
    // folder (the LoggerParameters engine's dataFolder), creating the file when needed, and empties
    // the buffer.
    // Nothing happens when no line is kept. A file that cannot be written is reported and its lines
    // are dropped.
    static void FlushLogs(std::string_view fileName);

    // The lines kept for the file, with their level prefixes.
    static const std::vector<std::string>& BufferedLines();

    // Fills a format with the four values; a format that cannot be used throws fmt::format_error.
    static std::string FormatLine(std::string_view format, float time, std::string_view tagText,
                                  std::string_view message, long long frame);

private:
    static void Write(engine::LogLevel level, std::string_view tag, std::string_view message);
};

} // namespace Velmora
