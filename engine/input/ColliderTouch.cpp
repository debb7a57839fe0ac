/*
 * Turns the frame's pointer events into touches on the behaviours of the object that a ray from
 * the main camera hits. The constructor registers an Input-phase callback and the destructor
 * removes it; in between, a press leaves its targets in _touched for the release to read. Touch
 * skips both pointer and ray and finds its object by name.
 */
#include "engine/input/ColliderTouch.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Only behaviours that pass the ITouchTarget cast get in, which is why callers use that cast's
// result unchecked.
std::vector<Behaviour*> TargetsOn(SceneObject& object) {
    std::vector<Behaviour*> targets;
    for (auto& c : object.Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled() && dynamic_cast<ITouchTarget*>(b))
            targets.push_back(b);
    return targets;
}

// Depth-first, parent before children. An inactive object rules out its whole subtree; a name
// match without collider or target does not end the search.
SceneObject* FindTarget(SceneObject& o, std::string_view name) {
    if (!o.ActiveInHierarchy()) return nullptr;
    if (o.Name() == name && o.GetComponent<Collider>() && !TargetsOn(o).empty()) return &o;
    for (Transform* child : o.GetTransform().Children())
        if (SceneObject* found = FindTarget(child->GetSceneObject(), name)) return found;
    return nullptr;
}

} // namespace

ColliderTouch::ColliderTouch(Engine& engine) : _engine(engine) {
    _callback = engine.AddFrameCallback(FramePhase::Input, [this] { OnInput(); });
}

ColliderTouch::~ColliderTouch() { _engine.RemoveFrameCallback(_callback); }

void ColliderTouch::OnInput() {
    for (const auto& e : _engine.GetInput().FrameEvents()) {
        if (e.phase == PointerPhase::Down) Down(e.position);
        else if (e.phase == PointerPhase::Up) Up();
    }
}

void ColliderTouch::Down(const Vector2& pixel) {
    // Cleared before the early returns, so a press that hits nothing leaves no old targets for Up.
    _touched.clear();
    Camera* camera = Camera::Main(_engine);
    auto* world = _engine.FindModule<PhysicsWorld>();
    if (!camera || !world) return;
    Ray ray = camera->ScreenPointToRay(pixel);
    RaycastHit hit;
    if (!world->Raycast(ray.origin, ray.direction, camera->farClipPlane, ~0u, hit, true) || !hit.object) return;
    for (Behaviour* b : TargetsOn(*hit.object)) {
        _touched.emplace_back(b);
        dynamic_cast<ITouchTarget*>(b)->OnTouchDown();
    }
}

void ColliderTouch::Up() {
    auto touched = std::move(_touched);
    _touched.clear();
    // Targets gone since the press are skipped; one merely disabled still gets its OnTouchUp.
    for (auto& ref : touched)
        if (Behaviour* b = ref.Get()) dynamic_cast<ITouchTarget*>(b)->OnTouchUp();
}

bool ColliderTouch::Touch(std::string_view name) {
    for (Scene* scene : _engine.Scenes().LoadedScenes())
        for (SceneObject* root : scene->RootObjects())
            if (SceneObject* target = FindTarget(*root, name)) {
                for (Behaviour* b : TargetsOn(*target)) dynamic_cast<ITouchTarget*>(b)->OnTouchDown();
                // Gathered again, so a target disabled during OnTouchDown gets no OnTouchUp.
                for (Behaviour* b : TargetsOn(*target)) dynamic_cast<ITouchTarget*>(b)->OnTouchUp();
                return true;
            }
    return false;
}

} // namespace engine
