#pragma once
// The automation event file: JSON Lines, one object per event with "frame", "time" (unscaled
// seconds since start) and "event", plus the event's own fields. Each line is flushed as it is
// written, so a killed run still leaves a complete log up to its last event. It also records every
// engine log line as {"event":"Log","level":...,"message":...}.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;
class ILogSink;

class EventLog {
public:
    EventLog(Engine& engine, const std::filesystem::path& file);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    bool IsOpen() const { return _out.is_open() && _out.good(); }
    // Writes {"frame", "time", "event": name, ...fields}.
    void Write(std::string_view event, const nlohmann::json& fields = nlohmann::json::object());

private:
    Engine& _engine;
    std::ofstream _out;
    std::string _file;
    std::shared_ptr<ILogSink> _sink;
    bool _writing = false;
};

} // namespace engine
