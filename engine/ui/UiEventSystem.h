#pragma once
// The UI event system: an engine module (engine.GetModule<UiEventSystem>()) that routes the pointer to UI
// elements and keeps the canvases laid out.
//
// Frame: at the Input phase it feeds the frame's raw pointer events (Input::FrameEvents, in order) to
// PointerDown / PointerMove / PointerUp, laying the canvases out before the first press or release (moves
// are not hit-tested); at the LateUpdate phase it lays the canvases out for drawing. Only screen-space
// canvases are hit.
//
// Hit test: the topmost graphic under the point (canvases by sorting order, later siblings on top) that is
// active, a raycast target, below an enabled GraphicRaycaster, inside every RectMask above it, and whose
// canvas groups leave it visible (opacity above 0) and touch-blocking.
// Routing: an event goes to the first object at or above the hit element with an active, enabled
// component handling it. A press sends pointer-down (the receiver, or else the first click handler,
// becomes the pressed object) and the potential-drag event to the first drag handler; moving the pointer
// `dragThreshold` pixels from the press begins the drag (a pressed object other than the dragged one then
// gets pointer-up and loses the click), and every later move is a drag; the release sends pointer-up to
// the pressed object, a click if the click handler under the release is the pressed object and no other
// object took the drag, and end-drag. Handlers that want ancestors to see a drag pass it on with
// ExecuteOnAncestors. Main thread only.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class SafeArea;

class UiEventSystem final : public EngineModule {
public:
    explicit UiEventSystem(Engine& engine);
    ~UiEventSystem() override;
    static UiEventSystem& Of(Engine& engine) { return engine.GetModule<UiEventSystem>(); }

    // Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 10;
    // Raised for every press of a button that ran (a tap, a submit, automation's click), before the
    // button's own listeners: one place for a tap sound.
    UiEvent<Button&> buttonPressed;

    // ---- canvases and layout ----
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Elements kept inside the screen's safe area (SafeArea.h), fitted at each layout pass.
    void AddSafeArea(SafeArea& element);
    void RemoveSafeArea(SafeArea& element);
    // Root canvases in drawing order (bottom first).
    std::vector<Canvas*> RootCanvases() const;
    // Fits screen canvases to the screen and runs the layout of every canvas, when the layout is dirty
    // (see LayoutRebuilder): a frame in which nothing changed does no layout work.
    void UpdateLayout();
    // Layout passes UpdateLayout ran (frames in which nothing changed run none).
    std::size_t LayoutPasses() const { return _layoutPasses; }
    // Components whose fields the layout reads (LayoutInput) register while attached.
    void Watch(LayoutInput& input);
    void Unwatch(LayoutInput& input);

    // ---- hit testing (screen pixels, origin bottom-left) ----
    std::vector<Graphic*> RaycastAll(const Vector2& screen) const; // topmost first
    Graphic* Raycast(const Vector2& screen) const;
    // Whether the element could be hit at all (ignoring where): active, visible, touch-blocking, under an
    // enabled hit tester.
    static bool IsHittable(const SceneObject& object);

    // ---- pointer ----
    void PointerDown(const Vector2& screen);
    void PointerMove(const Vector2& screen);
    void PointerUp(const Vector2& screen);
    bool IsPointerDown() const { return _pressed; }
    bool IsDragging() const { return _pressed && _data.dragging; }
    // Whether the pointer is over a hittable element now.
    bool IsPointerOverUi() const;

    // ---- automation and keys ----
    // The topmost visible, interactable button called `name`, or null.
    Button* FindClickableButton(std::string_view name) const;
    // Clicks that button as a tap on it would (down, up, click through the usual routing); returns whether
    // the click reached it. False, and nothing happens, when no such button is visible and interactable.
    bool ClickButton(std::string_view name);
    // A submit event to the handlers on `object` itself (a back key pressing a button); whether one took it.
    bool Submit(SceneObject& object);

    // ---- routing helpers ----
    template <typename H> static SceneObject* FindHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = ParentOf(*o))
            if (HasHandler<H>(*o)) return o;
        return nullptr;
    }
    // Runs `call(handler)` on every active, enabled handler component of `target`; whether there was one.
    template <typename H, typename F> static bool Execute(SceneObject* target, F&& call) {
        if (!target || target->IsDestroyed()) return false;
        bool any = false;
        HandlerList components(*target); // a handler may add or remove components
        for (const auto& c : components.List()) {
            auto* h = ComponentCast<H>(c.get());
            if (!h || !c->IsActiveAndEnabled()) continue;
            any = true;
            call(*h);
        }
        return any;
    }
    // Execute on the first handler object at or above `start`; returns that object.
    template <typename H, typename F> static SceneObject* ExecuteHierarchy(SceneObject* start, F&& call) {
        SceneObject* target = FindHandler<H>(start);
        if (target) Execute<H>(target, std::forward<F>(call));
        return target;
    }
    // Execute on every handler of every ancestor of `from` (not `from` itself), nearest first.
    template <typename H, typename F> static void ExecuteOnAncestors(SceneObject& from, F&& call) {
        for (SceneObject* o = ParentOf(from); o; o = ParentOf(*o))
            Execute<H>(o, call);
    }

private:
    // A copy of an object's component list in a buffer kept between calls (one per nesting depth, as a
    // handler may route another event): routing an event allocates nothing.
    class HandlerList {
    public:
        explicit HandlerList(const SceneObject& target);
        ~HandlerList();
        HandlerList(const HandlerList&) = delete;
        HandlerList& operator=(const HandlerList&) = delete;
        const std::vector<std::shared_ptr<Component>>& List() const { return *_list; }

    private:
        std::vector<std::shared_ptr<Component>>* _list;
    };

    template <typename H> static bool HasHandler(const SceneObject& o) {
        for (const auto& c : o.Components())
            if (ComponentCast<H>(c.get()) && c->IsActiveAndEnabled()) return true;
        return false;
    }
    static SceneObject* ParentOf(const SceneObject& o);
    void CollectGraphics(SceneObject& object, std::vector<Graphic*>& out) const;
    void CollectRootCanvases(std::vector<Canvas*>& roots) const;
    void CollectDrawn() const; // the screen-space graphics in drawing order, into _drawn

    // What the last layout pass saw: the layout and structure versions, the screen, its safe area and the roots.
    struct LayoutStamp {
        std::uint64_t layout = 0, structure = 0;
        Vector2 screen{0};
        SafeAreaInsets safeArea;
        bool operator==(const LayoutStamp&) const = default;
    };
    LayoutStamp StampNow(const Vector2& screen) const;
    bool LayoutIsCurrent(const Vector2& screen);
    // Asks every watched input (all of them: each remembers what it saw); whether one changed.
    bool TakeLayoutChanges();
    void RefreshData();
    void ProcessFrameInput();
    void ReleaseTo(const Vector2& screen);

    Engine* _engine;
    int _inputCallback = 0;
    int _layoutCallback = 0;
    std::vector<Canvas*> _canvases;
    std::vector<SafeArea*> _safeAreas;
    // Kept buffers: a frame's layout and hit tests allocate nothing once warm.
    std::vector<Canvas*> _layoutRoots, _laidOutRoots;
    LayoutStamp _stamp;
    std::vector<LayoutInput*> _layoutInputs;
    // The inputs on objects active in the hierarchy at the end of the last pass, with what the pass read
    // of their place: only these are asked (the layout reads no field of an inactive element). After a
    // structure change anywhere (an effect or a pooled ball shown, a component added) the stamp no longer
    // holds; the change touched the UI only if an input came or went, or the live inputs are others now,
    // or one of them was enabled, disabled or moved among its siblings (LiveInputsHold).
    struct LiveInput {
        LayoutInput* input;
        const Transform* parent;
        std::size_t index; // among the parent's children
        bool enabled;
    };
    static LiveInput LiveInputOf(LayoutInput& input);
    bool LiveInputsHold();
    std::vector<LiveInput> _liveLayoutInputs;
    std::uint64_t _watchVersion = 0; // inputs that came or went
    std::uint64_t _laidOutWatchVersion = 0;
    bool _laidOut = false;
    std::size_t _layoutPasses = 0;
    mutable std::vector<Canvas*> _rayRoots;
    mutable std::vector<Graphic*> _drawn;
    PointerEventData _data;
    bool _pressed = false;
    WeakRef<SceneObject> _enter, _press, _rawPress, _drag;
};

} // namespace engine
