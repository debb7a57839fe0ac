/*
 * Turns the storage's stopped event into a one-time dialog by way of two flags. The event, or a
 * failed CanSave at Init, raises _pending; Update polls it each frame and builds the dialog once
 * no round is being played. _told then stays set, so later events are ignored.
 */
#include "game/ui/modal/SavingStoppedNotice.h"

#include <memory>
#include <string>

#include "game/services/localization/CommonLocalizationKeys.h"
#include "game/services/localization/LocalizationService.h"
#include "game/shared/GameState.h"
#include "game/shared/storage/IStorageService.h"
#include "game/ui/modal/ModalService.h"

namespace Velmora {

void SavingStoppedNotice::Init(IStorageService& storage, ModalService& modalService, LocalizationService* localization,
                               Contexts& contexts) {
    _storage = &storage;
    _modalService = &modalService;
    _localization = localization;
    _contexts = &contexts;
    // Kept as a member so that OnDestroy can remove the same callback it added.
    _onStopped = Callback<>(this, &SavingStoppedNotice::Stopped);
    storage.SavingStopped().Add(_onStopped);
    if (!storage.CanSave()) _pending = true; // it stopped before the interface was there
}

void SavingStoppedNotice::OnDestroy() {
    if (_storage) _storage->SavingStopped().Remove(_onStopped);
}

void SavingStoppedNotice::Stopped() {
    if (!_told) _pending = true;
}

void SavingStoppedNotice::Update() {
    // _pending is tested first, so _contexts is not read before Init has set it. During a round
    // the flag stays up and the next frame tries again.
    if (!_pending || InGameplay(_contexts->meta)) return;
    _pending = false;
    _told = true;
    auto text = [this](const char* code, const char* fallback) {
        return _localization ? _localization->GetLocalizedText(code, fallback) : std::string(fallback);
    };
    // Bare parameters leave CloseEnable false, which lets the OK button, flagged as the back
    // button, answer the back key.
    auto params = std::make_shared<ModalWindowParams>();
    params->Header = text(CommonLocalizationKeys::SAVING_STOPPED, "PROGRESS NOT SAVED");
    params->HeaderCode = CommonLocalizationKeys::SAVING_STOPPED;
    params->ContentBottom = text(CommonLocalizationKeys::SAVING_STOPPED_TEXT,
                                 "YOUR PROGRESS CANNOT BE SAVED RIGHT NOW. YOU CAN PLAY ON; SAVING IS TRIED AGAIN.");
    // Sized for the interface's 1080-wide reference screen, as the quit question's buttons.
    ButtonSetUp ok(text(CommonLocalizationKeys::OK, "OK"), {}, {}, true, true, 64, true);
    ok.Code = std::string(CommonLocalizationKeys::OK);
    params->Buttons = {std::move(ok)};
    _modalService->ShowModal(std::move(params));
}

} // namespace Velmora
