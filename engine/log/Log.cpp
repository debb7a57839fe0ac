/*
 * Fans each log message out to a process-wide list of sinks. The list starts with the stderr sink,
 * and the Log methods and ScopedLogCapture all change that same list. MemoryLogSink stores
 * messages for later queries, and ScopedLogCapture swaps one in for its lifetime.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

std::vector<std::shared_ptr<ILogSink>>& Sinks() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static std::vector<std::shared_ptr<ILogSink>> sinks{Log::StderrSink()};
    return sinks;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Log: return "Log";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Exception: return "Exception";
    }
    return "Log";
}

std::shared_ptr<ILogSink> Log::StderrSink() {
    // One shared instance, so the default sink can be found again by pointer in AddSink and
    // RemoveSink.
    static auto sink = std::make_shared<StderrLogSink>();
    return sink;
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& sinks = Sinks();
    if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() { Sinks().clear(); }

void Log::Write(LogLevel level, std::string_view message) {
    // Copy: a sink may add or remove sinks while writing.
    auto sinks = Sinks();
    // The copied pointers also keep a sink alive if it is removed during this loop; a sink added
    // meanwhile first hears the next message.
    for (auto& sink : sinks) sink->Write(level, message);
}

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

void MemoryLogSink::Write(LogLevel level, std::string_view message) {
    _entries.push_back({level, std::string(message)});
}

// The match is case-sensitive and looks within one message at a time, not across entries.
bool MemoryLogSink::Contains(std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.message.find(fragment) != std::string::npos; });
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

std::size_t MemoryLogSink::Count(LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.level == level; }));
}

ScopedLogCapture::ScopedLogCapture(bool keepStderr) : _sink(std::make_shared<MemoryLogSink>()) {
    // Saved before clearing, so the destructor can put back the exact list and order.
    _previous = Sinks();
    Log::ClearSinks();
    if (keepStderr) Log::AddSink(Log::StderrSink());
    Log::AddSink(_sink);
}

// Replaces the whole list, so sinks added during the capture are dropped and those removed come
// back. Nested captures must end in reverse order.
ScopedLogCapture::~ScopedLogCapture() { Sinks() = _previous; }

} // namespace engine
