#include "game/guidance/feedback/FeedbackInstaller.h"

#include <memory>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "game/guidance/feedback/FeedbackPlayer.h"
#include "game/guidance/sound/SoundService.h"
#include "game/shared/FeedbackSettings.h"

namespace Velmora {

void FeedbackInstaller::InstallBindings(engine::di::Container& container) {
    if (!container.HasBinding<engine::AudioModule>())
        container.Bind<engine::AudioModule>().FromInstance(engine::AudioModule::Of(GetEngine()));
    container.Bind<FeedbackConfig>().FromInstance(std::make_shared<FeedbackConfig>(static_cast<const FeedbackConfig&>(*this)));
    // Eager: the stored volumes reach the audio before anything sounds.
    container.Bind<FeedbackSettings>().AsSingle().NonLazy();
    container.Bind<ISoundService>().To<SoundService>().AsSingle();
    container.Bind<FeedbackPlayer>().AsSingle();
}

} // namespace Velmora
