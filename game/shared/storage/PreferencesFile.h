#pragma once
// The one preferences store of the process, shared by every storage service instance (the boot
// container's and the game scene's both write through it, so they never disagree).
//
// As an engine module (PreferencesFile::Of(engine)) it opens "<data folder>/preferences.db" once per
// engine. An engine without a data folder (tests) gets a store in a fresh temporary folder that is
// removed with the module: values last for the session only.
//
// Flush() makes every write so far durable and then raises Flushed(durable), so observers (the
// automation event log, tests) see every completed flush, whichever storage instance asked for it.
//
// Progress that cannot be saved is told once: when the store opens session-only (the file cannot be
// used or written) or the first time a flush fails, the file logs one warning saying that progress
// cannot be saved and raises SavingStopped; CanSave() then reads false until a flush succeeds.
//
// Main thread only.

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/common/events/BetterEvent.h"

namespace Velmora {

class PreferencesFile final : public engine::EngineModule {
public:
    // Opens the engine's store (see above). Use Of(engine) instead of constructing it.
    explicit PreferencesFile(engine::Engine& engine);
    // Opens the store kept in `file` (its folder must exist); for tools and tests.
    static std::unique_ptr<PreferencesFile> Open(const std::filesystem::path& file);
    ~PreferencesFile() override;
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    // The engine's shared store, opened on first use.
    static PreferencesFile& Of(engine::Engine& engine) { return engine.GetModule<PreferencesFile>(); }

    engine::PreferencesStore& Store() { return _store; }
    const engine::PreferencesStore& Store() const { return _store; }

    // Flushes the store, then raises Flushed. Returns whether the flushed values are durable. In the
    // browser (engine::FileSync) they are durable only once the page's storage holds them: Flush then
    // returns true when the commit succeeded, and Flushed is raised when the copy has completed.
    bool Flush();
    // Raised after every flush; the argument is Flush()'s result.
    BetterEvent<bool>& Flushed() { return _flushed; }
    // Flushes carried out so far.
    int FlushCount() const { return _flushCount; }

    // False while progress cannot be saved: the store is session-only, or the last flush failed.
    bool CanSave() const { return _canSave; }
    // Raised once, the first time progress turns out not to be savable (see above).
    BetterEvent<>& SavingStopped() { return _savingStopped; }

private:
    struct FileTag {}; // keeps this constructor out of the container's constructor injection
    PreferencesFile(const std::filesystem::path& file, FileTag);
    void SetCanSave(bool canSave);

    engine::PreferencesStore _store;
    BetterEvent<bool> _flushed{10};
    int _flushCount = 0;
    bool _canSave = true;
    bool _told = false; // the player has been told that progress cannot be saved
    BetterEvent<> _savingStopped{10};
    std::filesystem::path _sessionFolder; // made for an engine without a data folder; removed at the end
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // a copy completing after destruction is dropped
};

} // namespace Velmora
