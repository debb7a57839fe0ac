#include "game/ui/windows/MainMenuHardwareButton.h"

#include "engine/core/Engine.h"
#include "game/services/localization/LocalizationService.h"
#include "game/ui/modal/ModalService.h"

namespace Velmora {

namespace {
constexpr const char* QuitNoCode = "NO";
constexpr const char* QuitYesCode = "YES";
} // namespace

void MainMenuHardwareButton::Init(ModalService& modalService, LocalizationService* localization) {
    _modalService = &modalService;
    _localization = localization;
}

void MainMenuHardwareButton::Clicked() {
    auto text = [this](const char* code, const char* fallback) {
        return _localization ? _localization->GetLocalizedText(code, fallback) : std::string(fallback);
    };
    auto params = std::make_shared<ModalWindowParams>();
    params->Header = text(QuitHeaderCode, "QUIT?");
    params->HeaderCode = QuitHeaderCode;
    params->ContentBottom = text(QuitContentCode, "DO YOU WANT TO QUIT GAME?");
    // Sized for the interface's 1080-wide reference screen.
    ButtonSetUp no(text("NO", "NO"), {}, {}, true, true, 64, true);
    engine::Engine* engine = &GetEngine();
    ButtonSetUp yes(text("YES", "YES"), [engine] { engine->RequestQuit(0); }, {}, true, true, 64);
    // Moved in whole: assigning the short literals in place made GCC's optimiser warn about the
    // string's inline buffer (-Wmaybe-uninitialized, a false alarm in Release builds).
    no.Code = std::string(QuitNoCode);
    yes.Code = std::string(QuitYesCode);
    params->Buttons = {std::move(no), std::move(yes)};
    _modalService->ShowModal(std::move(params));
}

} // namespace Velmora
