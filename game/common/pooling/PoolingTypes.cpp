/*
 * Registers the pooling types that data can author, tying each field name to the member it fills.
 * The strings are the names data uses, so a C++ member can be renamed freely, while changing a
 * string breaks data written with it.
 */
#include "game/common/pooling/PoolingTypes.h"

#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/DespawnAfter.h"
#include "game/common/pooling/EmitParticles.h"
#include "game/common/pooling/FadeParticles.h"
#include "game/common/pooling/ObjectPoolInstaller.h"
#include "game/common/pooling/ParticleSystemPooled.h"
#include "game/common/pooling/Prewarm.h"
#include "game/common/pooling/PrewarmConfig.h"

namespace Velmora {

void RegisterPoolingTypes(engine::TypeRegistry& r) {
    // A record is a plain value: PrewarmConfig holds these directly in its list.
    r.Record<Prewarm>("Prewarm")
        .Field("prefab", &Prewarm::prefab)
        .Field("count", &Prewarm::count)
        .Field("changeParentOnDisable", &Prewarm::changeParentOnDisable);
    r.Asset<PrewarmConfig>("PrewarmConfig").Field("list", &PrewarmConfig::list);
    r.Component<ObjectPoolInstaller>("ObjectPoolInstaller")
        .Field("objectPoolRoot", &ObjectPoolInstaller::objectPoolRoot);
    // Zero is the lowest delay accepted; no other field here declares a bound.
    r.Component<DespawnAfter>("DespawnAfter").Field("delay", &DespawnAfter::delay).Min(0);
    // No authored fields, since the duration arrives as an argument of Play.
    r.Component<ParticleSystemPooled>("ParticleSystemPooled");
    r.Component<FadeParticles>("FadeParticles")
        .Field("fadeTime", &FadeParticles::fadeTime)
        .Field("startDelay", &FadeParticles::startDelay);
    r.Component<EmitParticles>("EmitParticles").Field("particles", &EmitParticles::particles);
}

} // namespace Velmora
