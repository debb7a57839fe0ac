/*
 * Sets up and drives the automation of one run as the command line asks: a log watcher, an event
 * log with its recorders, a bot, an input recorder and an input script player. The constructor
 * builds only the parts the options call for, so later code tests each optional pointer before
 * use. BeforeFrame then runs them in a fixed order ahead of every frame. End takes the final state
 * hash and saves the requested recording, and it has to run before Summary for the hash to appear
 * there. Failed, LastError and most of Summary read what the nested Watch gathered.
 */
#include "game/automation/AutomationSession.h"

#include <ctime>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "engine/app/ExitCodes.h"
#include "engine/automation/ApplicationObserver.h"
#include "engine/automation/EventLog.h"
#include "engine/automation/InputRecorder.h"
#include "engine/automation/InputScript.h"
#include "engine/physics/ColliderTouch.h"
#include "engine/log/Log.h"
#include "engine/ui/UiEventSystem.h"
#include "game/automation/GameEventRecorder.h"
#include "game/automation/InterfaceEvents.h"
#include "game/automation/RoundEvents.h"
#include "game/automation/RoundSnapshots.h"
#include "game/automation/StateHash.h"
#include "game/automation/bot/PlayerBot.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/shared/GameState.h"

namespace Velmora {

// Follows the log for --fail-on-error and the game state for the summary.
class AutomationSession::Watch final : public engine::ILogSink {
public:
    Watch(engine::Engine& engine, bool failOnError) : _engine(engine), _failOnError(failOnError) {}
    // The last error is remembered whether or not errors are fatal, so LastError can hold text
    // while Failed is still false. Only with the fail-on-error option does an error mark the run
    // failed and ask the engine to quit.
    void Write(engine::LogLevel level, std::string_view message) override {
        if (level != engine::LogLevel::Error && level != engine::LogLevel::Exception) return;
        // Copies the text, since the view is not owned here and LastError is read later.
        _lastError = message;
        if (!_failOnError) return;
        _failed = true;
        _engine.RequestQuit(engine::ExitCodes::ErrorLogged);
    }
    // Called before every frame: notes each decided level once. The texts are made only when needed
    // (a decided level, the summary), so a frame allocates nothing here.
    void Observe() {
        auto& meta = Contexts::sharedInstance().meta;
        // Leaves the last seen place untouched while there is no level, so the summary can still
        // say where the run ended.
        if (!meta.hasGameState() || !meta.hasCurrentLevel() || !meta.hasCurrentZone()) return;
        GameState state = meta.gameState()->current;
        _at = Place{meta.currentZone()->number, meta.currentLevel()->number, state, true};
        // Copied into a string that keeps its capacity: the same name again allocates nothing.
        if (const auto& config = meta.currentLevel()->levelConfig) _sceneName = config->sceneName;
        else _sceneName = "?";
        // A level counts as decided only once GameOver comes with a result. Frames of GameOver
        // without one change nothing. Example: GameOver/None, GameOver/Success, GameOver/Success
        // adds one "won" line, at the second frame; leaving GameOver clears the flag, so playing
        // the same level again adds another line.
        if (state == GameState::GameOver && meta.hasGameResult() && meta.gameResult()->value != GameResult::None) {
            if (!_decided) {
                _lines.push_back(fmt::format("{}: {}", Where(_at),
                                             meta.gameResult()->value == GameResult::Success ? "won" : "lost"));
                _decided = true;
            }
        } else if (state != GameState::GameOver) {
            _decided = false;
        }
    }
    bool failed() const { return _failed; }
    const std::string& lastError() const { return _lastError; }
    std::vector<std::string> Lines() const {
        auto lines = _lines;
        // Without any observed level there is no "Ended at" line, and the list may be empty.
        if (_at.seen) lines.push_back(fmt::format("Ended at {}: {}", Where(_at), GameStateName(_at.state)));
        return lines;
    }

private:
    engine::Engine& _engine;
    bool _failOnError;
    bool _failed = false;
    // Whether the current GameOver already has its line; cleared by any other state.
    bool _decided = false;
    struct Place {
        int zone = 0;
        int level = 0;
        GameState state{};
        bool seen = false;
    };
    std::string Where(const Place& at) const {
        // Numbers are kept from zero and shown from one: zone 0, level 4 reads "Zone 1, level 5".
        // The scene name is the latest one observed, not part of Place, so pass only the current
        // `_at`.
        return fmt::format("Zone {}, level {} ({})", at.zone + 1, at.level + 1, _sceneName);
    }

    std::vector<std::string> _lines;
    Place _at;
    std::string _sceneName;
    std::string _lastError;
};

// Order matters here: messages logged before the session existed are replayed first, then the sink
// is added, so both logs keep their sequence. The input recorder must exist before the script's
// click handler, which captures its pointer.
AutomationSession::AutomationSession(engine::Engine& engine, const engine::CommandLineOptions& options,
                                     const std::vector<engine::MemoryLogSink::Entry>& earlier)
    : _engine(engine), _record(options.record) {
    _watch = std::make_shared<Watch>(engine, options.failOnError);
    if (!options.events.empty()) {
        _events = std::make_unique<engine::EventLog>(engine, options.events);
        for (const auto& entry : earlier)
            _events->Write("Log", {{"level", engine::LogLevelName(entry.level)}, {"message", entry.message}});
    }
    // An error logged during start-up therefore counts for fail-on-error as a later one would.
    for (const auto& entry : earlier) _watch->Write(entry.level, entry.message);
    engine::Log::AddSink(_watch);
    // The recorders write through a reference to the event log, so they exist only with it; asking
    // for snapshots without an event log has no effect.
    if (_events) {
        _recorder = std::make_unique<GameEventRecorder>(engine, Contexts::sharedInstance(), *_events);
        _round = std::make_unique<RoundEvents>(Contexts::sharedInstance(), *_events);
        _interface = std::make_unique<InterfaceEvents>(engine, *_events);
        if (options.snapshots > 0)
            _snapshots = std::make_unique<RoundSnapshots>(Contexts::sharedInstance(), *_events, options.snapshots);
    }
    if (options.autoplay) {
        // An unknown skill name throws instead of falling back to a default level.
        const std::optional<BotSkill> skill = BotSkillFromName(options.autoplaySkill);
        if (!skill)
            throw std::invalid_argument(
                fmt::format("--autoplay: expected novice, average or expert, got '{}'", options.autoplaySkill));
        _bot = std::make_unique<PlayerBot>(engine, Contexts::sharedInstance(), *skill);
    }
    // In the window the input is always kept, so F5 can save a replay of the session so far.
    if (!options.record.empty() || !options.headless) _inputRecorder = std::make_unique<engine::InputRecorder>(engine);
    // The listener captures `this`, which is why the destructor replaces it with an empty one.
    if (!options.headless)
        engine.GetModule<engine::ApplicationObserver>().SetKeyListener([this](std::string_view key) {
            if (key != "F5") return;
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            ::localtime_r(&now, &local);
            // The name takes 27 characters and a terminator, well within 64. It is precise to the
            // second, so two saves within one second share a file name.
            char name[64];
            std::strftime(name, sizeof name, "replay-%Y%m%d-%H%M%S.json", &local);
            const auto file = _engine.Config().dataFolder / name;
            if (SaveReplay(file)) engine::Log::Info("Replay saved: {}", file.string());
        });
    if (!options.input.empty()) {
        engine::InputScriptPlayer::Handlers handlers;
        // The click is recorded before it is tried, so a target that nothing answers to is in the
        // recording too. A UI button wins over a collider of the same name: Touch runs only when
        // ClickButton returns false.
        handlers.click = [&engine, recorder = _inputRecorder.get()](const std::string& target) {
            if (recorder) recorder->Click(target);
            return engine.GetModule<engine::UiEventSystem>().ClickButton(target) ||
                   engine.GetModule<engine::ColliderTouch>().Touch(target);
        };
        _player = std::make_unique<engine::InputScriptPlayer>(engine, engine::InputScript::Load(options.input),
                                                               std::move(handlers));
    }
}

AutomationSession::~AutomationSession() {
    // FindModule may give null, as in a headless run, which sets no listener.
    if (auto* keys = _engine.FindModule<engine::ApplicationObserver>()) keys->SetKeyListener({});
    // Watch holds a reference to the engine, so it must stop receiving messages once the session
    // ends.
    engine::Log::RemoveSink(_watch);
}

// Scripted clicks and the bot's actions fall between the recorder's BeginFrame and EndFrameStart.
// Observe runs ahead of them, so it notes the state the previous frame left, before this frame's
// input can change it.
void AutomationSession::BeforeFrame(double now) {
    if (_inputRecorder) _inputRecorder->BeginFrame(now);
    _watch->Observe();
    if (_player) _player->Advance(now);
    if (_snapshots) _snapshots->Advance(now);
    if (_bot) _bot->BeforeFrame();
    if (_inputRecorder) _inputRecorder->EndFrameStart();
}

std::uint64_t AutomationSession::Hash() const { return StateHash::Of(_engine, Contexts::sharedInstance()); }

// The hash is computed once, so the event log and the summary show the same value. A windowed run
// without a record path saves nothing here, although its input was kept for F5.
void AutomationSession::End() {
    const std::string hash = StateHash::Hex(Hash());
    if (_events) _events->Write("StateHash", {{"value", hash}});
    _hashLine = "State hash: " + hash;
    if (!_record.empty()) SaveReplay(_record);
}

// False when no input was kept (headless without a record path) or when saving fails.
bool AutomationSession::SaveReplay(const std::filesystem::path& file) const {
    return _inputRecorder && _inputRecorder->Save(file);
}

bool AutomationSession::Failed() const { return _watch->failed(); }

const std::string& AutomationSession::LastError() const { return _watch->lastError(); }

// Decided levels come first in order, then where the run ended, then the hash line if End has run.
std::vector<std::string> AutomationSession::Summary() const {
    auto lines = _watch->Lines();
    if (!_hashLine.empty()) lines.push_back(_hashLine);
    return lines;
}

} // namespace Velmora
