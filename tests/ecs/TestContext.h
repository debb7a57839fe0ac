#pragma once
// A small context for the framework tests: four components, accessors in the shape the generated
// layer uses (take from the pool, assign, add or replace).

#include <array>
#include <span>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ecs/Context.h"
#include "ecs/Entity.h"
#include "ecs/IComponent.h"
#include "ecs/Matcher.h"
#include "ecs/TypedContext.h"

namespace ecstest {

struct PositionComponent final : ecs::IComponent {
    float x = 0;
};
struct VelocityComponent final : ecs::IComponent {
    float value = 0;
};
struct HealthComponent final : ecs::IComponent {
    int value = 0;
};
struct TagComponent final : ecs::IComponent {};

namespace Index {
inline constexpr int Position = 0;
inline constexpr int Velocity = 1;
inline constexpr int Health = 2;
inline constexpr int Tag = 3;
inline constexpr int Total = 4;
} // namespace Index

inline constexpr std::array<std::string_view, Index::Total> ComponentNames{"Position", "Velocity", "Health", "Tag"};

class TestEntity : public ecs::Entity {
public:
    PositionComponent* position() const { return static_cast<PositionComponent*>(GetComponent(Index::Position)); }
    void AddPosition(float x) { AddComponent(Index::Position, Make<PositionComponent>(Index::Position, x)); }
    void ReplacePosition(float x) { ReplaceComponent(Index::Position, Make<PositionComponent>(Index::Position, x)); }
    void AddVelocity(float v) { AddComponent(Index::Velocity, Make<VelocityComponent>(Index::Velocity, v)); }
    void ReplaceVelocity(float v) { ReplaceComponent(Index::Velocity, Make<VelocityComponent>(Index::Velocity, v)); }
    void AddHealth(int h) { AddComponent(Index::Health, Make<HealthComponent>(Index::Health, h)); }
    void SetTag(bool on) {
        if (on == HasComponent(Index::Tag)) return;
        if (on)
            AddComponent(Index::Tag, CreateComponent<TagComponent>(Index::Tag));
        else
            RemoveComponent(Index::Tag);
    }

private:
    template <typename T, typename V> T* Make(int index, V value) {
        T* component = CreateComponent<T>(index);
        if constexpr (requires { component->x; })
            component->x = value;
        else
            component->value = value;
        return component;
    }
};

class TestContext : public ecs::TypedContext<TestEntity> {
public:
    explicit TestContext(int startCreationIndex = 0)
        : ecs::TypedContext<TestEntity>(Index::Total, startCreationIndex, {"Test", ComponentNames, {}}) {}
};

// 19 different matchers that all watch Position: all-of Position with every none-of set of the others,
// any-of Position and each non-empty set of the others, all-of Position and Velocity with every none-of
// set of Health and Tag. More groups on one index than a change keeps track of on the stack.
inline std::vector<ecs::Matcher> ManyMatchersOnPosition() {
    auto chosen = [](int bits, std::vector<int> from) {
        std::vector<int> indices;
        for (std::size_t i = 0; i < from.size(); ++i)
            if (bits >> i & 1) indices.push_back(from[i]);
        return indices;
    };
    auto noneOf = [](ecs::Matcher matcher, const std::vector<int>& indices) {
        for (int index : indices) matcher = matcher.NoneOf({index});
        return matcher;
    };
    std::vector<ecs::Matcher> matchers;
    for (int bits = 0; bits < 8; ++bits) {
        const std::vector<int> others = chosen(bits, {Index::Velocity, Index::Health, Index::Tag});
        matchers.push_back(noneOf(ecs::Matcher::AllOf({Index::Position}), others));
        if (bits == 0) continue;
        std::vector<int> any{Index::Position};
        any.insert(any.end(), others.begin(), others.end());
        matchers.push_back(ecs::Matcher::AnyOf(std::span<const int>(any)));
    }
    for (int bits = 0; bits < 4; ++bits)
        matchers.push_back(noneOf(ecs::Matcher::AllOf({Index::Position, Index::Velocity}),
                                  chosen(bits, {Index::Health, Index::Tag})));
    return matchers;
}

} // namespace ecstest
