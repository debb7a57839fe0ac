#pragma once
// A small context for the framework tests: four components, accessors in the shape the generated
// layer uses (take from the pool, assign, add or replace).

#include <array>
#include <string_view>
#include <typeindex>

#include "ecs/Context.h"
#include "ecs/Entity.h"
#include "ecs/IComponent.h"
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

} // namespace ecstest
