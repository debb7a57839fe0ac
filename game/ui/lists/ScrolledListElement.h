#pragma once
// One row of a scrolled list: the data item it shows. SetData puts it under the list's content panel
// (keeping its local placement) and stores the item; views derive and show the item.

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

template <typename TData> class ScrolledListElement : public engine::Behaviour {
public:
    virtual void Init() {}
    virtual void SetData(const TData& item, engine::RectTransform& parent) {
        engine::Transform& own = GetSceneObject().GetTransform();
        engine::Transform& panel = parent.GetSceneObject().GetTransform();
        if (own.Parent() != &panel) own.SetParent(&panel, false);
        _dataCache = item;
    }
    virtual void UpdateData(const TData& item) { _dataCache = item; }
    virtual void Click() {}
    const TData& DataCache() const { return _dataCache; }

protected:
    TData _dataCache{};
};

} // namespace Velmora
