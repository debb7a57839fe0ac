#pragma once
// The device back key. Every enabled back-key behaviour notes a press in its Update (the press is
// shared by all of them, and only while the shared IsActive switch is on); after the updates the
// first LateUpdate to see it routes it once, to the enabled behaviour with the highest `priority`
// (earliest enabled among equals) whose window is visible, or that has no window. Clicked then
// submits the UI button on the same object, as a tap would. Dialog buttons (ModalHardwareButton)
// outrank the screens below them, so the back key answers the dialog first.

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Velmora {

class Window;

class HardwareButton : public engine::Behaviour {
public:
    // Authored: routing rank (higher first).
    int priority = 0;

    static bool IsActive;

    virtual void Clicked();
    // Whether the key would reach this behaviour now (enabled, its window visible).
    bool CanReceive() const;
    Window* GetWindow() const { return _window; }

    // Tests: the behaviours enabled now, and the shared press.
    static const std::vector<HardwareButton*>& Enabled() { return s_enabled; }
    static bool Pressed() { return s_pressed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    Window* _window = nullptr;
    bool _hasButton = false;
    static bool s_pressed;
    static std::vector<HardwareButton*> s_enabled;
};

} // namespace Velmora
