#pragma once
// Engine log: every developer message of the engine and the game goes through here.
// Sinks are pluggable (stderr by default, memory for tests, the event file of the automation mode).
// Main thread only, like everything else in the engine.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Log, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    // Sinks are called in the order they were added. A sink added twice is called once.
    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Drops every sink, including the default stderr one.
    static void ClearSinks();
    // The stderr sink that is installed until the first ClearSinks/RemoveSink.
    static std::shared_ptr<ILogSink> StderrSink();

    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Log, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }

    template <typename... Args> static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Log, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
};

// Writes "[Level] message" lines to stderr.
class StderrLogSink final : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
};

// Keeps every line; tests read it.
class MemoryLogSink final : public ILogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

// Installs a memory sink for its lifetime, silencing stderr; tests use it.
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(bool keepStderr = false);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    MemoryLogSink& Sink() { return *_sink; }

private:
    std::shared_ptr<MemoryLogSink> _sink;
    std::vector<std::shared_ptr<ILogSink>> _previous;
};

} // namespace engine
