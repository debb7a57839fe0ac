/*
 * Starts the whole game without a display on a Brazilian Portuguese device and reads texts through
 * the container of the boot scene. It covers the path from startup through the scene's installers
 * to a service that has picked its language and table. The same service is then looked up from the
 * Core scene.
 */
#include <gtest/gtest.h>

#include "ecsgen/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/boot/GameApplication.h"
#include "game/services/localization/CommonLocalizationKeys.h"
#include "game/services/localization/LocalizationService.h"

namespace Velmora {
namespace {

class LocalizationBootTest : public ::testing::Test {
protected:
    // Starting the game fills contexts shared by the whole process, so they are emptied after the
    // test.
    void TearDown() override { Contexts::sharedInstance().Reset(); }
    engine::ScopedLogCapture log;
};

// The game as shipped: the boot scene's container holds the one service over the committed table,
// and the game scenes' containers see it.
TEST_F(LocalizationBootTest, TheBootSceneServesTheTableInTheDeviceLanguage) {
    engine::EngineConfig config;
    config.dataRoot = VELMORA_DATA_DIR;
    config.deviceLanguage = "pt-BR";
    engine::HeadlessHost host(config);
    StartApplication(host.GetEngine());
    host.RunFor(0.5);

    auto* boot = host.GetEngine().Scenes().GetSceneByName("Boot");
    // Gathers everything logged above the plain level, so a scene that failed to load explains
    // itself in the assertion message.
    auto errors = [&] {
        std::string all;
        for (const auto& entry : log.Sink().Entries())
            if (entry.level != engine::LogLevel::Log) all += entry.message + "\n";
        return all;
    };
    ASSERT_NE(boot, nullptr) << errors();
    auto* context = engine::di::SceneContext::Of(*boot);
    ASSERT_NE(context, nullptr);
    auto& service = context->GetContainer()->Resolve<LocalizationService>();
    EXPECT_EQ(service.CurrentLanguage(), Language::PTBR);
    EXPECT_EQ(service.GetLocalizedText(CommonLocalizationKeys::YES), "SIM");
    EXPECT_EQ(service.GetLocalizedText(CommonLocalizationKeys::CONTINUE), "CONTINUAR");
    EXPECT_EQ(service.GetLocalizedTextFormatted(CommonLocalizationKeys::LEVEL_NUMBER, 3), "NÍVEL 3");

    auto* core = host.GetEngine().Scenes().GetSceneByName("Core");
    ASSERT_NE(core, nullptr) << errors();
    auto* coreContext = engine::di::SceneContext::Of(*core);
    ASSERT_NE(coreContext, nullptr);
    // Equal addresses show that Core reaches the boot scene's instance and does not build a second
    // one.
    EXPECT_EQ(&coreContext->GetContainer()->Resolve<LocalizationService>(), &service);
}

} // namespace
} // namespace Velmora
