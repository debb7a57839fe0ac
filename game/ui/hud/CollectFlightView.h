#pragma once
// On the HUD: a coin, key or gem taken in the round flies from where it was taken (projected through
// the main camera) to its counter, and the counter punches as each icon arrives. The icons are the
// resource's template (a UI image), up to `maxIcons` per pickup, `stagger` seconds apart: each pops
// up at the pickup, arcs `arc` canvas units upwards on its way and shrinks into the counter's icon in
// `seconds`. A key flies to the slot it fills. A pickup drawn behind the camera only punches.
// Flights move on scaled time (a paused round holds them) and end when a level loads.

#include <memory>
#include <vector>

#include "ecs/EntityRef.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Listeners.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "game/meta/resources/ResourceType.h"
// Injected by type: complete here.
#include "game/ui/hud/CollectFlights.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
} // namespace engine

namespace Velmora {

class CollectFlightView final : public engine::Behaviour,
                                public engine::di::Injectable<CollectFlightView>,
                                public IAnyLevelLoadingListener {
public:
    // Authored: per resource the flying icon's template, the counter that punches and where the icons
    // land (keys: one slot per key, filled from the first).
    std::shared_ptr<engine::Template> coinIcon, gemIcon, keyIcon;
    engine::SceneObject* coinCounter = nullptr;
    engine::SceneObject* gemCounter = nullptr;
    engine::SceneObject* keyCounter = nullptr;
    engine::SceneObject* coinTarget = nullptr;
    engine::SceneObject* gemTarget = nullptr;
    std::vector<engine::SceneObject*> keySlots;
    float seconds = 0.65f;
    float stagger = 0.07f;
    float arc = 220;
    float spread = 60;
    int maxIcons = 5;
    float popScale = 1.3f, landScale = 0.7f;
    float punch = 0.3f, punchSeconds = 0.3f;

    void Init(Contexts& contexts, CollectFlights& flights);
    void Launch(ResourceType resource, const engine::Vector3& at, int amount);
    void OnAnyLevelLoading(MetaEntity* entity, const engine::AsyncOperation& operation) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Flight {
        engine::WeakRef<engine::SceneObject> icon;
        engine::WeakRef<engine::SceneObject> target;
        ResourceType resource = ResourceType::Coin;
        engine::Vector2 from{0}, bend{0}; // screen pixels: the start and the curve's control point
        float delay = 0, elapsed = 0;
    };
    struct Spare {
        ResourceType resource = ResourceType::Coin;
        engine::WeakRef<engine::SceneObject> icon;
    };

    engine::SceneObject* TakeIcon(ResourceType resource);
    engine::SceneObject* Target(ResourceType resource) const;
    engine::SceneObject* Counter(ResourceType resource) const;
    void Place(engine::SceneObject& icon, const engine::Vector2& screen, float scale) const;
    void Land(Flight& flight);
    void Clear();

    Contexts* _contexts = nullptr;
    CollectFlights* _hub = nullptr;
    std::vector<Flight> _flights;
    std::vector<Spare> _spares;
    engine::tweens::VibrationTween _punches[3]; // by ResourceType
    ecs::EntityRef<MetaEntity> _listener;
};

} // namespace Velmora
