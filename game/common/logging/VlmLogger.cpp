/*
 * Turns a tag and message into one formatted line, sends it to the engine log and, if file logging
 * is on, keeps a prefixed copy in a process-wide buffer. Format strings are first translated from
 * digit patterns to fmt syntax, with the last translation cached. FlushLogs later takes the whole
 * buffer and appends it to a file. Filter, format, clock and data folder come from the
 * LoggerParameters instance, looked up at each use, so lines logged before one exists still reach
 * the engine log.
 */
#include "game/common/logging/VlmLogger.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "game/common/logging/LoggerParameters.h"

namespace Velmora {
namespace {

// The settings object is the logger's one link to an engine: its clock stamps the lines and its
// user data folder takes the file.
const engine::Engine* SettingsEngine() {
    const LoggerParameters* parameters = LoggerParameters::Instance();
    return parameters ? &parameters->GetEngine() : nullptr;
}

// A function-local static is built on first use, so the buffer exists however early the first line
// is logged.
std::vector<std::string>& LogBuffer() {
    static std::vector<std::string> buffer;
    return buffer;
}

// The names are padded to equal width so that messages line up in the file.
const char* LevelPrefix(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Error: return "Error:";
    case engine::LogLevel::Log: return "Log  :";
    case engine::LogLevel::Warning: return "Warn :";
    default: return "";
    }
}

// "000.00": at least three integer digits and exactly two decimals.
bool IsDigitPattern(std::string_view pattern, int& integers, int& decimals) {
    std::size_t dot = pattern.find('.');
    std::string_view whole = pattern.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    // An empty string passes this test too, which is why an empty whole or fraction part is
    // checked separately: ".00" and "0." are both rejected.
    auto zeros = [](std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; };
    if (whole.empty() || !zeros(whole) || !zeros(fraction)) return false;
    if (dot != std::string_view::npos && fraction.empty()) return false;
    integers = static_cast<int>(whole.size());
    decimals = static_cast<int>(fraction.size());
    return true;
}

// Placeholders with a digit pattern become fmt specs; everything else is fmt's own syntax already.
std::string ToFmtFormat(std::string_view format) {
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        // A doubled brace is an escape for a literal one. Both characters are copied and skipped
        // together, so the second cannot be taken for the start of a placeholder.
        if ((c == '{' || c == '}') && doubled) {
            out.append(2, c);
            ++i;
            continue;
        }
        std::size_t close = c == '{' ? format.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c; // fmt reports a stray brace
            continue;
        }
        std::string_view field = format.substr(i + 1, close - i - 1);
        std::size_t colon = field.find(':');
        int integers = 0, decimals = 0;
        // A field without a colon, such as {1}, or with an fmt spec, such as {0:.1f}, fails this
        // test and is copied unchanged.
        if (colon != std::string_view::npos && IsDigitPattern(field.substr(colon + 1), integers, decimals)) {
            std::string_view index = field.substr(0, colon);
            // The fmt width counts the whole number including the point: "000.00" gives 3 + 2 + 1
            // = 6 and so {0:06.2f}, which prints 2.5 as 002.50.
            int width = integers + (decimals > 0 ? decimals + 1 : 0);
            // Only value 0, the time, is a float and takes decimals. Other values get a
            // zero-padded width: {3:0000} becomes {3:04}, printing frame 120 as 0120.
            if (index == "0") out += fmt::format("{{0:0{}.{}f}}", width, decimals);
            else out += fmt::format("{{{}:0{}}}", index, width);
        } else {
            out += '{';
            out += field;
            out += '}';
        }
        // Jumps to the closing brace, so the field's own characters are not scanned again.
        i = close;
    }
    return out;
}

} // namespace

std::string VlmLogger::FormatLine(std::string_view format, float time, std::string_view tagText,
                                  std::string_view message, long long frame) {
    // The translation is redone only when the format differs from the previous call's. These
    // statics are shared and unlocked, which ties the method to one thread.
    static std::string cachedSource, cachedFormat;
    if (format != cachedSource) {
        cachedFormat = ToFmtFormat(format);
        cachedSource = std::string(format);
    }
    // The format is known only at run time, so fmt checks it here and throws on a bad one;
    // Initialize and Format rely on that exception.
    return fmt::vformat(cachedFormat, fmt::make_format_args(time, tagText, message, frame));
}

std::string VlmLogger::Format(std::string_view tag, std::string_view message) {
    float time = 0;
    long long frame = 0;
    if (const engine::Engine* engine = SettingsEngine()) {
        time = engine->GetTime().GameTime();
        frame = engine->GetTime().FrameCount();
    }
    std::string tagText = tag.empty() ? std::string() : fmt::format("[{0}]", tag);
    try {
        return FormatLine(LoggerParameters::LogFormat(), time, tagText, message, frame);
    } catch (const fmt::format_error&) {
        // An instance set up without waking; the waking one already reported its format.
        return FormatLine(LoggerParameters::DEFAULT_LOG_FORMAT, time, tagText, message, frame);
    }
}

std::string VlmLogger::FormatException(const std::exception& exception) {
    return std::string("Exception caught:") + exception.what() + "\n";
}

void VlmLogger::Write(engine::LogLevel level, std::string_view tag, std::string_view message) {
    // Checking the tag first spares silenced lines the formatting, and keeps them out of both the
    // engine log and the file.
    if (!LoggerParameters::IsTagEnabled(tag)) return;
    std::string line = Format(tag, message);
    engine::Log::Write(level, line);
    if (LoggerParameters::IsFileLoggingEnabled()) LogBuffer().push_back(LevelPrefix(level) + line);
}

const std::vector<std::string>& VlmLogger::BufferedLines() { return LogBuffer(); }

void VlmLogger::FlushLogs(std::string_view fileName) {
    std::vector<std::string>& buffer = LogBuffer();
    if (buffer.empty()) return;
    std::vector<std::string> lines = std::move(buffer);
    // A moved-from vector has an unspecified state, so it is cleared explicitly. Emptying it
    // before the checks below means that a failed flush drops its lines instead of retrying them.
    buffer.clear();

    const engine::Engine* engine = SettingsEngine();
    std::filesystem::path folder = engine ? engine->Config().dataFolder : std::filesystem::path();
    if (folder.empty()) {
        engine::Log::Error("VlmLogger: no user data folder is set; {} log lines are dropped", lines.size());
        return;
    }
    if (fileName.empty()) {
        engine::Log::Error("VlmLogger: LoggerParameters field _logFileName is empty; {} log lines are dropped",
                           lines.size());
        return;
    }
    std::filesystem::path file = folder / fileName;
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    std::error_code ec;
    // The error code keeps this call from throwing on a file system error; if the folder is still
    // missing, opening the file fails and is reported below.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Append mode keeps earlier content, and binary mode keeps '\n' from being expanded on
    // Windows.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
    // Pushes the stream's buffered text out now, so that a write error shows in the state tested
    // next.
    out.flush();
    if (!out)
        engine::Log::Error("VlmLogger: cannot append to the log file {}: {}; {} log lines are dropped", file.string(),
                           std::strerror(errno), lines.size());
}

} // namespace Velmora
