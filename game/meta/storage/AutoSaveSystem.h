#pragma once
// Flushes its container's storage when the application quits or goes to the background
// (SaveImmiediate); coming back to the foreground does nothing. One eagerly created instance per
// container that installs the storage; it subscribes when constructed and unsubscribes when
// destroyed (unless the application event service is an engine object that is already gone).

#include <memory>

#include "game/shared/loop/IApplicationEventService.h"
#include "game/shared/storage/IStorageService.h"

namespace engine {
class EngineObject;
}

namespace Velmora {

class AutoSaveSystem final {
public:
    AutoSaveSystem(IApplicationEventService& appEventService, IStorageService& storageService);
    ~AutoSaveSystem();
    AutoSaveSystem(const AutoSaveSystem&) = delete;
    AutoSaveSystem& operator=(const AutoSaveSystem&) = delete;

private:
    void OnApplicationQuit();
    void OnApplicationPause(bool paused);

    IApplicationEventService& _appEventService;
    IStorageService& _storageService;
    // Set when the service is an engine object (a scene behaviour): it may be freed before us.
    std::weak_ptr<const engine::EngineObject> _serviceObject;
    bool _serviceIsObject = false;
};

} // namespace Velmora
