/*
 * Binds what the feedback systems are injected with; the member override passes the installer
 * itself as the configuration, and the static Install does the work for any caller.
 */
#include "game/guidance/feedback/FeedbackInstaller.h"

#include <memory>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "game/guidance/feedback/FeedbackPlayer.h"
#include "game/guidance/sound/SoundService.h"
#include "game/shared/FeedbackSettings.h"

namespace Velmora {

void FeedbackInstaller::InstallBindings(engine::di::Container& container) {
    Install(container, GetEngine(), *this);
}

void FeedbackInstaller::Install(engine::di::Container& container, engine::Engine& engine, const FeedbackConfig& config) {
    // Bound only when absent, so a container that already has an audio module keeps it.
    if (!container.HasBinding<engine::AudioModule>())
        container.Bind<engine::AudioModule>().FromInstance(engine::AudioModule::Of(engine));
    // The container gets its own copy, so later changes to the installer's fields do not reach it.
    container.Bind<FeedbackConfig>().FromInstance(std::make_shared<FeedbackConfig>(config));
    // Made with the systems (the feedback player needs it), before anything sounds.
    container.Bind<FeedbackSettings>().AsSingle();
    container.Bind<ISoundService>().To<SoundService>().AsSingle();
    container.Bind<FeedbackPlayer>().AsSingle();
}

} // namespace Velmora
