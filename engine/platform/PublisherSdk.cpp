/*
 * Turns each level report into a log line, a JSON line in a file and a call to every listener, in
 * that order. Readiness is only simulated: Initialize posts a task to the engine's scheduler,
 * which sets the ready flag and calls the handler. Reports don't check that flag, so they go out
 * even before Initialize.
 */
#include "engine/platform/PublisherSdk.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

PublisherSdk::PublisherSdk(Engine& engine) : _engine(engine) {
    if (!engine.Config().dataFolder.empty()) _file = engine.Config().dataFolder / "analytics.jsonl";
}

PublisherSdk::~PublisherSdk() = default;

void PublisherSdk::Initialize() {
    // A repeat call before ready posts nothing, since the pending task will still call the
    // handler.
    if (_initialized) {
        // Asked again (the game restarts its boot): a ready SDK answers again, on a later frame.
        if (_ready)
            _engine.Scheduler().Post([this] {
                if (auto handler = _readyHandler) handler();
            });
        return;
    }
    _initialized = true;
    Log::Info("Publisher SDK: initialising");
    // A real SDK answers asynchronously; ready arrives on a later frame here too.
    _engine.Scheduler().Post([this] {
        _ready = true;
        Log::Info("Publisher SDK: ready");
        // Runs a copy, so the handler can replace itself through SetReadyHandler while running.
        if (auto handler = _readyHandler) handler();
    });
}

int PublisherSdk::AddReportListener(ReportListener listener) {
    _listeners.emplace_back(_nextListener, std::move(listener));
    return _nextListener++;
}

void PublisherSdk::RemoveReportListener(int id) {
    std::erase_if(_listeners, [&](auto& l) { return l.first == id; });
}

void PublisherSdk::Report(std::string_view report, int levelNumber) {
    Log::Info("Publisher SDK: {} {}", report, levelNumber);
    if (!_file.empty()) {
        if (!_out.is_open()) {
            // A failed open is tried again, and warned about again, at the next report.
            _out.open(_file, std::ios::app);
            if (!_out) Log::Warning("Publisher SDK: cannot write {}", _file.string());
        }
        if (_out) {
            nlohmann::json line = {{"time", _engine.GetTime().RealtimeSinceStartup()},
                                   {"event", report},
                                   {"level", levelNumber}};
            _out << line.dump() << '\n';
            _out.flush();
        }
    }
    // Iterates over a copy because listeners may add or remove listeners; one removed meanwhile
    // still gets this report.
    auto listeners = _listeners;
    for (auto& [id, listener] : listeners) listener(report, levelNumber);
}

} // namespace engine
