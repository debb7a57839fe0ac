/*
 * Sets up a group's matching masks, reads its members and passes changes on to its observers. The
 * constructor turns the matcher into bit words, while the ordered EntitySet holds the members.
 * Adding the first observer and removing the last also adjust counters shared through a pointer,
 * which must stay valid as long as observers come and go.
 */
#include "ecs/Group.h"

#include <algorithm>

#include <fmt/format.h>

#include "ecs/EcsException.h"
#include "ecs/Entity.h"
#include "ecs/IGroupObserver.h"

namespace ecs {

Group::Group(Matcher matcher, int id, std::size_t heldWords, int* observedGroups)
    : _matcher(std::move(matcher)), _id(id), _words(heldWords), _masks(3 * heldWords, 0),
      _observedGroups(observedGroups), _entities(id + 1) {
    // Sets one bit per component index in the block of the given set. With two words per set,
    // index 70 in the any-of set (1) lands in word 1 * 2 + 1 = 3, bit 6. Indices must be below 64
    // * heldWords, or the write spills into the next block or past the end.
    auto mark = [this](std::span<const int> indices, std::size_t set) {
        for (int index : indices)
            _masks[set * _words + static_cast<std::size_t>(index) / 64] |= std::uint64_t{1} << (index % 64);
    };
    mark(_matcher.AllOfIndices(), 0);
    mark(_matcher.AnyOfIndices(), 1);
    mark(_matcher.NoneOfIndices(), 2);
    _wantsAny = !_matcher.AnyOfIndices().empty();
}

bool Group::ContainsEntity(const Entity* entity) const { return _entities.Contains(entity); }

void Group::GetEntities(std::vector<Entity*>& buffer) const {
    buffer.clear();
    for (Entity* entity : _entities) buffer.push_back(entity);
}

Entity* Group::GetSingleEntity() const {
    // An empty group takes this path too, since First gives null for it.
    if (_entities.Count() <= 1) return _entities.First();
    std::string members;
    for (Entity* entity : _entities) members += (members.empty() ? "" : "\n") + entity->ToString();
    Misuse(fmt::format("Cannot get the single entity from {}!\nGroup contains {} entities:", ToString(),
                       _entities.Count()),
           members);
}

void Group::AddObserver(IGroupObserver* observer) {
    if (std::find(_observers.begin(), _observers.end(), observer) != _observers.end()) return;
    // The group counts once per index however many observers it has: a second observer on AllOf(3,
    // 5) leaves both counters as they are.
    if (_observers.empty())
        for (int index : _matcher.Indices()) ++_observedGroups[index];
    _observers.push_back(observer);
}

void Group::RemoveObserver(IGroupObserver* observer) {
    auto it = std::find(_observers.begin(), _observers.end(), observer);
    // An unknown observer must stop here, or an already empty list would lower the counters again.
    if (it == _observers.end()) return;
    _observers.erase(it);
    if (_observers.empty())
        for (int index : _matcher.Indices()) --_observedGroups[index];
}

std::string Group::ToString() const { return "Group(" + _matcher.ToString() + ")"; }

void Group::Notify(Change change, Entity* entity, int index, IComponent* component) {
    if (change == Change::None) return;
    // By position: an observer may remove itself while being told.
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        if (change == Change::Added)
            _observers[i]->OnEntityAdded(*this, entity, index, component);
        else
            _observers[i]->OnEntityRemoved(*this, entity, index, component);
    }
}

void Group::TellReplaced(Entity* entity, int index, IComponent* previous, IComponent* next) {
    // The caller does not check membership, so entities outside the group are dropped here.
    if (!entity->IsInGroup(_id)) return;
    // Separate passes let every observer drop the previous component before any sees the next. An
    // index needs removal first: with an unchanged key, adding first would find the key taken by
    // the same entity.
    for (std::size_t i = 0; i < _observers.size(); ++i) _observers[i]->OnEntityRemoved(*this, entity, index, previous);
    for (std::size_t i = 0; i < _observers.size(); ++i) _observers[i]->OnEntityAdded(*this, entity, index, next);
    for (std::size_t i = 0; i < _observers.size(); ++i)
        _observers[i]->OnEntityUpdated(*this, entity, index, previous, next);
}

} // namespace ecs
