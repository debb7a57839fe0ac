/*
 * Turns a scroll offset into a range of row indexes and brings the live row objects to that range.
 * Init measures the template and the viewport and hooks the scroll event; UpdateList and each
 * scroll then end in UpdateChildren, which compares the wanted range with _first and _last. Rows
 * are taken from the base's factory and returned to it, and _children holds them in data order.
 * Init has to come first, since with no row height no rows are shown.
 */
#pragma once
// A vertical list that keeps only the rows in view alive: row i sits at local y = -h * i (h the
// template's height) and only the rows [First, Last) exist as objects; scrolling moves that window,
// adding rows at one end and returning rows at the other to the factory, or rebuilding all rows when
// the jump is farther than the shown window. `_count` rows fit the viewport (the list's first child):
// ceil(viewport height / h). Cheap for any number of items: the data is kept, the objects are not.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/ui/lists/ScrolledList.h"
#include "game/ui/lists/ScrolledListElement.h"

namespace Velmora {

template <typename TData> class ScrollListPooled : public ScrolledList<TData, ScrolledListElement<TData>> {
    using Base = ScrolledList<TData, ScrolledListElement<TData>>;

public:
    // Authored.
    int _count = 10;

    void Init() override {
        // A second call would hook the scroll event twice.
        if (this->_initialized) return;
        Base::Init();
        _elements.clear();
        // This also records the template's position, whose x AddChild gives to each row.
        _prefabSize = TemplateSize();
        _childWidth = _prefabSize.x;
        _childHeigth = _prefabSize.y;
        engine::Transform& own = this->GetSceneObject().GetTransform();
        if (own.ChildCount() > 0 && _childHeigth > 0) {
            if (auto* viewport = own.GetChild(0)->GetSceneObject().template GetComponent<engine::RectTransform>()) {
                _height = viewport->Size().y;
                // A viewport 550 high with rows of 100 gives 6, so a partly visible row is
                // counted. Without a viewport the authored count stays.
                _count = static_cast<int>(std::ceil(_height / _childHeigth));
            }
        }
        if (auto* scroll = this->GetSceneObject().template GetComponent<engine::ScrollRect>())
            scroll->onValueChanged.AddListener([this](engine::Vector2) { UpdateChildren(); });
    }

    // Only stores the item; a row object appears when UpdateChildren finds the index in range.
    void AddElement(const TData& item) override { _elements.push_back(item); }

    void CacheAndClearPanel() override {
        // Rows have to go before new data comes: UpdateChildren compares indexes only, so an
        // unchanged range would keep rows that show the old items.
        RemoveAllChildren();
        _elements.clear();
    }

    void UpdateList(const std::vector<TData>& items) override {
        Base::UpdateList(items);
        UpdateContainerSize();
    }

    void UpdateContainerSize() {
        // The container is as tall as all rows together, though few exist, so the scroll range
        // covers the full data.
        if (this->_containerTransform)
            this->_containerTransform->sizeDelta.y = _childHeigth * static_cast<float>(_elements.size());
        UpdateChildren();
    }

    void UpdateChildren() { UpdateChildren(this->_containerTransform ? this->_containerTransform->anchoredPosition.y : 0.0f); }

    void UpdateChildren(float scrolledY) {
        const int n = static_cast<int>(_elements.size());
        if (n == 0 || _childHeigth <= 0) {
            RemoveAllChildren();
            return;
        }
        // With rows of 100, a count of 6 and an offset of 250, rowsAbove is 3, f is 2 and l is 9
        // (if there are that many items): row 2 is half scrolled out and row 8 waits just below
        // the view.
        const int rowsAbove = static_cast<int>(std::ceil(scrolledY / _childHeigth));
        const int f = std::clamp(rowsAbove - 1, 0, n - 1);
        const int l = std::clamp(_count + rowsAbove, 0, n);
        // True when the old and new ranges overlap or touch, so the kept rows stay in one unbroken
        // run. Otherwise everything is rebuilt.
        if (_last >= f && l >= _first) {
            if (f != _first) {
                // Going downwards while inserting at the front keeps _children in ascending order.
                // Moving from first row 5 to 3 adds row 4, then row 3.
                for (int d = _first - 1; d >= f; --d) AddChild(d, 0);
                // Runs only when the range moved down the list; a negative difference gives no
                // passes.
                for (int i = 0; i < f - _first; ++i) RemoveChildFirst();
                _first = f;
            }
            if (l != _last) {
                if (l > _last)
                    for (int d = _last; d < l; ++d) AddChild(d, -1);
                else
                    for (int i = 0; i < _last - l; ++i) RemoveChildLast();
                _last = l;
            }
        } else {
            RemoveAllChildren();
            // The new bounds are set after RemoveAllChildren, which zeroes them.
            _first = f;
            _last = l;
            for (int d = f; d < l; ++d) AddChild(d, -1);
        }
    }

    // Scrolls so that row `id`, counted from 1, sits at the top of the view (align 0), at its
    // bottom (align 1) or between.
    void ScrollTo(int id, float align) {
        const float h = _childHeigth;
        float a = h * static_cast<float>(id - 1);
        // For id 10, rows of 100 and a view of 550, align 0 gives 900, align 1 gives 1000 - 550 =
        // 450 and align 0.5 gives 675.
        a += std::clamp(align, 0.0f, 1.0f) * (h * static_cast<float>(id) - _height - a);
        // Early rows aligned to the bottom would give a negative offset, so the list stays at its
        // top.
        if (this->_containerTransform) this->_containerTransform->anchoredPosition.y = std::max(a, 0.0f);
        UpdateChildren();
    }

    // dataIndex picks the item and the row's position; childIndex is only the place in _children,
    // with a negative value meaning the end.
    void AddChild(int dataIndex, int childIndex) {
        if (dataIndex < 0 || dataIndex >= static_cast<int>(_elements.size()) || !this->elementTemplate) return;
        engine::SceneObject& object = this->_itemFactory.GetOrCreate();
        object.SetActive(true);
        if (auto* element = object.template GetComponent<ScrolledListElement<TData>>())
            element->SetData(_elements[static_cast<std::size_t>(dataIndex)], *this->_containerTransform);
        auto& children = this->_children;
        if (childIndex < 0) children.push_back(&object);
        else children.insert(children.begin() + childIndex, &object);
        // The place depends on the data index alone, so rows already shown need not move when
        // others come or go.
        if (auto* rect = object.template GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {_prefabPosition.x, -_childHeigth * static_cast<float>(dataIndex)};
        else
            object.GetTransform().SetLocalPosition({_prefabPosition.x, -_childHeigth * static_cast<float>(dataIndex), 0});
    }

    void RemoveChildFirst() {
        auto& children = this->_children;
        if (children.empty()) return;
        this->_itemFactory.Destroy(*children.front());
        children.erase(children.begin());
    }

    void RemoveChildLast() {
        auto& children = this->_children;
        if (children.empty()) return;
        this->_itemFactory.Destroy(*children.back());
        children.pop_back();
    }

    void RemoveAllChildren() {
        for (engine::SceneObject* child : this->_children) this->_itemFactory.Destroy(*child);
        this->_children.clear();
        // An empty range makes the next UpdateChildren create each row it needs.
        _first = _last = 0;
    }

    int First() const { return _first; }
    int Last() const { return _last; }
    int Count() const { return _count; }
    float ChildHeight() const { return _childHeigth; }
    const std::vector<TData>& Elements() const { return _elements; }

private:
    // The row size and x as the template builds them (one row made and returned to the factory).
    engine::Vector2 TemplateSize() {
        // Without a template the height is zero, which UpdateChildren takes as nothing to show.
        if (!this->elementTemplate) return {0, 0};
        engine::SceneObject& sample = this->_itemFactory.GetOrCreate();
        engine::Vector2 size{0, 0};
        if (auto* rect = sample.template GetComponent<engine::RectTransform>()) {
            size = rect->Size();
            _prefabPosition = rect->anchoredPosition;
        }
        this->_itemFactory.Destroy(sample);
        return size;
    }

    std::vector<TData> _elements;
    engine::Vector2 _prefabSize{0, 0};
    engine::Vector2 _prefabPosition{0, 0};
    float _childWidth = 0;
    float _childHeigth = 0;
    int _first = 0;
    int _last = 0;
    float _height = 0;
};

} // namespace Velmora
