#pragma once
// A scripted, observed run, headless or in the window: plays the --input script, records what
// happens into the --events file and, with --fail-on-error, ends the run at the first error-level
// log line. A short human-readable summary of the levels played can be printed at the end.
// The host calls BeforeFrame before every frame with the unscaled time the frame starts at, and End
// once after the last frame: the state hash goes into the event file and the summary, and --record
// writes its replay.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/log/Log.h"

namespace engine {
class Engine;
class EventLog;
class InputRecorder;
class InputScriptPlayer;
} // namespace engine

namespace Velmora {

class GameEventRecorder;
class InterfaceEvents;
class PlayerBot;
class RoundEvents;
class RoundSnapshots;

class AutomationSession {
public:
    // Throws engine::DataError for a malformed script. `earlier` are the lines logged before the
    // session existed (while the engine started): they go into the event file first and count for
    // --fail-on-error.
    AutomationSession(engine::Engine& engine, const engine::CommandLineOptions& options,
                      const std::vector<engine::MemoryLogSink::Entry>& earlier = {});
    ~AutomationSession();
    AutomationSession(const AutomationSession&) = delete;
    AutomationSession& operator=(const AutomationSession&) = delete;

    // Plays the script up to `now` (unscaled seconds since start) and notes the game's progress.
    void BeforeFrame(double now);

    // After the last frame: a "StateHash" event with the state hash, and the --record replay written.
    void End();
    // The state hash of the world now (see StateHash).
    std::uint64_t Hash() const;
    // Writes the input applied so far as a replay; false when not recording or the write failed.
    bool SaveReplay(const std::filesystem::path& file) const;

    // An error was logged while --fail-on-error was set.
    bool Failed() const;
    // The last error-level line logged (empty when none was).
    const std::string& LastError() const;
    // "Zone 1, level 2 (Level02): won" ... one line per level finished, and where the run ended.
    std::vector<std::string> Summary() const;

private:
    class Watch;
    std::unique_ptr<engine::EventLog> _events;
    std::unique_ptr<GameEventRecorder> _recorder;
    std::unique_ptr<RoundEvents> _round;
    std::unique_ptr<InterfaceEvents> _interface;
    std::unique_ptr<engine::InputScriptPlayer> _player;
    std::unique_ptr<engine::InputRecorder> _inputRecorder; // --record
    std::unique_ptr<RoundSnapshots> _snapshots;
    std::unique_ptr<PlayerBot> _bot;
    std::shared_ptr<Watch> _watch;
    engine::Engine& _engine;
    std::string _record;
    std::string _hashLine; // the summary's last line, once End ran
};

} // namespace Velmora
