/*
 * Builds matchers out of three index sets and tests entities against them. Every factory and
 * combining method fills the raw sets first and then calls Update, which sorts them, removes
 * duplicates and derives the union and the hash. Equality and hashing rely on that step, so no set
 * may change without it. Combining methods work on a copy and leave the matcher they are called on
 * as it was.
 */
#include "ecs/Matcher.h"

#include <algorithm>

#include <fmt/format.h>

#include "ecs/Entity.h"

namespace ecs {

namespace {

std::vector<int> Normalised(std::vector<int> indices) {
    // Sorting has to come first, because unique drops only neighbouring duplicates: 5, 2, 5
    // becomes 2, 5, 5 and then 2, 5.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// Depends on order, so it needs sorted input to give equal sets equal hashes. Seed 17 with indices
// 1 and 3 gives 17 * 31 + 2 = 529, then 529 * 31 + 4 = 16403. Overflow wraps harmlessly, the type
// being unsigned.
std::size_t HashOf(const std::vector<int>& indices, std::size_t seed) {
    for (int index : indices) seed = seed * 31 + static_cast<std::size_t>(index) + 1;
    return seed;
}

} // namespace

Matcher Matcher::AllOf(std::initializer_list<int> indices) {
    return AllOf(std::span<const int>(indices.begin(), indices.size()));
}

Matcher Matcher::AllOf(std::span<const int> indices) {
    Matcher matcher;
    matcher._allOf.assign(indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::AllOf(std::initializer_list<Matcher> matchers) {
    Matcher matcher;
    matcher._allOf = Merge(matchers);
    matcher._componentNames = NamesOf(matchers);
    matcher.Update();
    return matcher;
}

Matcher Matcher::AnyOf(std::span<const int> indices) {
    Matcher matcher;
    matcher._anyOf.assign(indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) {
    return AnyOf(std::span<const int>(indices.begin(), indices.size()));
}

Matcher Matcher::AnyOf(std::initializer_list<Matcher> matchers) {
    Matcher matcher;
    matcher._anyOf = Merge(matchers);
    matcher._componentNames = NamesOf(matchers);
    matcher.Update();
    return matcher;
}

Matcher Matcher::AndAnyOf(std::initializer_list<int> indices) const {
    Matcher matcher = *this;
    matcher._anyOf.insert(matcher._anyOf.end(), indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::AndAnyOf(std::initializer_list<Matcher> matchers) const {
    Matcher matcher = *this;
    auto merged = Merge(matchers);
    matcher._anyOf.insert(matcher._anyOf.end(), merged.begin(), merged.end());
    // The matcher's own name table wins; one is borrowed from the arguments only when it has none.
    if (matcher._componentNames.empty()) matcher._componentNames = NamesOf(matchers);
    matcher.Update();
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const {
    Matcher matcher = *this;
    matcher._noneOf.insert(matcher._noneOf.end(), indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<Matcher> matchers) const {
    Matcher matcher = *this;
    auto merged = Merge(matchers);
    matcher._noneOf.insert(matcher._noneOf.end(), merged.begin(), merged.end());
    if (matcher._componentNames.empty()) matcher._componentNames = NamesOf(matchers);
    matcher.Update();
    return matcher;
}

// An empty set sets no condition, so a matcher with three empty sets accepts every entity. With
// all-of 1, 2 and none-of 5, an entity holding 1, 2 and 5 passes the first test and fails the
// last.
bool Matcher::Matches(const Entity& entity) const {
    for (int index : _allOf)
        if (!entity.HasComponent(index)) return false;
    if (!_anyOf.empty() && !entity.HasAnyComponent(_anyOf)) return false;
    return _noneOf.empty() || !entity.HasAnyComponent(_noneOf);
}

std::string Matcher::ToString() const {
    auto part = [this](const char* label, const std::vector<int>& indices) {
        std::string text = label;
        text += '(';
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i > 0) text += ", ";
            int index = indices[i];
            // An index outside the table prints as a number, so a short or absent table is no
            // error.
            if (index >= 0 && static_cast<std::size_t>(index) < _componentNames.size())
                text += _componentNames[static_cast<std::size_t>(index)];
            else
                text += fmt::format("{}", index);
        }
        return text + ')';
    };
    std::string text;
    if (!_allOf.empty()) text += part("AllOf", _allOf);
    if (!_anyOf.empty()) text += (text.empty() ? "" : ".") + part("AnyOf", _anyOf);
    if (!_noneOf.empty()) text += (text.empty() ? "" : ".") + part("NoneOf", _noneOf);
    return text;
}

TriggerOnEvent Matcher::Added() const { return {*this, GroupEvent::Added}; }
TriggerOnEvent Matcher::Removed() const { return {*this, GroupEvent::Removed}; }
TriggerOnEvent Matcher::AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }

// Takes each matcher's union, so the role an index had is lost: merging all-of 1 with none-of 5
// into an all-of set requires both 1 and 5.
std::vector<int> Matcher::Merge(std::initializer_list<Matcher> matchers) {
    std::vector<int> merged;
    for (const Matcher& matcher : matchers) merged.insert(merged.end(), matcher._indices.begin(), matcher._indices.end());
    return merged;
}

// The first table found serves for the whole result. The span does not own the names, so the table
// must outlive the matchers that print with it.
std::span<const std::string_view> Matcher::NamesOf(std::initializer_list<Matcher> matchers) {
    for (const Matcher& matcher : matchers)
        if (!matcher._componentNames.empty()) return matcher._componentNames;
    return {};
}

void Matcher::Update() {
    _allOf = Normalised(std::move(_allOf));
    _anyOf = Normalised(std::move(_anyOf));
    _noneOf = Normalised(std::move(_noneOf));
    // The union must hold an index once even if two sets share it, since Group raises and lowers a
    // counter for each entry. All-of 1, 3 with none-of 3, 7 gives 1, 3, 7.
    std::vector<int> all = _allOf;
    all.insert(all.end(), _anyOf.begin(), _anyOf.end());
    all.insert(all.end(), _noneOf.begin(), _noneOf.end());
    _indices = Normalised(std::move(all));
    // Each set's hash seeds the next and is multiplied in between, so the same index in another
    // set normally gives another hash.
    _hash = HashOf(_noneOf, HashOf(_anyOf, HashOf(_allOf, 17) * 7919) * 104729);
}

} // namespace ecs
