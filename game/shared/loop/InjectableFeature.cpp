/*
 * Walks a tree of features and hands the objects that take injection to the container.
 * IncjectSelfAndChildren and InjectMember call each other, which carries the walk down into nested
 * features.
 */
#include "game/shared/loop/InjectableFeature.h"

#include "engine/di/Container.h"

namespace Velmora {

void InjectableFeature::IncjectSelfAndChildren(engine::di::Container& container) {
    InjectOrQueue(container, this);
    InjectInChilndren(CleanupSystems(), container);
    InjectInChilndren(ExecuteSystems(), container);
    InjectInChilndren(InitializeSystems(), container);
    InjectInChilndren(TearDownSystems(), container);
}

void InjectableFeature::InjectMember(ecs::ISystem* member, engine::di::Container& container) {
    // Features are tested first, because InjectOrQueue alone would handle the nested feature but
    // not its members.
    if (auto* feature = dynamic_cast<InjectableFeature*>(member)) feature->IncjectSelfAndChildren(container);
    else InjectOrQueue(container, member);
}

void InjectableFeature::InjectOrQueue(engine::di::Container& container, ecs::ISystem* object) {
    if (auto* injectable = dynamic_cast<engine::di::IInjectable*>(object)) container.InjectOrQueue(*injectable);
}

} // namespace Velmora
