/*
 * Turns a vector of data items into rows, recycling row objects instead of rebuilding them.
 * LoadView runs Init, which does its work once, then UpdateList gives the rows on show back to the
 * factory and asks it for one row per item, filled through SetData. Pooled rows stay under the
 * panel, so their own active flag is what tells spares from rows in use.
 */
#pragma once
// A data-driven list: one element object per data item, made from `elementTemplate` under the content
// panel (`_container`, else the first ScrolledPanel below the list, inactive ones included) and
// recycled through the item factory. LoadView(items) shows exactly the items, in order, and raises
// OnViewLoaded. An element object authored under the panel is a design-time sample: Init hides it.

#include <memory>
#include <vector>

#include "engine/data/Template.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/common/events/BetterEvent.h"
#include "game/ui/UiProblems.h"
#include "game/ui/lists/ScrolledListItemFactory.h"
#include "game/ui/lists/ScrolledPanel.h"

namespace Velmora {

template <typename TData, typename TElement> class ScrolledList : public engine::Behaviour {
public:
    // Authored.
    int _prewarmCount = 5;
    ScrolledPanel* _container = nullptr;
    // Must be set before the first Init, which hands it to the factory once; a later change does
    // not reach the factory.
    std::shared_ptr<engine::Template> elementTemplate;

    BetterEvent<> OnViewLoaded{10};

    virtual ~ScrolledList() = default;

    void LoadView(const std::vector<TData>& items) {
        Init();
        UpdateList(items);
        // Switched on after the rows are filled, so a listener of OnViewLoaded finds the list
        // complete and active.
        GetSceneObject().SetActive(true);
        OnViewLoaded.Invoke();
    }

    virtual void Init() {
        if (_initialized) return;
        _initialized = true;
        if (!_container) _container = GetSceneObject().template GetComponentInChildren<ScrolledPanel>(true);
        if (!_container) {
            UiProblems::Report(GetSceneObject(), "ScrolledList", "_container", "no ScrolledPanel below the list; rows go under the list");
            _container = &GetSceneObject().template AddComponent<ScrolledPanel>();
        }
        _containerTransform = _container->GetSceneObject().template GetComponent<engine::RectTransform>();
        if (!_containerTransform) _containerTransform = &_container->GetSceneObject().template AddComponent<engine::RectTransform>();
        // The search can return the panel itself, which must stay visible, hence the comparison.
        // It runs before Prewarm, while no factory-made row could be mistaken for the sample.
        if (auto* sample = _container->GetSceneObject().template GetComponentInChildren<TElement>(true))
            if (&sample->GetSceneObject() != &_container->GetSceneObject()) sample->GetSceneObject().SetActive(false);
        _children.clear();
        _transform = &GetSceneObject().GetTransform();
        if (!elementTemplate) {
            UiProblems::Report(GetSceneObject(), "ScrolledList", "elementTemplate", "not set; the list shows nothing");
            return;
        }
        _itemFactory.SetPrefab(elementTemplate, GetEngine().Scenes(), &_container->GetSceneObject().GetTransform());
        _itemFactory.Prewarm(_prewarmCount);
    }

    // Example: of 5 prewarmed rows r1 to r5, 3 items take r1 to r3. Loading 4 items next queues
    // those three behind r4 and r5, so r4, r5, r1 and r2 are shown in that order and nothing is
    // created.
    virtual void UpdateList(const std::vector<TData>& items) {
        CacheAndClearPanel();
        for (const TData& item : items) AddElement(item);
    }

    virtual void CacheAndClearPanel() {
        RefreshChildren();
        for (engine::SceneObject* child : _children) _itemFactory.Destroy(*child);
    }

    virtual void RefreshChildren() {
        _children.clear();
        if (!_container) return;
        engine::Transform& panel = _container->GetSceneObject().GetTransform();
        for (int i = 0; i < panel.ChildCount(); ++i) {
            engine::SceneObject& child = panel.GetChild(i)->GetSceneObject();
            // Skipping inactive children keeps spares from being pooled twice and leaves the
            // hidden sample alone. The object's own flag is tested, so rows are found even while
            // the list itself is switched off.
            if (child.ActiveSelf() && child.template GetComponent<TElement>()) _children.push_back(&child);
        }
    }

    virtual void AddElement(const TData& item) {
        if (!elementTemplate) return;
        engine::SceneObject& object = _itemFactory.GetOrCreate();
        // The template's root object must carry TElement: RefreshChildren recognises rows by it,
        // and a row without it would get no data.
        if (auto* element = object.template GetComponent<TElement>()) element->SetData(item, *_containerTransform);
        _children.push_back(&object);
    }

    ScrolledPanel* Container() const { return _container; }
    const std::vector<engine::SceneObject*>& Children() const { return _children; }
    bool IsInitialized() const { return _initialized; }
    ScrolledListItemFactory& Factory() { return _itemFactory; }

protected:
    engine::RectTransform* _containerTransform = nullptr;
    std::vector<engine::SceneObject*> _children;
    engine::Transform* _transform = nullptr;
    ScrolledListItemFactory _itemFactory;
    bool _initialized = false;
};

} // namespace Velmora
