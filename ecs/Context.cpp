/*
 * Keeps the entities of one world and the groups that follow their components. CreateEntity takes
 * a pooled entity or builds one in a block of records, numbers it and holds it for the context. An
 * entity reports each component change back here, and the groups listed under that index are
 * updated before observers hear of it. Destroying an entity drops the context's own hold, and the
 * last release by any owner puts it into the reuse pool. Groups and blocks are kept until the
 * context goes, so pointers to them stay good.
 */
#include "ecs/Context.h"

#include <algorithm>

#include <fmt/format.h>

#include "ecs/Collector.h"
#include "ecs/EcsException.h"
#include "ecs/Entity.h"
#include "ecs/IEntityIndex.h"
#include "engine/core/Assert.h"

namespace ecs {

namespace {

// `step` must not be zero. A multiple stays as it is: with step 8, 16 gives 23 / 8 * 8 = 16, while
// 20 gives 27 / 8 * 8 = 24.
std::size_t RoundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

constexpr std::size_t FirstBlock = 16;
constexpr std::size_t LargestBlock = 1024;

} // namespace

Context::Context(int totalComponents, int startCreationIndex, ContextInfo info, EntityType entityType)
    : _totalComponents(totalComponents), _startCreationIndex(startCreationIndex), _creationIndex(startCreationIndex),
      _info(std::move(info)), _entityType(entityType), _entities(0),
      _componentPools(static_cast<std::size_t>(totalComponents)),
      _componentArenas(static_cast<std::size_t>(totalComponents)),
      _groupsForIndex(static_cast<std::size_t>(totalComponents)),
      _observedGroups(static_cast<std::size_t>(totalComponents), 0) {
    if (!_info.componentNames.empty() && static_cast<int>(_info.componentNames.size()) != totalComponents)
        Misuse(fmt::format("Invalid context info for '{}'! {} component names for {} components.", _info.name,
                           _info.componentNames.size(), totalComponents),
               "The context info must name every component index.");
    const auto slots = static_cast<std::size_t>(totalComponents);
    // One bit per component, in whole words: 64 components need one word, 65 need two. Even a
    // context without components gets one word.
    _heldWords = std::max<std::size_t>(1, (slots + 63) / 64);
    // The strictest of the three, since held bits, slots and object share one record.
    _recordAlignment = std::max({_entityType.alignment, alignof(IComponent*), alignof(std::uint64_t)});
    // Every slot counts as 8 bytes. With 10 components and an alignment of 16, 8 + 80 = 88 bytes
    // become 96. The bits sit at the start and the slots end at the object, so the 8 bytes of
    // padding fall between them.
    _recordPrefix = RoundUp((_heldWords + slots) * sizeof(std::uint64_t), _recordAlignment);
    // Rounding the object's size as well keeps the next record in the block aligned.
    _recordSize = _recordPrefix + RoundUp(_entityType.size, _recordAlignment);
}

// Indices hold (and release) entities; let them go while every entity still exists.
Context::~Context() {
    _entityIndices.clear();
    // The objects were built in place, so their destructors are called by hand before the blocks
    // are freed.
    for (Entity* entity : _entityObjects) entity->~Entity();
    for (const ComponentChunk& chunk : _componentChunks) chunk.destroy(chunk.objects);
    for (const Block& block : _blocks)
        ::operator delete(block.memory, block.capacity * _recordSize, std::align_val_t{_recordAlignment});
}

Entity* Context::CreateEntity() {
    Entity* entity;
    if (!_reusableEntities.empty()) {
        entity = _reusableEntities.back();
        _reusableEntities.pop_back();
        // A reused entity takes the next number like a new one. The number has to be set before
        // the entity joins a set, because sets sort by it.
        entity->Reactivate(_creationIndex++);
    } else {
        entity = MakeEntityObject();
        entity->Reactivate(_creationIndex++);
    }
    // The context is an owner like any other; OnEntityDestroyed gives this hold back.
    entity->Retain(this);
    _entities.Add(entity);
    return entity;
}

Entity* Context::MakeEntityObject() {
    // Only the last block has free records, and `_blockUsed` counts the ones taken there.
    // Capacities double from 16 up to 1024 and then stay there.
    if (_blocks.empty() || _blockUsed == _blocks.back().capacity) {
        const std::size_t capacity = _blocks.empty() ? FirstBlock : std::min(LargestBlock, _blocks.back().capacity * 2);
        auto* memory = static_cast<std::byte*>(
            ::operator new(capacity * _recordSize, std::align_val_t{_recordAlignment}));
        _blocks.push_back({memory, capacity});
        _blockUsed = 0;
    }
    std::byte* record = _blocks.back().memory + _blockUsed * _recordSize;
    // Raw memory holds leftovers; zeroes make every held bit clear and every slot read as null.
    std::fill(record, record + _recordPrefix, std::byte{0});
    Entity* entity = _entityType.construct(record + _recordPrefix);
    // Slots are found below the entity's address: the entity part must start the object.
    VLM_ASSERT(reinterpret_cast<std::byte*>(entity) == record + _recordPrefix,
               "the entity base must come first");
    // Counted only after the constructor has returned: if it throws, the next call builds in the
    // same record.
    ++_blockUsed;
    _entityObjects.push_back(entity);
    entity->Initialize(this, _totalComponents, reinterpret_cast<std::uint64_t*>(record));
    return entity;
}

// Null and destroyed entities give false. A pointer kept across a reuse gives true again, though
// the entity now stands for something else.
bool Context::HasEntity(const Entity* entity) const {
    return entity && entity->IsEnabled() && &entity->GetContext() == this;
}

void Context::GetEntities(std::vector<Entity*>& buffer) const {
    buffer.clear();
    for (Entity* entity : _entities) buffer.push_back(entity);
}

void Context::DestroyAllEntities() {
    // Works on a copy, because each Destroy takes its entity out of `_entities`. An observer may
    // destroy an entity further down the list, hence the check before each call.
    GetEntities(_destroyBuffer);
    for (Entity* entity : _destroyBuffer)
        if (entity->IsEnabled()) entity->Destroy();
    _destroyBuffer.clear();
}

void Context::Reset() {
    DestroyAllEntities();
    ResetCreationIndex();
}

Group& Context::GetGroup(const Matcher& matcher) {
    auto found = _groupsByMatcher.find(matcher);
    if (found != _groupsByMatcher.end()) return *found->second;
    // CreateEntity asks no group about a new entity. A matcher with only none-of indices would fit
    // an entity without components, and its group would miss every new one.
    if (matcher.AllOfIndices().empty() && matcher.AnyOfIndices().empty())
        Misuse(fmt::format("Cannot make a group of '{}' in context '{}'!", matcher.ToString(), _info.name),
               "A group's matcher needs at least one all-of or any-of component index.");
    // Checked before anything is stored, as the indices address `_groupsForIndex` below.
    for (int index : matcher.Indices())
        if (index < 0 || index >= _totalComponents)
            Misuse(
                fmt::format("Cannot make a group of '{}' in context '{}'!", matcher.ToString(), _info.name),
                fmt::format("Component index {} is outside 0..{}.", index, _totalComponents - 1));

    // Only the group's copy gets the names; the lookup key below stays the matcher as the caller
    // gave it.
    Matcher named = matcher;
    if (named.ComponentNames().empty()) named.SetComponentNames(_info.componentNames);
    // The id is the group's position here. An entity keeps its place in the group under id + 1, as
    // membership 0 is the context's own set.
    _groups.push_back(
        std::make_unique<Group>(std::move(named), static_cast<int>(_groups.size()), _heldWords, _observedGroups.data()));
    Group* group = _groups.back().get();
    // The filling is silent: the returned changes are dropped and no observer is told.
    for (Entity* entity : _entities) group->HandleEntity(entity);
    for (int index : matcher.Indices()) _groupsForIndex[static_cast<std::size_t>(index)].push_back(group);
    _groupsByMatcher.emplace(matcher, group);
    return *group;
}

// The braces choose the list overload; without them this would call itself.
std::unique_ptr<Collector> Context::CreateCollector(const TriggerOnEvent& trigger) { return CreateCollector({trigger}); }

std::unique_ptr<Collector> Context::CreateCollector(std::initializer_list<TriggerOnEvent> triggers) {
    std::vector<Collector::Source> sources;
    sources.reserve(triggers.size());
    // Triggers with equal matchers share one group. The pointers stay valid when more groups are
    // made, since each group is allocated on its own.
    for (const TriggerOnEvent& trigger : triggers) sources.push_back({&GetGroup(trigger.matcher), trigger.groupEvent});
    return std::make_unique<Collector>(sources);
}

// Takes ownership. `index` must not be null, because its name is read at once.
void Context::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    if (HasEntityIndex(index->Name()))
        Misuse(fmt::format("Cannot add EntityIndex '{}' to context '{}'!", index->Name(), _info.name),
               "An EntityIndex with this name has already been added.");
    _entityIndices.push_back(std::move(index));
}

IEntityIndex& Context::GetEntityIndex(std::string_view name) const {
    for (const auto& index : _entityIndices)
        if (index->Name() == name) return *index;
    Misuse(fmt::format("Cannot get EntityIndex '{}' from context '{}'!", name, _info.name),
           "No EntityIndex with this name has been added.");
}

bool Context::HasEntityIndex(std::string_view name) const {
    return std::any_of(_entityIndices.begin(), _entityIndices.end(),
                       [name](const auto& index) { return index->Name() == name; });
}

// Accepts any index, so that error texts can use it: one outside the name table comes back as its
// number.
std::string Context::ComponentName(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < _info.componentNames.size())
        return std::string(_info.componentNames[static_cast<std::size_t>(index)]);
    return fmt::format("{}", index);
}

void Context::OnComponentAddedOrRemoved(Entity* entity, int index, IComponent* component) {
    const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)];
    const std::size_t count = groups.size();
    if (count == 0) return;
    // Every group's membership first, then the observers, so that they see a consistent context. The
    // changes of the usual few groups stay on the stack (a nested change gets its own frame).
    constexpr std::size_t OnStack = 16;
    if (count <= OnStack) {
        // Left unset here; TellGroups writes each entry before it reads it.
        Group::Change changes[OnStack];
        TellGroups(groups, changes, entity, index, component);
        return;
    }
    std::vector<Group::Change>& changes = AcquireChangeBuffer();
    // Gives the buffer back on every way out, also when an observer throws.
    struct DepthGuard {
        std::size_t& depth;
        ~DepthGuard() { --depth; }
    } guard{_changeDepth};
    changes.resize(count);
    TellGroups(groups, changes.data(), entity, index, component);
}

// Two passes. If a change takes the entity from group A into group B, the first pass notes Removed
// and Added, and A's observers already find it in B. The second pass reports what was noted, even
// if an observer has changed the entity again since.
void Context::TellGroups(const std::vector<Group*>& groups, Group::Change* changes, Entity* entity, int index,
                         IComponent* component) {
    // The groups as they are now: a group an observer makes below has taken the entity in already.
    const std::size_t count = groups.size();
    bool changed = false;
    for (std::size_t i = 0; i < count; ++i) {
        changes[i] = groups[i]->HandleEntity(entity);
        changed |= changes[i] != Group::Change::None;
    }
    if (!changed) return;
    // By position: an observer may make a new group on this index.
    for (std::size_t i = 0; i < count; ++i)
        if (changes[i] != Group::Change::None) groups[i]->Notify(changes[i], entity, index, component);
}

void Context::OnEntityDestroyed(Entity* entity) {
    _entities.Remove(entity);
    // Counted before the release below, which drops the context's hold. With a link as second
    // owner the count is 2: the entity is marked and stays out of the pool until the link releases
    // it. With the context alone it is pooled at once.
    if (entity->RetainCount() > 1) {
        entity->_heldAfterDestroy = true;
        ++_retainedEntitiesCount;
    }
    entity->Release(this);
}

// Runs when the last owner has let go. A live entity is refused, since it would be offered for
// reuse while still in `_entities`.
void Context::OnEntityReleased(Entity* entity) {
    if (entity->IsEnabled())
        Misuse(fmt::format("Cannot release {}!", entity->ToString()),
               "The last owner of a live entity was released; the entity must be destroyed first.");
    if (entity->_heldAfterDestroy) {
        entity->_heldAfterDestroy = false;
        --_retainedEntitiesCount;
    }
    _reusableEntities.push_back(entity);
}

// A change nested in an observer takes the next buffer. Each vector is allocated on its own, so a
// growing list does not move the entries an outer change is still reading.
std::vector<Group::Change>& Context::AcquireChangeBuffer() {
    if (_changeDepth == _changeBuffers.size()) _changeBuffers.push_back(std::make_unique<std::vector<Group::Change>>());
    std::vector<Group::Change>& buffer = *_changeBuffers[_changeDepth++];
    buffer.clear();
    return buffer;
}

} // namespace ecs
