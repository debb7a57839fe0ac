#pragma once
// Binds the round's feedback in the game scene's container: the player's FeedbackSettings (read from
// the store here), ISoundService over the engine's audio, and the FeedbackPlayer with the authored
// FeedbackConfig.

#include "engine/di/Installer.h"

namespace engine {
class Engine;
}
#include "game/guidance/feedback/FeedbackConfig.h"

namespace Velmora {

// The configuration's fields are the installer's authored fields.
class FeedbackInstaller final : public engine::di::MonoInstaller, public FeedbackConfig {
public:
    void InstallBindings(engine::di::Container& container) override;
    // The same bindings with any configuration (tests bind them without the scene).
    static void Install(engine::di::Container& container, engine::Engine& engine, const FeedbackConfig& config);
};

} // namespace Velmora
