#pragma once
// Touches on colliders: a touch that begins on a collider (picked through the main camera) reaches
// the ITouchTarget behaviours of the collider's object; its release reaches them too, wherever it
// happens. Scripted runs can touch a target by name without a camera.

#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/TouchTarget.h"

namespace engine {

class Behaviour;
class SceneObject;

class ColliderTouch final : public EngineModule {
public:
    explicit ColliderTouch(Engine& engine);
    ~ColliderTouch() override;

    // Down and up on the first active object named `name` that has an enabled touch target and a
    // collider; false when there is none.
    bool Touch(std::string_view name);

private:
    void OnInput();
    void Down(const Vector2& pixel);
    void Up();

    Engine& _engine;
    int _callback;
    std::vector<WeakRef<Behaviour>> _touched;
};

} // namespace engine
