#include "engine/automation/EventLog.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

class EventLogSink final : public ILogSink {
public:
    explicit EventLogSink(EventLog& log) : _log(log) {}
    void Write(LogLevel level, std::string_view message) override {
        _log.Write("Log", {{"level", LogLevelName(level)}, {"message", message}});
    }

private:
    EventLog& _log;
};

} // namespace

EventLog::EventLog(Engine& engine, const std::filesystem::path& file) : _engine(engine), _file(file.string()) {
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    _out.open(file, std::ios::trunc);
    if (!_out) {
        Log::Error("Cannot write the event file {}", file.string());
        return;
    }
    _sink = std::make_shared<EventLogSink>(*this);
    Log::AddSink(_sink);
}

EventLog::~EventLog() {
    if (_sink) Log::RemoveSink(_sink);
}

void EventLog::Write(std::string_view event, const nlohmann::json& fields) {
    if (!_out || _writing) return; // a log line written while writing would recurse
    _writing = true;
    nlohmann::json line = {{"frame", _engine.GetTime().FrameCount()},
                           {"time", _engine.GetTime().UnscaledTimeD()},
                           {"event", event}};
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    _out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    _out.flush();
    _writing = false;
    if (!_out) {
        // A full disk cuts the file off: said once (this line reaches the other sinks, and fails the run
        // under --fail-on-error), then nothing more is written.
        const std::string reason = errno ? std::strerror(errno) : "the write failed";
        Log::Error("The event file {} could not be written ({}); it ends before the run does", _file, reason);
    }
}

} // namespace engine
