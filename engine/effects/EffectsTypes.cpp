/*
 * Describes the effect enums, assets, components and the burst record to the type registry,
 * pairing a data name with each C++ member. One function does it all in a single pass, enums
 * first, and a small helper adds the fields that the renderer components share. Only authored
 * values are listed; running state such as a particle system's playback clock or a material's link
 * to its original stays out.
 */
#include "engine/effects/EffectsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/effects/Light.h"
#include "engine/effects/CameraShake.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/effects/Texture.h"
#include "engine/effects/TrailRenderer.h"

namespace engine {

namespace {

// Adds the shared renderer fields and returns the builder still typed on the concrete renderer R.
// That is what lets the caller go on chaining members that exist only in R, such as mesh or
// positions.
template <typename R> TypeBuilder<R> RendererFields(TypeBuilder<R> b) {
    b.Field("materials", &R::materials).Field("sortingOrder", &R::sortingOrder);
    return b;
}

} // namespace

// The strings are the names data files use, so they are a contract apart from the C++ names. A
// member can be renamed freely if its string stays, while changing a string cuts off the data
// already written with it.
void RegisterEffectsTypes(TypeRegistry& r) {
    // Lets a material's data say "depthTest": "LessEqual". The table is written by hand, so a new
    // enumerator needs its own entry here before data can name it.
    r.Enum<CompareFunction>("CompareFunction", {{"Disabled", CompareFunction::Disabled},
                                                {"Never", CompareFunction::Never},
                                                {"Less", CompareFunction::Less},
                                                {"Equal", CompareFunction::Equal},
                                                {"LessEqual", CompareFunction::LessEqual},
                                                {"Greater", CompareFunction::Greater},
                                                {"NotEqual", CompareFunction::NotEqual},
                                                {"GreaterEqual", CompareFunction::GreaterEqual},
                                                {"Always", CompareFunction::Always}});
    r.Enum<ParticleSimulationSpace>("ParticleSimulationSpace", {{"Local", ParticleSimulationSpace::Local},
                                                                {"World", ParticleSimulationSpace::World}});
    // EmitOne switches on these values, so a new shape needs a case there as well as a name here.
    // A shape without a case would be born at the origin heading forward, just like None.
    r.Enum<ParticleShape>("ParticleShape", {{"None", ParticleShape::None},
                                            {"Sphere", ParticleShape::Sphere},
                                            {"Hemisphere", ParticleShape::Hemisphere},
                                            {"Cone", ParticleShape::Cone},
                                            {"Box", ParticleShape::Box}});

    // A bound applies to the field named just before it, so Above(0) has to stay directly behind
    // width and height when fields are added or reordered.
    r.Asset<Texture>("Texture")
        .Field("file", &Texture::file)
        .Field("width", &Texture::width)
        .Above(0)
        .Field("height", &Texture::height)
        .Above(0);
    // The maps are registered whole, so a new shader property needs no change here: data simply
    // adds a key under floats, colors or textures. The private _original is left out because only
    // copies made at run time have one.
    r.Asset<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("textures", &Material::textures)
        .Field("textureOffsets", &Material::textureOffsets)
        .Field("textureScales", &Material::textureScales)
        .Field("depthTest", &Material::depthTest)
        .Field("renderQueue", &Material::renderQueue);

    r.Component<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("skyAmbient", &Light::skyAmbient)
        .Field("groundAmbient", &Light::groundAmbient);
    RendererFields(r.Component<MeshRenderer>("MeshRenderer")).Field("mesh", &MeshRenderer::mesh);
    RendererFields(r.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer"))
        .Field("mesh", &SkinnedMeshRenderer::mesh)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("blendShapes", &SkinnedMeshRenderer::blendShapes)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
    RendererFields(r.Component<LineRenderer>("LineRenderer"))
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
    RendererFields(r.Component<TrailRenderer>("TrailRenderer"))
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("emitting", &TrailRenderer::emitting);

    // The time is measured within a cycle, not from the start of play. With a duration of 5, a
    // burst at 0 fires as each cycle starts, one at 5 as it ends, and one at 6 does not fire.
    r.Record<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
    // Zero is a usable value for both numbers. A maxStrength of 0 caps every shake to nothing, and
    // a frequency of 0 freezes the sines, leaving a fixed vertical offset of about 0.67 times the
    // strength that only fades. A negative maxStrength would turn the strength itself negative.
    r.Component<CameraShake>("CameraShake")
        .Field("maxStrength", &CameraShake::maxStrength)
        .Min(0)
        .Field("frequency", &CameraShake::frequency)
        .Min(0)
        .Field("shakeEnabled", &CameraShake::shakeEnabled);
    // Several fields carry no bound because the simulation copes with odd values itself:
    // shapeAngle is clamped to 0..89 at birth, a maxParticles of 0 or less means no births, and a
    // simulationSpeed of 0 or less freezes the system.
    r.Component<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Min(0)
        .Field("looping", &ParticleSystem::looping)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Min(0)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart)
        .Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
}

} // namespace engine
