#pragma once
// Which entities a group holds: all of some component indices, any of others, none of a third set.
// Matchers are values compared and hashed by their index sets, so equal matchers share one group per
// context. The optional component-name table is used only to print the matcher.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/GroupEvent.h"

namespace ecs {

class Entity;
struct TriggerOnEvent;

class Matcher {
public:
    Matcher() = default;

    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(std::span<const int> indices);
    // Merges the indices of every matcher (all three sets each) into one all-of set.
    static Matcher AllOf(std::initializer_list<Matcher> matchers);
    static Matcher AnyOf(std::initializer_list<int> indices);
    static Matcher AnyOf(std::span<const int> indices);
    static Matcher AnyOf(std::initializer_list<Matcher> matchers);

    // Adds to the sets of this matcher; returns the result as a new matcher.
    Matcher AndAnyOf(std::initializer_list<int> indices) const;
    Matcher AndAnyOf(std::initializer_list<Matcher> matchers) const;
    Matcher NoneOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(std::initializer_list<Matcher> matchers) const;

    // Sorted, without duplicates.
    std::span<const int> AllOfIndices() const { return _allOf; }
    std::span<const int> AnyOfIndices() const { return _anyOf; }
    std::span<const int> NoneOfIndices() const { return _noneOf; }
    // Union of the three sets, sorted.
    std::span<const int> Indices() const { return _indices; }

    bool Matches(const Entity& entity) const;

    void SetComponentNames(std::span<const std::string_view> names) { _componentNames = names; }
    std::span<const std::string_view> ComponentNames() const { return _componentNames; }
    // For example "AllOf(Position, Velocity).NoneOf(Falling)"; indices print as numbers without names.
    std::string ToString() const;

    std::size_t Hash() const { return _hash; }
    bool operator==(const Matcher& other) const {
        return _hash == other._hash && _allOf == other._allOf && _anyOf == other._anyOf &&
               _noneOf == other._noneOf;
    }

    // Collector triggers over the group of this matcher.
    TriggerOnEvent Added() const;
    TriggerOnEvent Removed() const;
    TriggerOnEvent AddedOrRemoved() const;

private:
    static std::vector<int> Merge(std::initializer_list<Matcher> matchers);
    static std::span<const std::string_view> NamesOf(std::initializer_list<Matcher> matchers);
    void Update();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    std::size_t _hash = 0;
    std::span<const std::string_view> _componentNames;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

} // namespace ecs

#include "ecs/TriggerOnEvent.h"
