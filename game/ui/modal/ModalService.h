#pragma once
// Shows dialogs on the one dialog of the interface, keeping a stack of what is shown: a new dialog
// replaces the one on screen, and closing it shows the one it covered again. SetRoot takes the
// dialog under the UI root (ModalWindowRoot calls it when it wakes) and starts it hidden.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/modal/IModalService.h"
#include "game/ui/modal/ModalWindowParams.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class ModalWindow;

class ModalService final : public IModalService {
public:
    void SetRoot(engine::SceneObject& rootObject);

    void ShowModal(const std::string& header, const std::string& content) override;
    void ShowModal(std::shared_ptr<ModalWindowParams> params) override;
    void CloseAllModals() override;
    void CloseLastModal() override;

    ModalWindow* Dialog() const { return _modalWindow.Get(); }
    std::size_t StackSize() const { return _modalWindowParams.size(); }
    const ModalWindowParams* Top() const { return _modalWindowParams.empty() ? nullptr : _modalWindowParams.back().get(); }

private:
    void ModalWindowClosed();

    engine::WeakRef<ModalWindow> _modalWindow;
    std::vector<std::shared_ptr<ModalWindowParams>> _modalWindowParams;
};

} // namespace Velmora
