#pragma once
// A scripted, observed headless run: plays the --input script, records what happens into the
// --events file and, with --fail-on-error, ends the run at the first error-level log line.
// A short human-readable summary of the levels played can be printed at the end.

#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/host/HeadlessHost.h"

namespace engine {
class EventLog;
class ILogSink;
class InputScriptPlayer;
} // namespace engine

namespace Velmora {

class GameEventRecorder;

class AutomationSession {
public:
    // Throws engine::DataError for a malformed script.
    AutomationSession(engine::HeadlessHost& host, const engine::CommandLineOptions& options);
    ~AutomationSession();

    // An error was logged while --fail-on-error was set.
    bool Failed() const;
    // "Zone 1, level 2 (Level02): won" ... one line per level finished, and where the run ended.
    std::vector<std::string> Summary() const;

private:
    class Watch;
    engine::HeadlessHost& _host;
    std::unique_ptr<engine::EventLog> _events;
    std::unique_ptr<GameEventRecorder> _recorder;
    std::unique_ptr<engine::InputScriptPlayer> _player;
    std::shared_ptr<Watch> _watch;
};

} // namespace Velmora
