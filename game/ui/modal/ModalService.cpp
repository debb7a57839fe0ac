/*
 * Drives a single dialog window from a stack of parameter objects whose last entry is the one to
 * show. ShowModal pushes and opens; the window's Closed event leads to ModalWindowClosed, which
 * pops and reopens what lies beneath. The window is held weakly, so calls made without one skip
 * the display.
 */
#include "game/ui/modal/ModalService.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/UiProblems.h"
#include "game/ui/modal/ModalWindow.h"

namespace Velmora {

void ModalService::SetRoot(engine::SceneObject& rootObject) {
    ModalWindow* dialog = rootObject.GetComponentInChildren<ModalWindow>(true);
    if (!dialog) {
        UiProblems::Report(rootObject, "ModalWindowRoot", "dialog", "no ModalWindow under the UI root; dialogs cannot be shown");
        return;
    }
    _modalWindow = dialog;
    dialog->GetSceneObject().SetActive(true);
    dialog->Gather();
    dialog->Closed().Add(Callback<>(this, &ModalService::ModalWindowClosed));
    dialog->Close();
}

void ModalService::ShowModal(const std::string& header, const std::string& content) {
    auto params = std::make_shared<ModalWindowParams>();
    params->Header = header;
    params->ContentBottom = content;
    ShowModal(std::move(params));
}

void ModalService::ShowModal(std::shared_ptr<ModalWindowParams> params) {
    if (!params) return;
    _modalWindowParams.push_back(params);
    if (ModalWindow* dialog = _modalWindow.Get()) dialog->Open(*params);
}

// Example: with A and then B shown, closing B pops it and opens A again; closing A empties the
// stack and nothing reopens.
void ModalService::ModalWindowClosed() {
    if (!_modalWindowParams.empty()) _modalWindowParams.pop_back();
    if (_modalWindowParams.empty()) return;
    if (ModalWindow* dialog = _modalWindow.Get()) dialog->Open(*_modalWindowParams.back());
}

void ModalService::CloseLastModal() {
    if (ModalWindow* dialog = _modalWindow.Get()) dialog->Close();
}

void ModalService::CloseAllModals() {
    if (ModalWindow* dialog = _modalWindow.Get()) dialog->Close();
    _modalWindowParams.clear();
}

} // namespace Velmora
