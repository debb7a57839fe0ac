#pragma once
// Tells the player in the game, once, that progress cannot be saved (IStorageService::SavingStopped: the
// store cannot be written, or the browser's storage refused a save), in the player's language: a dialog
// with an OK button. A store that could not be saved from the start (it stopped before the interface
// was there) is told as soon as the interface is. While a round is played the dialog waits for the
// next screen between rounds: it would cover the field under the player's finger.

#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/common/events/Callback.h"

namespace Velmora {

class IStorageService;
class LocalizationService;
class ModalService;

class SavingStoppedNotice final : public engine::Behaviour, public engine::di::Injectable<SavingStoppedNotice> {
public:
    void Init(IStorageService& storage, ModalService& modalService, LocalizationService* localization,
              Contexts& contexts);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Stopped();

    IStorageService* _storage = nullptr;
    ModalService* _modalService = nullptr;
    LocalizationService* _localization = nullptr;
    Contexts* _contexts = nullptr;
    Callback<> _onStopped;
    bool _pending = false;
    bool _told = false;
};

} // namespace Velmora
