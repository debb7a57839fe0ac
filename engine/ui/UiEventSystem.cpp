/*
 * Turns the frame's pointer events into handler calls on scene objects and keeps the UI layout up
 * to date. Events arrive in the Input phase: a press or release first makes the layout current,
 * then walks the drawn graphics from the top down to find its target. The press picks the objects
 * that later moves and the release go to, and they stay fixed until the release. The layout pass
 * runs in LateUpdate, but only when a stamp, the root canvases or the watched inputs differ from
 * what the last pass left. Automation takes the same handler route for a button found by name.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <deque>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

namespace engine {

// Both callbacks capture this, so the system must not move in memory, and the destructor takes
// them out of the engine before it goes.
UiEventSystem::UiEventSystem(Engine& engine) : _engine(&engine) {
    _inputCallback = engine.AddFrameCallback(FramePhase::Input, [this] { ProcessFrameInput(); });
    _layoutCallback = engine.AddFrameCallback(FramePhase::LateUpdate, [this] { UpdateLayout(); });
}

UiEventSystem::~UiEventSystem() {
    if (_inputCallback) _engine->RemoveFrameCallback(_inputCallback);
    if (_layoutCallback) _engine->RemoveFrameCallback(_layoutCallback);
}

namespace {
// The handler lists by nesting depth; a deque keeps the outer ones where they are.
std::deque<std::vector<std::shared_ptr<Component>>> g_handlerLists;
// The number of HandlerLists alive now, and so the index of the next free list. A handler that
// dispatches another event takes the list one deeper than its own.
std::size_t g_handlerDepth = 0;
} // namespace

// Copies the component pointers, so a handler may add or remove components of the target while the
// event goes through them, and the shared ownership keeps each one alive until the end. The lists
// are reused with their capacity: the first dispatch at depth 0 creates list 0, and later ones at
// that depth refill it.
UiEventSystem::HandlerList::HandlerList(const SceneObject& target) {
    if (g_handlerDepth == g_handlerLists.size()) g_handlerLists.emplace_back();
    _list = &g_handlerLists[g_handlerDepth++];
    _list->assign(target.Components().begin(), target.Components().end());
}

UiEventSystem::HandlerList::~HandlerList() {
    // Cleared before the depth drops: releasing the last owner can run a component's destructor,
    // and a dispatch from there must not get this same list.
    _list->clear();
    --g_handlerDepth;
}

SceneObject* UiEventSystem::ParentOf(const SceneObject& o) {
    Transform* parent = o.GetTransform().Parent();
    return parent ? &parent->GetSceneObject() : nullptr;
}

// ---- canvases ----

void UiEventSystem::AddCanvas(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end())
        _canvases.push_back(&canvas);
}

void UiEventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void UiEventSystem::AddSafeArea(SafeArea& element) {
    if (std::find(_safeAreas.begin(), _safeAreas.end(), &element) == _safeAreas.end()) _safeAreas.push_back(&element);
}

void UiEventSystem::RemoveSafeArea(SafeArea& element) {
    std::erase(_safeAreas, &element);
}

std::vector<Canvas*> UiEventSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    CollectRootCanvases(roots);
    return roots;
}

// Sorts from bottom to top: a lower sortingOrder first, ties by activation order. The hit tests
// rely on this, since they read the collected graphics backwards to meet the topmost first.
void UiEventSystem::CollectRootCanvases(std::vector<Canvas*>& roots) const {
    roots.clear();
    for (Canvas* c : _canvases)
        if (c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->ActivationOrder() < b->ActivationOrder();
    };
    // Insertion sort: stable like stable_sort, without its temporary buffer (there are a few canvases).
    for (std::size_t i = 1; i < roots.size(); ++i) {
        Canvas* c = roots[i];
        std::size_t j = i;
        // The test is strict, so equal canvases keep their order. With sorting orders 0, 5, 0 the
        // third moves past the 5 and stops behind the first 0, if it was activated later.
        for (; j > 0 && before(c, roots[j - 1]); --j) roots[j] = roots[j - 1];
        roots[j] = c;
    }
}

void UiEventSystem::Watch(LayoutInput& input) {
    ++_watchVersion;
    input._layoutWatcher = this;
    // The input remembers its index in the list, so Unwatch finds it without a search. The two
    // must stay in step whenever the list is changed.
    input._layoutSlot = _layoutInputs.size();
    _layoutInputs.push_back(&input);
}

void UiEventSystem::Unwatch(LayoutInput& input) {
    if (input._layoutWatcher != this) return;
    // The last one takes the slot: leaving is constant time.
    LayoutInput* last = _layoutInputs.back();
    // With A, B, C in slots 0, 1, 2, removing A puts C in slot 0 and shortens the list to two.
    // When the input is itself the last, it is written over itself and then popped.
    _layoutInputs[input._layoutSlot] = last;
    last->_layoutSlot = input._layoutSlot;
    _layoutInputs.pop_back();
    input._layoutWatcher = nullptr;
    ++_watchVersion;
    // The next check runs a pass (detaching changed the structure); the list must not keep it meanwhile.
    _liveLayoutInputs.clear();
    _laidOut = false;
}

UiEventSystem::LayoutStamp UiEventSystem::StampNow(const Vector2& screen) const {
    return {LayoutRebuilder::LayoutVersion(), SceneObject::StructureVersion(), screen, _engine->GetInput().SafeArea()};
}

bool UiEventSystem::TakeLayoutChanges() {
    bool changed = false;
    // The call stands left of the || on purpose: the other way round, the first change would stop
    // the remaining inputs from being asked, and their old changes would trigger another pass next
    // frame.
    for (LayoutInput* input : _layoutInputs) changed = input->TakeLayoutChange() || changed;
    return changed;
}

// Records what decides an input's place in the layout: its parent, its position among the siblings
// (0 without a parent) and whether it is enabled.
UiEventSystem::LiveInput UiEventSystem::LiveInputOf(LayoutInput& input) {
    const Component& owner = *input._layoutOwner;
    const Transform& t = owner.GetTransform();
    const Transform* parent = t.Parent();
    std::size_t index = 0;
    if (parent) {
        const auto& siblings = parent->Children();
        index = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &t) - siblings.begin());
    }
    return {&input, parent, index, owner.Enabled()};
}

// Tells whether a structure change left the UI inputs as the last pass saw them. Spawning an
// object elsewhere in the scene passes this test; reordering two watched siblings fails it.
bool UiEventSystem::LiveInputsHold() {
    if (_watchVersion != _laidOutWatchVersion) return false;
    // The inputs now live, in the order of the list of all of them, against those of the pass.
    std::size_t live = 0;
    for (LayoutInput* input : _layoutInputs) {
        if (!input->_layoutOwner->GetSceneObject().ActiveInHierarchy()) continue;
        if (live == _liveLayoutInputs.size()) return false;
        const LiveInput& seen = _liveLayoutInputs[live++];
        if (seen.input != input || seen.enabled != input->_layoutOwner->Enabled()) return false;
        const Transform& t = input->_layoutOwner->GetTransform();
        // Compared before seen.parent is used: past this line it is known to be the input's
        // present parent, not a pointer to one that may be gone.
        if (t.Parent() != seen.parent) return false;
        if (seen.parent) {
            const auto& siblings = seen.parent->Children();
            if (seen.index >= siblings.size() || siblings[seen.index] != &t) return false;
        }
    }
    // Fewer live inputs than at the pass: something was deactivated at the end of the list.
    return live == _liveLayoutInputs.size();
}

// False obliges the caller to run a pass, because the check consumes the change it stops at: asked
// again without one, it could answer true.
bool UiEventSystem::LayoutIsCurrent(const Vector2& screen) {
    // The cheap checks first, and the inputs only until one changed: a pass that follows takes them all.
    if (!_laidOut || _layoutRoots != _laidOutRoots) return false;
    const LayoutStamp now = StampNow(screen);
    // The structure version is left out here, as it also moves for objects outside the UI; it gets
    // a closer look below.
    if (now.layout != _stamp.layout || !(now.screen == _stamp.screen) || !(now.safeArea == _stamp.safeArea)) return false;
    for (Canvas* canvas : _layoutRoots)
        if (!canvas->FitsScreen(screen)) return false;
    if (now.structure != _stamp.structure) {
        if (!LiveInputsHold()) return false;
        _stamp.structure = now.structure; // what changed is outside the UI
    }
    for (const LiveInput& live : _liveLayoutInputs)
        if (live.input->TakeLayoutChange()) return false;
    return true;
}

// Runs in LateUpdate, before the frame's first press or release, and before an automated click.
// Repeated calls are cheap while nothing changes.
void UiEventSystem::UpdateLayout() {
    Vector2 screen = _engine->GetInput().ScreenSize();
    CollectRootCanvases(_layoutRoots);
    // Nothing that can move or size an element changed since the last pass: it would write what is there.
    if (LayoutIsCurrent(screen)) return;
    ++_layoutPasses;
    // The safe-area elements take their anchors before the layout.
    const Input& screenInput = _engine->GetInput();
    for (SafeArea* element : _safeAreas)
        if (element->IsActiveAndEnabled()) element->Fit(screen, screenInput.SafeAreaMin(), screenInput.SafeAreaMax());
    for (Canvas* canvas : _layoutRoots) {
        // Fitted before the rebuild so that groups and fitters work from the right canvas size,
        // and again after it, when they may have resized elements.
        if (canvas->IsScreenSpace()) canvas->FitToScreen(screen);
        if (auto* rect = canvas->GetSceneObject().GetComponent<RectTransform>()) {
            LayoutRebuilder::Rebuild(*rect);
            if (canvas->IsScreenSpace())
                canvas->FitToScreen(screen);
            else
                rect->Apply();
        }
    }
    // Taken after the pass: its own writes are part of the state it leaves.
    TakeLayoutChanges();
    // Only inputs on active objects are kept, in the order of the full list; LiveInputsHold
    // compares the two in step.
    _liveLayoutInputs.clear();
    for (LayoutInput* input : _layoutInputs)
        if (input->_layoutOwner->GetSceneObject().ActiveInHierarchy()) _liveLayoutInputs.push_back(LiveInputOf(*input));
    _laidOutWatchVersion = _watchVersion;
    // Read last, because Apply in the loop above can mark the layout dirty. A stamp from before it
    // would never match, and every frame would run a pass.
    _stamp = StampNow(screen);
    _laidOutRoots = _layoutRoots;
    _laidOut = true;
}

// ---- hit testing ----

bool UiEventSystem::IsHittable(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    CanvasGroup::State groups = CanvasGroup::Resolve(object);
    if (groups.alpha <= 0 || !groups.blocksRaycasts) return false;
    // The nearest raycaster above the object decides alone: a disabled one blocks its subtree even
    // under an enabled one further up. With none at all the object cannot be hit.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* raycaster = t->GetSceneObject().GetComponent<GraphicRaycaster>())
            return raycaster->Enabled();
    return false;
}

// Parents come before their children and earlier siblings before later ones, which is the order of
// drawing. An inactive object cuts off its whole subtree.
void UiEventSystem::CollectGraphics(SceneObject& object, std::vector<Graphic*>& out) const {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->IsActiveAndEnabled() && g->raycastTarget)
            out.push_back(g);
    for (Transform* child : object.GetTransform().Children())
        CollectGraphics(child->GetSceneObject(), out);
}

namespace {
// Every enabled mask from the object itself up to the root must contain the point, so nested
// scroll views clip to their common part. A mask without a RectTransform clips nothing.
bool InsideMasks(const SceneObject& object, const Vector2& screen) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const SceneObject& o = t->GetSceneObject();
        auto* mask = o.GetComponent<RectMask>();
        if (!mask || !mask->Enabled()) continue;
        auto* rect = o.GetComponent<RectTransform>();
        if (rect && !rect->ContainsWorldPoint(screen)) return false;
    }
    return true;
}
} // namespace

// Only screen-space canvases take part, so Raycast never returns an element of another canvas. The
// roots go into a buffer of their own, apart from the one UpdateLayout iterates.
void UiEventSystem::CollectDrawn() const {
    _drawn.clear();
    CollectRootCanvases(_rayRoots);
    for (Canvas* canvas : _rayRoots)
        if (canvas->IsScreenSpace()) CollectGraphics(canvas->GetSceneObject(), _drawn);
}

namespace {
bool Hits(const Graphic& g, const Vector2& screen) {
    const SceneObject& o = g.GetSceneObject();
    // The screen point serves as a world point, since one unit is one pixel in these canvases. The
    // rectangle test comes first to spare most graphics the walks up the hierarchy.
    return g.Rect().ContainsWorldPoint(screen) && UiEventSystem::IsHittable(o) && InsideMasks(o, screen);
}
} // namespace

std::vector<Graphic*> UiEventSystem::RaycastAll(const Vector2& screen) const {
    CollectDrawn();
    std::vector<Graphic*> hits;
    for (auto it = _drawn.rbegin(); it != _drawn.rend(); ++it)
        if (Hits(**it, screen)) hits.push_back(*it);
    return hits;
}

Graphic* UiEventSystem::Raycast(const Vector2& screen) const {
    // The topmost hit only: the kept buffers make a pointer event allocate nothing.
    CollectDrawn();
    for (auto it = _drawn.rbegin(); it != _drawn.rend(); ++it)
        if (Hits(**it, screen)) return *it;
    return nullptr;
}

bool UiEventSystem::IsPointerOverUi() const {
    return Raycast(_engine->GetInput().PointerPosition()) != nullptr;
}

// ---- pointer ----

void UiEventSystem::ProcessFrameInput() {
    const auto& events = _engine->GetInput().FrameEvents();
    if (events.empty()) return;
    // Only presses and releases hit-test, so only they need the layout current; a frame of drag moves
    // leaves it to the LateUpdate pass.
    bool laidOut = false;
    for (const Input::PointerEvent& e : events) {
        if (e.phase != PointerPhase::Move && !laidOut) {
            UpdateLayout();
            laidOut = true;
        }
        switch (e.phase) {
        case PointerPhase::Down:
            PointerDown(e.position);
            break;
        case PointerPhase::Move:
            PointerMove(e.position);
            break;
        case PointerPhase::Up:
            PointerUp(e.position);
            break;
        }
    }
}

// Copies the kept references into the event data as plain pointers. It runs before each handler
// because the previous one may have destroyed one of these objects.
void UiEventSystem::RefreshData() {
    _data.pointerEnter = _enter.Get();
    _data.pointerPress = _press.Get();
    _data.rawPointerPress = _rawPress.Get();
    _data.pointerDrag = _drag.Get();
}

void UiEventSystem::PointerDown(const Vector2& screen) {
    if (_pressed) ReleaseTo(_data.position); // a second press without a release: end the first one
    _data = PointerEventData{};
    _data.position = _data.pressPosition = screen;
    _data.eligibleForClick = true;
    _data.pressTime = _engine->GetTime().UnscaledTime();
    _pressed = true;

    Graphic* hit = Raycast(screen);
    SceneObject* hitObject = hit ? &hit->GetSceneObject() : nullptr;
    _enter.Reset(hitObject);
    _rawPress.Reset(hitObject);
    RefreshData();
    SceneObject* press = ExecuteHierarchy<IPointerDownHandler>(hitObject, [&](IPointerDownHandler& h) {
        RefreshData();
        h.OnPointerDown(_data);
    });
    // Without a press handler, the object that would take the click counts as pressed, so it can
    // still be clicked on release.
    if (!press) press = FindHandler<IPointerClickHandler>(hitObject);
    _press.Reset(press);
    // Searched from the hit element, not from the pressed object. For a button inside a scroll
    // view, the button is pressed while the scroll view stands ready for the drag.
    SceneObject* drag = FindHandler<IDragHandler>(hitObject);
    _drag.Reset(drag);
    RefreshData();
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
            RefreshData();
            h.OnInitializePotentialDrag(_data);
        });
}

void UiEventSystem::PointerMove(const Vector2& screen) {
    if (!_pressed) return;
    // The step since the last move, not since the press. With a threshold of 10, moves from 0 to 6
    // and then to 12 start the drag at 12, and the first OnDrag gets a delta of 6.
    _data.delta = screen - _data.position;
    _data.position = screen;
    // No hit test: a move goes to the dragged object, and no handler listens for entering an element.
    RefreshData();
    SceneObject* drag = _drag.Get();
    if (!drag) return;
    if (!_data.dragging) {
        float moved = math::Magnitude(screen - _data.pressPosition);
        if (_data.useDragThreshold && moved < dragThreshold) return;
        _data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) {
            RefreshData();
            h.OnBeginDrag(_data);
        });
        // A drag that belongs to another object takes the press away: the pressed object gets its
        // OnPointerUp now, and dropping the reference keeps ReleaseTo from sending a second one.
        SceneObject* press = _press.Get();
        if (press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) {
                RefreshData();
                h.OnPointerUp(_data);
            });
            _press.Reset();
        }
        _data.eligibleForClick = press == drag && press;
        RefreshData();
    }
    // Read again, as the handlers above may have destroyed the object. The move that begins the
    // drag also delivers its first OnDrag.
    if (SceneObject* d = _drag.Get())
        Execute<IDragHandler>(d, [&](IDragHandler& h) {
            RefreshData();
            h.OnDrag(_data);
        });
}

void UiEventSystem::PointerUp(const Vector2& screen) {
    if (!_pressed) return;
    // A release away from the last known position counts as a move first, so a press and a distant
    // release within one frame still make a drag.
    if (screen != _data.position) PointerMove(screen);
    ReleaseTo(screen);
}

// Ends the press in a fixed order: pointer up, click, end of drag. The state is cleared only
// afterwards, so the handlers still see the drag as running.
void UiEventSystem::ReleaseTo(const Vector2& screen) {
    _data.position = screen;
    Graphic* hit = Raycast(screen);
    SceneObject* hitObject = hit ? &hit->GetSceneObject() : nullptr;
    _enter.Reset(hitObject);
    RefreshData();
    SceneObject* press = _press.Get();
    if (press) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) {
            RefreshData();
            h.OnPointerUp(_data);
        });
        SceneObject* clickTarget = FindHandler<IPointerClickHandler>(hitObject);
        // The release must lead to the same click handler as the press: pressing a button's label
        // and releasing over its icon clicks the button. _press is read anew because OnPointerUp
        // may have destroyed it.
        if (_data.eligibleForClick && clickTarget == _press.Get() && clickTarget)
            Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) {
                RefreshData();
                h.OnPointerClick(_data);
            });
    }
    if (_data.dragging)
        if (SceneObject* drag = _drag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) {
                RefreshData();
                h.OnEndDrag(_data);
            });
    _pressed = false;
    _data.dragging = false;
    _press.Reset();
    _rawPress.Reset();
    _drag.Reset();
    RefreshData();
}

// ---- automation ----

namespace {
void CollectButtons(SceneObject& object, std::string_view name, std::vector<Button*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (object.Name() == name)
        if (auto* b = object.GetComponent<Button>()) out.push_back(b);
    for (Transform* child : object.GetTransform().Children())
        CollectButtons(child->GetSceneObject(), name, out);
}
} // namespace

// Searches all root canvases, also those not in screen space, and prefers the button drawn last.
// It does not test whether another element covers the button.
Button* UiEventSystem::FindClickableButton(std::string_view name) const {
    std::vector<Button*> found;
    for (Canvas* canvas : RootCanvases())
        CollectButtons(canvas->GetSceneObject(), name, found);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if ((*it)->IsInteractable() && IsHittable((*it)->GetSceneObject())) return *it;
    return nullptr;
}

// Plays a press and release on the button without a hit test, sending no drag events. Returns
// false when no such button can be clicked or when a press handler destroys it.
bool UiEventSystem::ClickButton(std::string_view name) {
    UpdateLayout();
    Button* button = FindClickableButton(name);
    if (!button) return false;
    SceneObject& target = button->GetSceneObject();
    WeakRef<SceneObject> targetRef(&target);
    auto* rect = target.GetComponent<RectTransform>();
    Vector2 at = rect ? rect->WorldCenter() : Vector2(0);

    // A real press in progress is ended first. _pressed then stays false, so the pointer's own
    // later release is ignored.
    if (_pressed) ReleaseTo(_data.position);
    _data = PointerEventData{};
    _data.position = _data.pressPosition = at;
    _data.eligibleForClick = true;
    _data.pressTime = _engine->GetTime().UnscaledTime();
    _enter.Reset(&target);
    _rawPress.Reset(&target);
    RefreshData();
    SceneObject* press = ExecuteHierarchy<IPointerDownHandler>(&target, [&](IPointerDownHandler& h) {
        RefreshData();
        h.OnPointerDown(_data);
    });
    if (!targetRef) return false;
    if (!press) press = FindHandler<IPointerClickHandler>(&target);
    _press.Reset(press);
    RefreshData();
    Execute<IPointerUpHandler>(_press.Get(), [&](IPointerUpHandler& h) {
        RefreshData();
        h.OnPointerUp(_data);
    });
    bool clicked = false;
    if (SceneObject* t = targetRef.Get()) {
        SceneObject* clickTarget = FindHandler<IPointerClickHandler>(t);
        if (clickTarget && clickTarget == _press.Get())
            clicked = Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) {
                RefreshData();
                h.OnPointerClick(_data);
            });
    }
    _press.Reset();
    _rawPress.Reset();
    _enter.Reset();
    RefreshData();
    return clicked;
}

// Goes straight to the object, without touching the pointer state or checking whether it can be
// hit.
bool UiEventSystem::Submit(SceneObject& object) {
    return Execute<ISubmitHandler>(&object, [](ISubmitHandler& h) { h.OnSubmit(); });
}

} // namespace engine
