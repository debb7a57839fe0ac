/*
 * Turns each pickup into icons that fly over the canvas to a HUD counter. CollectFlights forwards
 * a launch to the attached view, which picks a target, takes or instantiates icons and queues one
 * Flight per icon. Update moves the queued flights by scaled delta time, and Land retires each
 * finished one and punches its counter. Retired icons are deactivated and kept in _spares for
 * later launches of the same resource. Init must come before any launch, because choosing a key
 * slot reads the stored contexts.
 */
#include "game/ui/hud/CollectFlightView.h"

#include <algorithm>
#include <cmath>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "engine/core/Engine.h"
#include "engine/data/Template.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/resources/ResourceLabel.h"
#include "game/ui/UiProblems.h"

namespace Velmora {
namespace {

// The share of a flight spent popping up where the pickup was, before it sets off.
constexpr float PopShare = 0.15f;

// Quadratic Bezier: u = 0 gives a, u = 1 gives c, and b only pulls the curve. At u = 0.5 the
// weights are 0.25, 0.5 and 0.25.
engine::Vector2 Bezier(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c, float u) {
    return (1 - u) * (1 - u) * a + 2 * (1 - u) * u * b + u * u * c;
}

} // namespace

void CollectFlights::Launch(ResourceType resource, const engine::Vector3& at, int amount) {
    if (_view) _view->Launch(resource, at, amount);
}

void CollectFlightView::Init(Contexts& contexts, CollectFlights& flights) {
    _contexts = &contexts;
    _hub = &flights;
    flights.Attach(*this);
    const std::pair<const char*, bool> parts[] = {{"coinIcon", coinIcon != nullptr},     {"gemIcon", gemIcon != nullptr},
                                                  {"keyIcon", keyIcon != nullptr},       {"coinCounter", coinCounter != nullptr},
                                                  {"gemCounter", gemCounter != nullptr}, {"keyCounter", keyCounter != nullptr},
                                                  {"coinTarget", coinTarget != nullptr}, {"gemTarget", gemTarget != nullptr},
                                                  {"keySlots", !keySlots.empty()}};
    for (const auto& [field, set] : parts)
        if (!set) UiProblems::Report(GetSceneObject(), "CollectFlightView", field, "not set");
    // The subscription sits on an entity of its own, so OnDestroy ends it by destroying that
    // entity.
    MetaEntity* listener = contexts.meta.CreateEntity();
    listener->AddAnyLevelLoadingListener(this);
    _listener = listener;
}

engine::SceneObject* CollectFlightView::Counter(ResourceType resource) const {
    switch (resource) {
    case ResourceType::Coin: return coinCounter;
    case ResourceType::Gem: return gemCounter;
    case ResourceType::Key: return keyCounter;
    }
    return nullptr;
}

engine::SceneObject* CollectFlightView::Target(ResourceType resource) const {
    if (resource == ResourceType::Coin) return coinTarget;
    if (resource == ResourceType::Gem) return gemTarget;
    if (keySlots.empty()) return keyCounter;
    // The slot this key fills: the round's keys are already counted.
    const auto& meta = _contexts->meta;
    // One stored key and one from the round make 2, so the icon flies to index 1, the second slot.
    // The clamp sends a count of zero to the first slot and a surplus to the last.
    const int keys = (meta.hasStoredResources() ? AmountIn(meta.storedResources()->values, ResourceType::Key) : 0) +
                     (meta.hasRoundResources() ? AmountIn(meta.roundResources()->values, ResourceType::Key) : 0);
    return keySlots[static_cast<std::size_t>(std::clamp(keys - 1, 0, static_cast<int>(keySlots.size()) - 1))];
}

engine::SceneObject* CollectFlightView::TakeIcon(ResourceType resource) {
    for (auto it = _spares.begin(); it != _spares.end(); ++it) {
        engine::SceneObject* icon = it->icon.Get();
        // The weak reference gives null once the icon's object is gone, so such an entry is passed
        // over.
        if (it->resource != resource || !icon) continue;
        _spares.erase(it);
        return icon;
    }
    const std::shared_ptr<engine::Template>& source =
        resource == ResourceType::Coin ? coinIcon : resource == ResourceType::Gem ? gemIcon : keyIcon;
    if (!source) return nullptr;
    return &GetEngine().Scenes().Instantiate(*source, &GetTransform());
}

void CollectFlightView::Launch(ResourceType resource, const engine::Vector3& at, int amount) {
    engine::Camera* camera = engine::Camera::Main(GetEngine());
    engine::SceneObject* target = Target(resource);
    // Without a main camera the depth of -1 sends the pickup down the same path as one behind the
    // camera.
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(at) : engine::Vector3(0, 0, -1);
    if (!target || screen.z <= 0) {
        // A flight without an icon makes Land skip the recycling and only punch the counter.
        Flight now;
        now.resource = resource;
        Land(now);
        return;
    }
    // Canvas units to screen pixels: the canvas is scaled to the screen.
    const float scale = GetTransform().LossyScale().x;
    // With maxIcons at 5, an amount of 12 launches 5 icons and 3 launches 3; zero or less still
    // launches one. The inner max keeps the upper bound from dropping below 1, which std::clamp
    // does not allow.
    const int icons = std::clamp(amount, 1, std::max(1, maxIcons));
    for (int i = 0; i < icons; ++i) {
        engine::SceneObject* icon = TakeIcon(resource);
        if (!icon) return;
        // The later icons start around the first, on a spiral, so a heap of coins reads as several.
        const float angle = 2.4f * static_cast<float>(i);
        const engine::Vector2 offset =
            i == 0 ? engine::Vector2(0) : engine::Vector2(std::cos(angle), std::sin(angle)) * (spread * scale);
        Flight flight;
        flight.icon = icon;
        flight.target = target;
        flight.resource = resource;
        flight.from = engine::Vector2(screen.x, screen.y) + offset;
        // `from` already holds the offset, so the control point is displaced twice as far sideways
        // as the start and the paths fan out. At a scale of 2 the default arc raises it by 440
        // pixels.
        flight.bend = flight.from + engine::Vector2(0, arc * scale) + offset;
        flight.delay = stagger * static_cast<float>(i);
        icon->SetActive(true);
        // Scale 0 keeps the active icon unseen until its delay has passed.
        Place(*icon, flight.from, 0);
        _flights.push_back(flight);
    }
}

void CollectFlightView::Place(engine::SceneObject& icon, const engine::Vector2& screen, float scale) const {
    engine::Transform& t = icon.GetTransform();
    // Positions are kept in screen pixels and converted to this view's local space only here, as
    // the icons are instantiated under its transform.
    const engine::Vector3 local = GetTransform().InverseTransformPoint(engine::Vector3(screen, 0));
    if (auto* rect = icon.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({local.x, local.y});
    t.SetLocalScale(engine::Vector3(scale, scale, 1));
}

void CollectFlightView::Update() {
    if (_flights.empty()) return;
    const float dt = GetEngine().GetTime().DeltaTime();
    // The index advances only past flights that stay: erasing one moves the next into the same
    // place.
    for (std::size_t i = 0; i < _flights.size();) {
        Flight& flight = _flights[i];
        engine::SceneObject* icon = flight.icon.Get();
        engine::SceneObject* target = flight.target.Get();
        flight.elapsed += dt;
        // Negative while the icon waits for its delay. The floor on `seconds` prevents a division
        // by zero.
        const float t = (flight.elapsed - flight.delay) / std::max(seconds, 1e-3f);
        // A flight whose icon or target has been destroyed ends early, and its counter still
        // punches.
        if (!icon || !target || t >= 1) {
            Land(flight);
            _flights.erase(_flights.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        if (t < 0) continue; // waiting its turn: drawn at nothing
        // Read every frame, so the path follows a target that moves. Its world position is taken
        // directly as screen pixels.
        const engine::Vector3 to = target->GetTransform().Position();
        if (t < PopShare) {
            const float pop = t / PopShare;
            // Quadratic ease-out: halfway through the pop the icon has 0.75 of popScale, 0.975 by
            // default.
            Place(*icon, flight.from, popScale * (1 - (1 - pop) * (1 - pop)));
            continue;
        }
        // Eases out of the pop and into the counter.
        const float travel = (t - PopShare) / (1 - PopShare);
        // Smoothstep for the position, while the scale below changes linearly: at travel 0.5, u is
        // 0.5 and the default scale is 1.0.
        const float u = travel * travel * (3 - 2 * travel);
        Place(*icon, Bezier(flight.from, flight.bend, engine::Vector2(to.x, to.y), u),
              popScale + (landScale - popScale) * travel);
    }
}

void CollectFlightView::Land(Flight& flight) {
    if (engine::SceneObject* icon = flight.icon.Get()) {
        icon->SetActive(false);
        _spares.push_back({flight.resource, icon});
    }
    engine::SceneObject* counter = Counter(flight.resource);
    if (!counter) return;
    // Indexed by the enum's value, so the array needs an element for every ResourceType.
    engine::tweens::VibrationTween& punchTween = _punches[static_cast<std::size_t>(flight.resource)];
    // Icons land 0.07 seconds apart by default and a punch lasts 0.3, so the previous punch is
    // ended before a new one takes over the counter's scale.
    if (punchTween) punchTween->Kill(true);
    punchTween = engine::tweens::PunchScale(counter->GetTransform(), engine::Vector3(punch, punch, 0), punchSeconds, 10, 1);
}

// Recycles the icons as Land does, but punches no counter.
void CollectFlightView::Clear() {
    for (Flight& flight : _flights)
        if (engine::SceneObject* icon = flight.icon.Get()) {
            icon->SetActive(false);
            _spares.push_back({flight.resource, icon});
        }
    _flights.clear();
}

void CollectFlightView::OnAnyLevelLoading(MetaEntity*, const engine::AsyncOperation&) { Clear(); }

void CollectFlightView::OnDestroy() {
    // The hub holds a plain pointer, which must not outlive this view. Detach leaves it alone if
    // another view has attached since.
    if (_hub) _hub->Detach(*this);
    for (engine::tweens::VibrationTween& punchTween : _punches)
        if (punchTween) punchTween->Kill(true);
    if (MetaEntity* listener = _listener) listener->Destroy();
}

} // namespace Velmora
