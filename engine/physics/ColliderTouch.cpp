/*
 * Turns pointer events of the input phase into touch callbacks. A press picks an object through
 * the main camera, gathers the listening behaviours on it, remembers them and tells them; the next
 * release tells that same list, whatever lies under the pointer by then. The lists hold weak
 * references because a callback may destroy a later target. Touch finds its object by name instead
 * and leaves the remembered list alone.
 */
#include "engine/physics/ColliderTouch.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Picking.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Gathering is separate from calling, so a callback that adds or removes components cannot disturb
// this loop.
std::vector<WeakRef<Behaviour>> TargetsOn(SceneObject& object) {
    std::vector<WeakRef<Behaviour>> targets;
    for (auto& c : object.Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled() && dynamic_cast<ITouchTarget*>(b))
            targets.emplace_back(b);
    return targets;
}

// Tells each target that is still there; one that throws is logged and the others still hear of it.
template <typename Call> void Tell(const std::vector<WeakRef<Behaviour>>& targets, const char* what, Call call) {
    for (const auto& ref : targets) {
        Behaviour* b = ref.Get();
        if (!b) continue; // destroyed by an earlier target's callback
        // Copied before the call, because the callback may destroy the object that the message
        // names.
        std::string object = b->GetSceneObject().Name();
        RunGuardedDescribed([&] { return fmt::format("Touch target {} on '{}'", what, object); },
                            [&] { call(*dynamic_cast<ITouchTarget*>(b)); });
    }
}

// Depth first, parents before children, without recursion: authored nesting has no depth limit here.
SceneObject* FindTarget(SceneObject& root, std::string_view name) {
    std::vector<SceneObject*> pending{&root};
    while (!pending.empty()) {
        SceneObject& o = *pending.back();
        pending.pop_back();
        // Nothing below an inactive object is active in the hierarchy, so its whole subtree is
        // dropped here.
        if (!o.ActiveInHierarchy()) continue;
        if (o.Name() == name && o.GetComponent<Collider>() && !TargetsOn(o).empty()) return &o;
        const auto& children = o.GetTransform().Children();
        // Pushed in reverse because the stack pops the last one first: children A, B go on as B,
        // A, and all of A's subtree is searched before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(&(*it)->GetSceneObject());
    }
    return nullptr;
}

} // namespace

ColliderTouch::ColliderTouch(Engine& engine) : _engine(engine) {
    _callback = engine.AddFrameCallback(FramePhase::Input, [this] { OnInput(); });
}

// The callback captures this, so it must not outlive the object.
ColliderTouch::~ColliderTouch() { _engine.RemoveFrameCallback(_callback); }

void ColliderTouch::OnInput() {
    for (const auto& e : _engine.GetInput().FrameEvents()) {
        if (e.phase == PointerPhase::Down) Down(e.position);
        else if (e.phase == PointerPhase::Up) Up();
    }
}

void ColliderTouch::Down(const Vector2& pixel) {
    // Cleared before the pick, so that after a press on empty space the release tells nobody.
    _touched.clear();
    RaycastHit hit;
    if (!PickScreenPoint(_engine, pixel, hit)) return;
    auto targets = TargetsOn(*hit.object);
    _touched = targets;
    Tell(targets, "OnTouchDown", [](ITouchTarget& t) { t.OnTouchDown(); });
}

void ColliderTouch::Up() {
    // Taken out of the member before any callback runs; a second release without a press in
    // between finds an empty list.
    auto touched = std::move(_touched);
    _touched.clear();
    Tell(touched, "OnTouchUp", [](ITouchTarget& t) { t.OnTouchUp(); });
}

bool ColliderTouch::Touch(std::string_view name) {
    for (Scene* scene : _engine.Scenes().LoadedScenes())
        for (SceneObject* root : scene->RootObjects())
            if (SceneObject* target = FindTarget(*root, name)) {
                Tell(TargetsOn(*target), "OnTouchDown", [](ITouchTarget& t) { t.OnTouchDown(); });
                Tell(TargetsOn(*target), "OnTouchUp", [](ITouchTarget& t) { t.OnTouchUp(); });
                return true;
            }
    return false;
}

} // namespace engine
