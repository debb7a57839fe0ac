#pragma once
// A building block for saving one component of a context under one storage key. Trigger: the
// component added to or removed from any entity of the context; every collected entity passes. The
// first collected entity that has the component is stored with SetObject(saveKey, <a copy of the
// component>); when none has it the key is forgotten (DeleteKey). Then a SaveRequest is raised.
//
// A subclass names the component: its type (TComponent, copied because components go back to their
// pool) and its index (GetComponentIDX(), passed to this constructor because a base constructor
// cannot ask a subclass). The game defines no subclass yet.

#include <string>
#include <utility>
#include <vector>

#include "ecs/Context.h"
#include "ecs/Matcher.h"
#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"
#include "engine/di/Container.h"
#include "game/shared/storage/IStorageService.h"

namespace Velmora {

template <typename TEntity, typename TComponent>
class SaveComponentSystem : public ecs::ReactiveSystem<TEntity>,
                            public engine::di::Injectable<SaveComponentSystem<TEntity, TComponent>> {
public:
    void Init(IStorageService& storageService) { _storageService = &storageService; }

    int GetComponentIDX() const { return _componentIndex; }
    const std::string& SaveKey() const { return _saveKey; }

protected:
    SaveComponentSystem(Contexts& contexts, ecs::Context& context, std::string saveKey, int componentIndex)
        : ecs::ReactiveSystem<TEntity>(context, ecs::Matcher::AllOf({componentIndex}).AddedOrRemoved()),
          _contexts(contexts), _saveKey(std::move(saveKey)), _componentIndex(componentIndex) {}

    bool Filter(TEntity*) override { return true; }

    void Execute(std::vector<TEntity*>& entities) override {
        bool stored = false;
        for (TEntity* entity : entities) {
            if (!entity->HasComponent(_componentIndex)) continue;
            _storageService->SetObject(_saveKey, static_cast<const TComponent&>(*entity->GetComponent(_componentIndex)));
            stored = true;
            break;
        }
        if (!stored) _storageService->DeleteKey(_saveKey);
        _contexts.meta.flagSaveRequest(true);
    }

private:
    Contexts& _contexts;
    std::string _saveKey;
    int _componentIndex;
    IStorageService* _storageService = nullptr;
};

} // namespace Velmora
