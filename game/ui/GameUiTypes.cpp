#include "game/ui/GameUiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/UiInstaller.h"
#include "game/ui/modal/ModalConfig.h"
#include "game/ui/modal/ModalWindow.h"
#include "game/ui/modal/ModalWindowRoot.h"
#include "game/ui/pooling/WorldUIPoolInstaller.h"
#include "game/ui/signals/Signal.h"
#include "game/ui/signals/SignalButton.h"
#include "game/ui/signals/SignalWindow.h"
#include "game/ui/widgets/LanguageButton.h"
#include "game/ui/windows/CloseWindowOnGameStart.h"
#include "game/ui/windows/GameResultWindow.h"
#include "game/ui/windows/GameStateWindow.h"
#include "game/ui/windows/HardwareButton.h"
#include "game/ui/windows/MainMenuHardwareButton.h"
#include "game/ui/windows/ModalHardwareButton.h"
#include "game/ui/windows/SingleWindowGroup.h"
#include "game/ui/windows/Window.h"

namespace Velmora {

void RegisterGameUiTypes(engine::TypeRegistry& r) {
    r.Component<WorldUIPoolInstaller>("WorldUIPoolInstaller");
    r.Component<UiInstaller>("UiInstaller").Field("modalConfig", &UiInstaller::modalConfig);
    r.Asset<ModalConfig>("ModalConfig")
        .Field("buttonGreen", &ModalConfig::buttonGreen)
        .Field("buttonBlue", &ModalConfig::buttonBlue)
        .Field("greenColor", &ModalConfig::greenColor)
        .Field("blueColor", &ModalConfig::blueColor);
    r.Asset<Signal>("Signal");
    r.Asset<ParamSignal>("ParamSignal");

    r.Component<Window>("Window");
    r.Component<SingleWindowGroup>("SingleWindowGroup");
    r.Component<GameStateWindow>("GameStateWindow").Field("state", &GameStateWindow::state);
    r.Component<GameResultWindow>("GameResultWindow").Field("result", &GameResultWindow::result);
    r.Component<CloseWindowOnGameStart>("CloseWindowOnGameStart");
    r.Component<HardwareButton>("HardwareButton").Field("priority", &HardwareButton::priority);
    r.Component<ModalHardwareButton>("ModalHardwareButton").Field("priority", &ModalHardwareButton::priority);
    r.Component<MainMenuHardwareButton>("MainMenuHardwareButton").Field("priority", &MainMenuHardwareButton::priority);

    r.Component<ModalWindow>("ModalWindow")
        .Field("closeButton", &ModalWindow::closeButton)
        .Field("icon", &ModalWindow::icon)
        .Field("headerText", &ModalWindow::headerText)
        .Field("imageLayout", &ModalWindow::imageLayout)
        .Field("image", &ModalWindow::image)
        .Field("rawImage", &ModalWindow::rawImage)
        .Field("textRight", &ModalWindow::textRight)
        .Field("textBottom", &ModalWindow::textBottom)
        .Field("buttonsPanel", &ModalWindow::buttonsPanel)
        .Field("bgButton", &ModalWindow::bgButton);
    r.Component<ModalWindowRoot>("ModalWindowRoot");

    r.Component<SignalButton>("SignalButton").Field("signal", &SignalButton::signal);
    r.Component<SignalWindow>("SignalWindow")
        .Field("openSignals", &SignalWindow::openSignals)
        .Field("closeSignals", &SignalWindow::closeSignals);
    r.Component<LanguageButton>("LanguageButton")
        .Field("language", &LanguageButton::language)
        .Field("selectedColor", &LanguageButton::selectedColor)
        .Field("normalColor", &LanguageButton::normalColor);
}

} // namespace Velmora
