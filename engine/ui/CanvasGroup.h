#pragma once
// Group opacity of a UI subtree with two switches, all inherited down the tree: the effective opacity
// is the product of the enabled groups on the element and above it, and the element is interactable /
// blocks touches only if every such group says so (a group with `ignoreParentGroups` stops the walk).
// The event system does not hit elements whose effective opacity is 0 or that do not block touches, and
// buttons under a non-interactable group ignore clicks.

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
    // Authored.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Opacity 1 or 0, with interactable and touch-blocking set to the same value.
    void SetVisible(bool visible);
    bool IsVisible() const { return alpha > 0; }

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on `object` and above it make of it.
    static State Resolve(const SceneObject& object);
};

} // namespace engine
