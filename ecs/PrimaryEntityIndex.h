#pragma once
// A named index that maps a key to at most one entity: the members of a group, keyed by a value read
// from one of their components. Indexed entities are retained by the index. A second entity with a key
// that is already taken is an error. When the keyed component is replaced, the entity moves from the
// old key (read from the previous component) to the new one.

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "ecs/EcsException.h"
#include "ecs/Entity.h"
#include "ecs/Group.h"
#include "ecs/IEntityIndex.h"
#include "ecs/IGroupObserver.h"

namespace ecs {

template <typename TEntity, typename TKey>
class PrimaryEntityIndex final : public IEntityIndex, private IGroupObserver {
public:
    // `component` is the component that caused the change (the previous one on removal).
    using KeyGetter = std::function<TKey(TEntity* entity, IComponent* component)>;

    PrimaryEntityIndex(std::string name, Group& group, KeyGetter getKey)
        : _name(std::move(name)), _group(group), _getKey(std::move(getKey)) {
        Activate();
    }
    ~PrimaryEntityIndex() override { Deactivate(); }

    const std::string& Name() const override { return _name; }

    // The entity holding the key, or null.
    TEntity* GetEntity(const TKey& key) const {
        auto found = _entities.find(key);
        return found == _entities.end() ? nullptr : found->second;
    }
    int Count() const { return static_cast<int>(_entities.size()); }

    void Activate() override {
        if (_active) return;
        _active = true;
        _group.AddObserver(this);
        for (Entity* entity : _group) Add(static_cast<TEntity*>(entity), nullptr);
    }

    void Deactivate() override {
        if (!_active) return;
        _active = false;
        _group.RemoveObserver(this);
        for (auto& [key, entity] : _entities) entity->Release(this);
        _entities.clear();
    }

private:
    void OnEntityAdded(Group&, Entity* entity, int, IComponent* component) override {
        Add(static_cast<TEntity*>(entity), component);
    }
    void OnEntityRemoved(Group&, Entity* entity, int, IComponent* component) override {
        auto found = _entities.find(_getKey(static_cast<TEntity*>(entity), component));
        if (found == _entities.end() || found->second != entity) return;
        _entities.erase(found);
        entity->Release(this);
    }

    void Add(TEntity* entity, IComponent* component) {
        TKey key = _getKey(entity, component);
        auto [position, added] = _entities.emplace(key, entity);
        if (!added)
            Misuse(fmt::format("Entity for key '{}' already exists in index '{}'!", KeyText(key), _name),
                   "Only one entity for a primary entity index key is allowed.");
        entity->Retain(this);
    }

    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_pointer_v<TKey>)
            return fmt::format("{}", fmt::ptr(key));
        else if constexpr (fmt::is_formattable<TKey>::value)
            return fmt::format("{}", key);
        else
            return "?";
    }

    std::string _name;
    Group& _group;
    KeyGetter _getKey;
    std::unordered_map<TKey, TEntity*> _entities;
    bool _active = false;
};

} // namespace ecs
