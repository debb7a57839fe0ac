/*
 * Feeds the simulation state, field by field, into one running 64-bit hash. For each context,
 * HashContext sorts the entities and lets the generated visitor hand their components to a
 * FieldHasher, which picks an overload by type and turns the value into integers or text for the
 * shared Hasher. The order of feeding is part of the result, so moving a context, a field or a
 * draw changes every hash, and only values from the same order can be compared.
 */
#include "game/automation/StateHash.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "ecsgen/ComponentVisitor.h"
#include "ecsgen/Contexts.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/AsyncOperation.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/flow/levels/ZoneConfig.h"
#include "game/meta/skins/Skin.h"
#include "game/ui/signals/Signal.h"

namespace Velmora {
namespace {

// FNV-1a over values fed as little-endian integers, so the value does not depend on struct layout.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // Xor comes before the multiplication, so each byte affects all later steps and the
            // same bytes in another order give another value.
            _value ^= p[i];
            _value *= 0x100000001b3ull;
        }
    }
    // Low byte first on every machine: 258 goes in as 2, 1 and six zeros.
    void U64(std::uint64_t v) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(v >> (8 * i));
        Bytes(bytes, sizeof bytes);
    }
    void I64(std::int64_t v) { U64(static_cast<std::uint64_t>(v)); }
    void Text(std::string_view text) {
        // The length goes first to keep neighbouring texts apart: "ab", "c" and "a", "bc" would
        // otherwise feed the same bytes.
        U64(text.size());
        Bytes(text.data(), text.size());
    }
    // Quantised to 1/1024: the last bits of a float say nothing a replay needs to agree on.
    void Float(float v) {
        // NaN and the infinities have no integer to round to, so they get fixed markers before
        // llround; every NaN hashes alike, whatever its bits.
        if (std::isnan(v)) return U64(0x7ff8000000000001ull);
        if (std::isinf(v)) return U64(v > 0 ? 0x7ff0000000000000ull : 0xfff0000000000000ull);
        // 0.5 becomes 512, while 0.0004 becomes 0.41 and rounds to 0, the same as zero or minus
        // zero.
        I64(std::llround(static_cast<double>(v) * 1024.0));
    }
    void Vector(const engine::Vector3& v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    std::uint64_t Value() const { return _value; }

private:
    // Not zero: from zero, leading zero bytes would leave the value unchanged.
    std::uint64_t _value = 0xcbf29ce484222325ull;
};

// Takes every component field the generated visitor hands over.
class FieldHasher {
public:
    explicit FieldHasher(Hasher& h) : _h(h) {}

    // Marks where a component starts, so one without fields still counts and equal fields under
    // different components differ.
    void Component(int index, std::string_view) { _h.I64(1000 + index); }

    void Field(std::string_view, bool v) { _h.U64(v ? 1 : 0); }
    void Field(std::string_view, std::int32_t v) { _h.I64(v); }
    void Field(std::string_view, float v) { _h.Float(v); }
    template <typename E>
        requires std::is_enum_v<E>
    void Field(std::string_view, E v) {
        _h.I64(static_cast<std::int64_t>(v));
    }
    void Field(std::string_view, const engine::Vector2& v) {
        _h.Float(v.x);
        _h.Float(v.y);
    }
    void Field(std::string_view, const engine::Vector3& v) { _h.Vector(v); }
    void Field(std::string_view, const engine::Quaternion& q) {
        _h.Float(q.x);
        _h.Float(q.y);
        _h.Float(q.z);
        _h.Float(q.w);
    }
    void Field(std::string_view, const engine::Color& c) {
        _h.Float(c.r);
        _h.Float(c.g);
        _h.Float(c.b);
        _h.Float(c.a);
    }
    void Field(std::string_view, const std::string& text) { _h.Text(text); }
    // A callable has no comparable content, so only whether one is set counts.
    void Field(std::string_view, const std::function<void()>& f) { _h.U64(f ? 1 : 0); }
    void Field(std::string_view, const engine::AsyncOperation& op) { _h.U64(op.IsDone() ? 1 : 0); }
    void Field(std::string_view, const Resource& r) {
        _h.I64(static_cast<std::int64_t>(r.resourceType));
        _h.I64(r.amount);
    }
    // A map iterates in key order, so insertion order has no effect. The size keeps a container's
    // end apart from the field that follows.
    template <typename K, typename V> void Field(std::string_view name, const std::map<K, V>& values) {
        _h.U64(values.size());
        for (const auto& [key, value] : values) {
            Field(name, key);
            Field(name, value);
        }
    }
    template <typename T> void Field(std::string_view name, const std::vector<T>& values) {
        _h.U64(values.size());
        for (const auto& value : values) Field(name, value);
    }
    // Takes the target's index and does not descend into it, so entities that refer to each other
    // cannot cause endless recursion. An empty reference gives -1.
    template <typename E> void Field(std::string_view, const ecs::EntityRef<E>& ref) {
        const E* e = ref.Get();
        _h.I64(e ? e->CreationIndex() : -1);
    }

    // What the engine objects hold of the simulation: where they are and how they move.
    void Field(std::string_view, const engine::Transform* t) {
        if (!Present(t)) return;
        _h.Vector(t->Position());
        const engine::Quaternion q = t->Rotation();
        Field("", q);
    }
    void Field(std::string_view, const engine::SceneObject* o) {
        if (!Present(o)) return;
        _h.Text(o->Name());
        _h.U64(o->ActiveSelf() ? 1 : 0);
    }
    void Field(std::string_view, const engine::Rigidbody* b) {
        if (!Present(b)) return;
        _h.U64(b->IsKinematic() ? 1 : 0);
        _h.Vector(b->Position());
        _h.Vector(b->Velocity());
        _h.Vector(b->AngularVelocity());
    }
    void Field(std::string_view, const engine::Collider* c) {
        if (!Present(c)) return;
        _h.U64(c->Enabled() ? 1 : 0);
    }
    // Without this overload the pointer template below would take a SphereCollider and hash only
    // its presence, losing the radius.
    void Field(std::string_view, const engine::SphereCollider* c) {
        if (!Present(c)) return;
        _h.U64(c->Enabled() ? 1 : 0);
        _h.Float(c->Radius());
    }
    void Field(std::string_view, const engine::CharacterController* c) {
        if (!Present(c)) return;
        _h.U64(c->Enabled() ? 1 : 0);
        _h.Vector(c->GetTransform().Position());
        _h.Vector(c->Velocity());
    }
    void Field(std::string_view, const engine::NavMeshAgent* a) {
        if (!Present(a)) return;
        _h.U64(a->Enabled() ? 1 : 0);
        _h.U64(a->IsStopped() ? 1 : 0);
        _h.Vector(a->Destination());
        _h.Vector(a->Velocity());
    }
    // Playback is left out: two runs that differ only in animation progress hash alike.
    void Field(std::string_view, const engine::Animator* a) {
        if (!Present(a)) return;
        _h.U64(a->Enabled() ? 1 : 0);
    }
    // Identified by scene name, because the config's address may change from run to run.
    void Field(std::string_view, const LevelConfig* c) {
        if (Present(c)) _h.Text(c->sceneName);
    }
    void Field(std::string_view, const Skin* s) {
        if (Present(s)) _h.Text(s->Name());
    }
    void Field(std::string_view, const Signal* s) {
        if (Present(s)) _h.Text(s->AssetName());
    }
    // Views and behaviours the components point at: only whether there is one.
    template <typename T> void Field(std::string_view, const T* p) { Present(p); }

private:
    // Feeds the presence flag itself, so callers must call it once and before any member; null
    // then leaves a 0 instead of nothing.
    template <typename T> bool Present(const T* p) {
        _h.U64(p ? 1 : 0);
        return p != nullptr;
    }
    Hasher& _h;
};

template <typename TEntity, typename TContext, typename Visit>
void HashContext(Hasher& h, const TContext& context, Visit visit) {
    std::vector<TEntity*> entities;
    context.GetEntities(entities);
    // The group's own order is not relied on. std::sort leaves equal keys in no fixed order, so
    // this needs distinct creation indexes within a context.
    std::sort(entities.begin(), entities.end(),
              [](const TEntity* a, const TEntity* b) { return a->CreationIndex() < b->CreationIndex(); });
    h.U64(entities.size());
    FieldHasher fields(h);
    for (const TEntity* e : entities) {
        // The index counts too: survivors 1 and 2 hash differently from 1 and 3, even with equal
        // components.
        h.I64(e->CreationIndex());
        visit(*e, fields);
    }
}

} // namespace

std::uint64_t StateHash::Of(engine::Engine& engine, Contexts& contexts) {
    Hasher h;
    HashContext<GameEntity>(h, contexts.game, [](const GameEntity& e, FieldHasher& f) { VisitGameComponents(e, f); });
    HashContext<InputEntity>(h, contexts.input, [](const InputEntity& e, FieldHasher& f) { VisitInputComponents(e, f); });
    HashContext<MetaEntity>(h, contexts.meta, [](const MetaEntity& e, FieldHasher& f) { VisitMetaComponents(e, f); });
    // The generator's next numbers, which the standard fixes, not its printed state, whose text differs
    // between standard libraries (the browser build's libc++ and libstdc++).
    std::mt19937 random = engine.GetRandom().Generator();
    // Draws from a local copy, so hashing does not advance the game's generator.
    for (int i = 0; i < 4; ++i) h.U64(random());
    return h.Value();
}

// Padded with leading zeros: 31 becomes 000000000000001f.
std::string StateHash::Hex(std::uint64_t value) { return fmt::format("{:016x}", value); }

} // namespace Velmora
