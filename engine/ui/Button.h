#pragma once
// A UI button: a click (a press and release over it without a drag) or a submit event runs `onClick`
// (code listeners, then the authored `onClickMessages`) when the button is interactable: its own flag,
// enabled, active, and every canvas group above it interactable.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/MessageBinding.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class Button final : public Component, public IPointerClickHandler, public ISubmitHandler {
public:
    // Authored.
    bool interactable = true;
    std::vector<MessageBinding> onClickMessages;

    UiEvent<> onClick;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    // Runs the click when interactable; returns whether it ran.
    bool Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
};

} // namespace engine
