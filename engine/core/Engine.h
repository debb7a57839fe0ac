#pragma once
// The engine runtime: the frame loop, the clocks, scheduler, input, random generator, type registry,
// assets, the scenes (SceneManager: the objects, loads, instantiation, destruction) and the modules
// (physics, navigation, tweens, UI ...). A host owns one Engine and drives it with Frame().
// Engine::Current() is the engine of the running host; awaitable waits use it. Several engines may
// exist at once (each object belongs to its own). Main thread only.
//
// Per-frame order (Frame):
//   1. input          queued pointer/key events applied; Input-phase callbacks
//   2. fixed steps    every step due (0, 1 or several): clock switched to the step, pending Starts,
//                     FixedUpdate of every behaviour, FixedStep-phase callbacks, next-fixed-step waits
//   3. update         pending Starts, Update of every behaviour, Update-phase callbacks
//   4. waits          posted callbacks, next-frame / seconds / until waits resumed (scene loads finish here)
//   5. late update    LateUpdate of every behaviour, LateUpdate-phase callbacks
//   6. end of frame   end-of-frame waits resumed
//   7. render         Render-phase callbacks (the window host draws here)
//   8. destruction    objects and components destroyed with Destroy() are torn down and freed

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

namespace engine {

class AssetDatabase;
class TypeRegistry;

struct EngineConfig {
    std::filesystem::path dataRoot;   // the authored content (scenes/, templates/, assets/)
    std::filesystem::path dataFolder; // the user's persistent data folder (store, logs)
    std::string productName = "Velmora"; // the application's name (window title, the about screen)
    std::uint32_t seed = 12345;
    std::string deviceLanguage = "en";
    double fixedStep = 0.02;
    Vector2 screenSize{1080, 1920};
    float dpi = 440;
    SafeAreaInsets safeArea;          // --safe-area: a notched phone's insets, in pixels
    TypeRegistry* types = nullptr; // null: the process-wide registry
    bool developerMode = false;    // --dev: developer-only objects and tools exist
    std::vector<std::string> startupCommands; // --command: developer-console lines run once the game has booted
};

enum class FramePhase { Input, FixedStep, Update, LateUpdate, Render, EndOfFrame };

// An engine subsystem created on first use with GetModule<T>(); destroyed after every object.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

// Hears the application's pause and focus notifications ("pause", "resume", "focus", "blur") before the
// behaviours do. The engine only knows this interface; whoever wants the notifications installs one.
class IApplicationObserver {
public:
    virtual ~IApplicationObserver() = default;
    virtual void OnApplicationEvent(std::string_view event) = 0;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    const EngineConfig& Config() const { return _config; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    TaskScheduler& Scheduler() { return _scheduler; }
    Input& GetInput() { return _input; }
    Random& GetRandom() { return _random; }
    SceneManager& Scenes() { return *_scenes; }
    AssetDatabase& Assets() { return *_assets; }
    TypeRegistry& Types() { return *_types; }
    const std::string& DeviceLanguage() const { return _config.deviceLanguage; }

    // Module callbacks at a point of the frame (after the behaviours of that point).
    int AddFrameCallback(FramePhase phase, std::function<void()> callback);
    void RemoveFrameCallback(int id);

    template <typename T> T& GetModule() {
        auto it = _modules.find(typeid(T));
        if (it != _modules.end()) return static_cast<T&>(*it->second);
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        _modules.emplace(typeid(T), std::move(module));
        _moduleOrder.push_back(typeid(T));
        return ref;
    }
    template <typename T> T* FindModule() const {
        auto it = _modules.find(typeid(T));
        return it == _modules.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Runs one frame (see the order above). `unscaledDelta` is the frame's duration; `realtime` the
    // real time since start (the headless host passes its virtual clock).
    void Frame(double unscaledDelta, double realtime);

    // One observer at a time; null removes it. It must outlive the engine or be removed first.
    void SetApplicationObserver(IApplicationObserver* observer) { _applicationObserver = observer; }
    // Application notifications, delivered to the observer, then to every awake behaviour.
    void RaiseApplicationPause(bool paused);
    void RaiseApplicationFocus(bool focused);
    void RaiseApplicationQuit();
    // Ends the run after the current frame. A non-zero `exitCode` becomes the process's exit code
    // (the first one asked for is kept): a boot that failed asks for one.
    void RequestQuit(int exitCode = 0) {
        _quitRequested = true;
        if (_exitCode == 0) _exitCode = exitCode;
    }
    bool QuitRequested() const { return _quitRequested; }
    int ExitCode() const { return _exitCode; }

private:
    void RunPhase(FramePhase phase);

    EngineConfig _config;
    Engine* _previous = nullptr;
    Time _time;
    TaskScheduler _scheduler{_time};
    Input _input;
    Random _random;
    TypeRegistry* _types;
    std::unique_ptr<AssetDatabase> _assets;
    std::unique_ptr<SceneManager> _scenes;

    int _nextCallbackId = 1;
    struct PhaseCallback {
        int id;
        FramePhase phase;
        std::function<void()> callback;
    };
    std::vector<PhaseCallback> _callbacks;

    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> _modules;
    std::vector<std::type_index> _moduleOrder;
    IApplicationObserver* _applicationObserver = nullptr;
    bool _quitRequested = false;
    int _exitCode = 0;
};

} // namespace engine
