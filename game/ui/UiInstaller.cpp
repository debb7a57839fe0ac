/*
 * Binds one ModalService under both its own type and IModalService, along with the dialog's look,
 * so users of either share the same instance.
 */
#include "game/ui/UiInstaller.h"

#include "game/ui/UiProblems.h"
#include "game/ui/modal/IModalService.h"
#include "game/ui/modal/ModalConfig.h"
#include "game/ui/modal/ModalService.h"

namespace Velmora {

void UiInstaller::InstallBindings(engine::di::Container& container) {
    if (!modalConfig) {
        UiProblems::Report(GetSceneObject(), "UiInstaller", "modalConfig", "not set; dialog buttons keep their own sprites");
        // A default config takes the place of the missing one, so the binding below still gets a
        // real object.
        modalConfig = std::make_shared<ModalConfig>();
    }
    container.Bind<ModalConfig>().FromInstance(modalConfig);
    auto service = std::make_shared<ModalService>();
    container.Bind<ModalService>().FromInstance(service);
    container.Bind<IModalService>().FromInstance(service);
}

} // namespace Velmora
