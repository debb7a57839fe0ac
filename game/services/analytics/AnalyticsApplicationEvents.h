/*
 * Sits between the engine's application callbacks and the analytics hub: injection supplies the
 * hub through Init, and the overrides pass their flag on unchanged.
 */
#pragma once
// Forwards the application's focus and pause changes to the analytics hub.

#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "game/services/analytics/AnalyticsService.h"

namespace Velmora {

class AnalyticsApplicationEvents final : public engine::Behaviour, public engine::di::Injectable<AnalyticsApplicationEvents> {
public:
    void Init(AnalyticsService& analyticsService) { _analyticsService = &analyticsService; }
    const AnalyticsService* Hub() const { return _analyticsService; }

protected:
    void OnApplicationFocus(bool focused) override {
        // Before Init the hub is null, and a change arriving then is dropped, not replayed later.
        if (_analyticsService) _analyticsService->OnApplicationFocus(focused);
    }
    void OnApplicationPause(bool paused) override {
        if (_analyticsService) _analyticsService->OnApplicationPause(paused);
    }

private:
    // Not owned: the hub must outlive the callbacks.
    AnalyticsService* _analyticsService = nullptr;
};

} // namespace Velmora
