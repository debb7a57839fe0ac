#pragma once
// The publisher's SDK as far as the game uses it: initialisation with a ready callback, and the level
// reports. Locally every report is written to the engine log and appended to analytics.jsonl in the
// user's data folder, one JSON object per line, so a developer can see what the SDK was told.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class PublisherSdk final : public EngineModule {
public:
    explicit PublisherSdk(Engine& engine);
    ~PublisherSdk() override;

    // Called once, on a frame after Initialize(), when the SDK is ready.
    void SetReadyHandler(std::function<void()> handler) { _readyHandler = std::move(handler); }
    // Starts the SDK. Asked again once ready, it calls the ready handler again on a later frame.
    void Initialize();
    bool IsInitialized() const { return _initialized; }
    bool IsReady() const { return _ready; }

    void ReportLevelStarted(int levelNumber) { Report("level_started", levelNumber); }
    void ReportLevelCompleted(int levelNumber) { Report("level_completed", levelNumber); }
    void ReportLevelFailed(int levelNumber) { Report("level_failed", levelNumber); }

    // Observers of every report ("level_started", level) — the automation event log listens here.
    using ReportListener = std::function<void(std::string_view report, int levelNumber)>;
    int AddReportListener(ReportListener listener);
    void RemoveReportListener(int id);

    const std::filesystem::path& ReportFile() const { return _file; }

private:
    void Report(std::string_view report, int levelNumber);

    Engine& _engine;
    std::filesystem::path _file;
    std::ofstream _out;
    std::function<void()> _readyHandler;
    std::vector<std::pair<int, ReportListener>> _listeners;
    int _nextListener = 1;
    bool _initialized = false;
    bool _ready = false;
};

} // namespace engine
