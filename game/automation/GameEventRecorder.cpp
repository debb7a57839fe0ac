/*
 * Turns changes of the unique Meta components, store flushes and SDK reports into lines of the
 * event log. The constructor joins one group per index in Recorded and adds two listeners, and the
 * destructor detaches from all of them. An addition is written under the component's name with the
 * fields FieldsOf picks, while a removal gives a line only for LevelLoading and Paused. Nothing is
 * buffered here: each callback hands its line to the log before it returns. The engine, the log
 * and the groups are not owned and must outlive the recorder.
 */
#include "game/automation/GameEventRecorder.h"

#include <typeindex>

#include "ecsgen/Components.h"
#include "ecsgen/ComponentsLookup.h"
#include "ecsgen/Matchers.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/PublisherSdk.h"
#include "game/flow/levels/LevelConfig.h"
#include "game/shared/GameState.h"
#include "game/meta/skins/Skin.h"
#include "game/shared/storage/PreferencesFile.h"

namespace Velmora {
namespace {

using nlohmann::json;

// An enumeration by member name when its names are registered, else by number.
template <typename E> json EnumJson(E value) {
    // Both lookups can miss: the enumeration may be unregistered, or this value may have no name.
    // The number is written then, so a reader of the file has to accept a string or an integer in
    // the same field.
    if (const auto* info = engine::TypeRegistry::Global().FindEnum(typeid(E)))
        if (const std::string* name = info->NameOf(static_cast<int>(value))) return *name;
    return static_cast<int>(value);
}

json ResourcesJson(const std::map<ResourceType, std::int32_t>& values) {
    json out = json::object();
    for (const auto& [type, amount] : values) {
        // JSON object keys must be text, so a type that comes back as a number is turned into its
        // digits: an unnamed type 3 with amount 20 becomes "3": 20.
        json key = EnumJson(type);
        out[key.is_string() ? key.get<std::string>() : std::to_string(key.get<int>())] = amount;
    }
    return out;
}

// The unique Meta components recorded, with their fields.
json FieldsOf(int index, ecs::IComponent* c) {
    using L = MetaComponentsLookup;
    // The index alone decides the static_cast and nothing checks it at run time, so each branch
    // must cast to the component type of the very index it tests.
    if (index == L::GameState) {
        auto* s = static_cast<GameStateComponent*>(c);
        return {{"current", GameStateName(s->current)}, {"previous", GameStateName(s->previous)}};
    }
    if (index == L::GameResult) return {{"value", GameResultName(static_cast<GameResultComponent*>(c)->value)}};
    if (index == L::CurrentLevel) {
        auto* l = static_cast<CurrentLevelComponent*>(c);
        // A level without a config gets an empty scene name, so the field is present either way.
        return {{"number", l->number}, {"scene", l->levelConfig ? l->levelConfig->sceneName : ""}};
    }
    if (index == L::CurrentZone) return {{"number", static_cast<CurrentZoneComponent*>(c)->number}};
    if (index == L::PlayerScore) {
        auto* s = static_cast<PlayerScoreComponent*>(c);
        return {{"value", s->value}, {"lastBonus", s->lastBonus}};
    }
    if (index == L::EnemyScore) {
        auto* s = static_cast<EnemyScoreComponent*>(c);
        return {{"value", s->value}, {"lastBonus", s->lastBonus}};
    }
    if (index == L::StoredResources) return {{"values", ResourcesJson(static_cast<StoredResourcesComponent*>(c)->values)}};
    if (index == L::RoundResources) return {{"values", ResourcesJson(static_cast<RoundResourcesComponent*>(c)->values)}};
    if (index == L::Offer) {
        auto* o = static_cast<OfferComponent*>(c);
        return {{"value", EnumJson(o->value)}, {"queueIdx", o->queueIdx}};
    }
    if (index == L::CurrentSkin) {
        const Skin* skin = static_cast<CurrentSkinComponent*>(c)->value;
        // Having no skin is written as null. Both arms are wrapped in json because the conditional
        // needs one common type.
        return {{"value", skin ? json(skin->Name()) : json(nullptr)}};
    }
    if (index == L::TutorialStep) return {{"value", EnumJson(static_cast<TutorialStepComponent*>(c)->value)}};
    if (index == L::LevelProgress) return {{"value", static_cast<LevelProgressComponent*>(c)->value}};
    return json::object();
}

// The indices the constructor subscribes to. One added here also needs a branch in FieldsOf, or
// its additions are logged with an empty object; LevelLoading and Paused have no branch because
// OnEntityAdded writes them itself.
constexpr int Recorded[] = {
    MetaComponentsLookup::GameState,     MetaComponentsLookup::GameResult,      MetaComponentsLookup::CurrentLevel,
    MetaComponentsLookup::CurrentZone,   MetaComponentsLookup::LevelLoading,    MetaComponentsLookup::PlayerScore,
    MetaComponentsLookup::EnemyScore,    MetaComponentsLookup::StoredResources, MetaComponentsLookup::RoundResources,
    MetaComponentsLookup::CurrentSkin,   MetaComponentsLookup::Offer,           MetaComponentsLookup::TutorialStep,
    MetaComponentsLookup::Paused,
};

} // namespace

GameEventRecorder::GameEventRecorder(engine::Engine& engine, Contexts& contexts, engine::EventLog& log)
    : _engine(engine), _log(log) {
    for (int index : Recorded) {
        // A matcher with a single index makes the group follow that component alone; one AllOf
        // over the whole list would match only an entity holding all of them at once.
        ecs::Group& group = contexts.meta.GetGroup(ecs::Matcher::AllOf({index}));
        group.AddObserver(this);
        _groups.push_back(&group);
    }
    // The lambda captures this, so the returned id is kept for the destructor, which must take the
    // listener off before the recorder is gone.
    _sdkListener = engine.GetModule<engine::PublisherSdk>().AddReportListener(
        [this](std::string_view report, int level) { _log.Write("Sdk", {{"report", report}, {"level", level}}); });
    PreferencesFile::Of(engine).Flushed().Add({this, &GameEventRecorder::OnFlushed});
    _flushSubscribed = true;
}

GameEventRecorder::~GameEventRecorder() {
    for (ecs::Group* group : _groups) group->RemoveObserver(this);
    if (auto* sdk = _engine.FindModule<engine::PublisherSdk>()) sdk->RemoveReportListener(_sdkListener);
    if (_flushSubscribed)
        if (auto* file = _engine.FindModule<PreferencesFile>()) file->Flushed().Remove({this, &GameEventRecorder::OnFlushed});
}

void GameEventRecorder::OnFlushed(bool durable) { _log.Write("Save", {{"durable", durable}}); }

void GameEventRecorder::OnEntityAdded(ecs::Group&, ecs::Entity*, int index, ecs::IComponent* component) {
    const std::string name(MetaComponentsLookup::componentNames[static_cast<std::size_t>(index)]);
    if (index == MetaComponentsLookup::LevelLoading) {
        _log.Write(name, {{"phase", "started"}});
        return;
    }
    if (index == MetaComponentsLookup::Paused) {
        _log.Write(name, {{"paused", true}});
        return;
    }
    _log.Write(name, FieldsOf(index, component));
}

void GameEventRecorder::OnEntityRemoved(ecs::Group&, ecs::Entity* entity, int index, ecs::IComponent* component) {
    // A replacement is reported as a removal and an addition; only a real removal leaves the slot empty.
    if (entity->HasComponent(index)) return;
    const std::string name(MetaComponentsLookup::componentNames[static_cast<std::size_t>(index)]);
    if (index == MetaComponentsLookup::LevelLoading) {
        auto* loading = static_cast<LevelLoadingComponent*>(component);
        if (loading->task.Failed()) {
            std::string error = "unknown error";
            try {
                // The failure is held as an exception pointer, and rethrowing it is how its text
                // is reached. The text is copied into error while the exception is still alive;
                // anything not derived from std::exception leaves "unknown error" in place.
                std::rethrow_exception(loading->task.Error());
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
            }
            _log.Write(name, {{"phase", "failed"}, {"error", error}});
        } else {
            _log.Write(name, {{"phase", "finished"}});
        }
        return;
    }
    // Other components leave no line when they are removed.
    if (index == MetaComponentsLookup::Paused) _log.Write(name, {{"paused", false}});
}

} // namespace Velmora
