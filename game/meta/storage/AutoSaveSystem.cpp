/*
 * Connects the application's quit and pause events to an immediate save for as long as the object
 * lives. The constructor subscribes both handlers and the destructor removes them, first checking
 * through a weak pointer that the event owner still exists.
 */
#include "game/meta/storage/AutoSaveSystem.h"

#include "engine/core/Object.h"

namespace Velmora {

AutoSaveSystem::AutoSaveSystem(IApplicationEventService& appEventService, IStorageService& storageService)
    : _appEventService(appEventService), _storageService(storageService) {
    if (const auto* object = dynamic_cast<const engine::EngineObject*>(&appEventService)) {
        _serviceObject = object->weak_from_this();
        // An empty weak pointer also reads as expired, so this flag separates a service that never
        // was an engine object from one already freed.
        _serviceIsObject = true;
    }
    _appEventService.ApplicationQuit().Add({this, &AutoSaveSystem::OnApplicationQuit});
    _appEventService.ApplicationPause().Add({this, &AutoSaveSystem::OnApplicationPause});
}

AutoSaveSystem::~AutoSaveSystem() {
    // A scene's objects can be freed in any order when it unloads: the events die with their owner.
    if (_serviceIsObject && _serviceObject.expired()) return;
    _appEventService.ApplicationQuit().Remove({this, &AutoSaveSystem::OnApplicationQuit});
    _appEventService.ApplicationPause().Remove({this, &AutoSaveSystem::OnApplicationPause});
}

void AutoSaveSystem::OnApplicationQuit() {
    _storageService.SaveImmiediate();
}

void AutoSaveSystem::OnApplicationPause(bool paused) {
    if (paused) _storageService.SaveImmiediate();
}

} // namespace Velmora
