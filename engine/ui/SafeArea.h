#pragma once
// Keeps an element out of the screen's safe-area insets (a phone's notch, rounded corners, home bar:
// Input::SafeArea). Its parent spans the screen (the canvas, a full-screen window or panel, which may be
// sliding or bouncing in); its authored anchors are read inside the part of the parent that the insets
// leave free instead of the whole of it: a full-stretch panel (anchors 0..1) covers exactly the safe
// area, an element anchored to the top right corner sits at the safe area's top right corner.
// Backgrounds without one still fill the whole screen. With no insets the anchors are the authored ones.
//
// Each UI layout pass writes the anchors (UiEventSystem::UpdateLayout, before the fitters and groups);
// the insets are part of what makes the layout dirty. The authored anchors are taken at the first pass,
// so code that moves such an element sets its anchoredPosition, not its anchors.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class SafeArea final : public Component {
public:
    // Writes the anchors for a screen of that size whose safe area spans safeMin..safeMax (pixels from
    // the screen's lower-left corner, Input::SafeAreaMin/Max).
    void Fit(const Vector2& screen, const Vector2& safeMin, const Vector2& safeMax);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _taken = false;
    Vector2 _anchorMin{0}, _anchorMax{0}; // as authored
};

} // namespace engine
