#pragma once
// A feature whose members receive dependency injection. The injection walk visits the feature
// itself, then its four member lists in the order cleanup, execute, initialise, tear-down; nested
// injectable features are walked recursively, every other member is injected as one object. Members
// that implement several phases are visited several times: injection is harmless when repeated.

#include <string>
#include <vector>

#include "ecs/Feature.h"

namespace engine::di {
class Container;
}

namespace Velmora {

class InjectableFeature : public ecs::Feature {
public:
    InjectableFeature() = default;
    explicit InjectableFeature(std::string name) : ecs::Feature(std::move(name)) {}

    void IncjectSelfAndChildren(engine::di::Container& container);
    template <typename TSystem> void InjectInChilndren(const std::vector<TSystem*>& collection,
                                                       engine::di::Container& container) {
        for (TSystem* member : collection) InjectMember(member, container);
    }
    // Queues the object while the container installs, injects it at once otherwise. Objects that take
    // no injection are left alone.
    static void InjectOrQueue(engine::di::Container& container, ecs::ISystem* object);

private:
    void InjectMember(ecs::ISystem* member, engine::di::Container& container);
};

} // namespace Velmora
