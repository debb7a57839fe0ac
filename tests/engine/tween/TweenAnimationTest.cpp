/*
 * Drives tweens that live on scene objects and UI components, in frames of 0.05 s: TweenAnimation
 * components loaded from JSON templates or added by hand, and the ready-made tweens for blend
 * shapes, material offsets, alpha and fill. The fixture registers the types, starts a headless
 * host and fetches its tween engine; the tests then step the host and read the animated component
 * back.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"
#include "engine/data/TypeRegistry.h"
#include "engine/effects/Material.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenRegistration.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTypes.h"

namespace {

// Evaluated as the argument of the host's constructor, so the UI and tween types are registered
// before the engine exists and before a template naming them is loaded. It runs again for each
// test's fixture, against the same global registry.
engine::EngineConfig Config() {
    engine::RegisterUiTypes(engine::TypeRegistry::Global());
    engine::RegisterTweenTypes(engine::TypeRegistry::Global());
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/animation";
    return config;
}

class TweenAnimationTest : public ::testing::Test {
protected:
    // Declaration order matters: `e` and `tweens` are taken from the host, which therefore has to
    // be built first.
    engine::HeadlessHost host{Config(), 0.05};
    engine::Engine& e = host.GetEngine();
    engine::TweenEngine& tweens = engine::TweenEngine::Of(e);
};

TEST_F(TweenAnimationTest, AuthoredTweensAreFoundByIdRestartedAndPlayedBackwards) {
    engine::SceneObject& shop = e.Scenes().Instantiate(*e.Assets().LoadTemplate("ShopWindow"));
    host.Step();
    engine::SceneObject& panel = shop.GetTransform().Find("Panel")->GetSceneObject();
    auto* group = panel.GetComponent<engine::CanvasGroup>();
    float startY = panel.GetTransform().LocalPosition().y;
    EXPECT_EQ(tweens.TweensById("ShopOpen").size(), 2u);
    host.RunFrames(5);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().y, startY); // not auto-played

    EXPECT_EQ(tweens.RestartById("ShopOpen"), 2);
    e.GetTime().SetTimeScale(0); // the fade runs on unscaled time, the move does not
    // Six frames are 0.3 s of unscaled time, enough for the fade to finish, while scaled time
    // stands still and the move has not left its start.
    host.RunFrames(6);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().y, startY);
    e.GetTime().SetTimeScale(1);
    host.RunFrames(11);
    EXPECT_NEAR(panel.GetTransform().LocalPosition().y, startY + 300, 1e-3);

    // The close button's authored message plays the panel's tweens backwards.
    EXPECT_TRUE(engine::UiEventSystem::Of(e).ClickButton("Close"));
    host.RunFrames(11);
    EXPECT_NEAR(panel.GetTransform().LocalPosition().y, startY, 1e-3);
    EXPECT_FLOAT_EQ(group->alpha, 0);

    auto* scroll = panel.GetTransform().Find("Pages")->GetSceneObject().GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->content, nullptr);
    EXPECT_EQ(scroll->content->GetSceneObject().Name(), "Content");
    EXPECT_EQ(scroll->movementType, engine::ScrollMovementType::Clamped);
}

TEST_F(TweenAnimationTest, UnknownAnimationTypeNamesTheFileAndField) {
    try {
        e.Scenes().Instantiate(*e.Assets().LoadTemplate("BadTween"));
        // Reached only if nothing was thrown; without it a template that loads without complaint
        // would let the test pass.
        FAIL() << "no error";
    } catch (const engine::DataError& error) {
        EXPECT_NE(error.File().find("BadTween.json"), std::string::npos);
        EXPECT_EQ(error.JsonPath(), "/components/0/animationType");
        EXPECT_NE(error.Problem().find("'Wobble' is not a member of TweenAnimationType"), std::string::npos);
    }
}

TEST_F(TweenAnimationTest, MissingComponentIsReportedAndNoTweenIsMade) {
    engine::ScopedLogCapture capture;
    engine::SceneObject& o = e.Scenes().CreateObject("Plain");
    auto& animation = o.AddComponent<engine::TweenAnimation>();
    animation.animationType = engine::TweenAnimationType::FillAmount;
    // Called by hand after the type is set, since no frame runs in this test. The object has no
    // Image, so the request ends in a logged error and a null tween rather than an exception.
    animation.Recreate();
    EXPECT_EQ(animation.GetTween(), nullptr);
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "FillAmount needs an Image on 'Plain'"));
}

TEST_F(TweenAnimationTest, HoopWobbleSequenceOnABlendShape) {
    auto& hoop = e.Scenes().CreateObject("Hoop").AddComponent<engine::SkinnedMeshRenderer>();
    hoop.blendShapes = {"Wobble"};
    auto wobble = tweens.CreateSequence();
    // SetEase returns a plain reference, so shared_from_this gets back an owning pointer, which is
    // dereferenced for Append.
    wobble
        ->Append(*engine::tweens::BlendShapeWeight(hoop, 0, 50, 0.2f)
                      ->SetEase(engine::Ease::Linear)
                      .shared_from_this())
        .Append(*engine::tweens::BlendShapeWeight(hoop, 0, 0, 0.2f)
                     ->SetEase(engine::Ease::Linear)
                     .shared_from_this());
    // Two frames are 0.1 s, half way up to 50; six are 0.3 s, half way down again; after nine, or
    // 0.45 s, the 0.4 s sequence is over.
    host.RunFrames(2);
    EXPECT_NEAR(hoop.GetBlendShapeWeight(0), 25, 1e-3);
    host.RunFrames(4);
    EXPECT_NEAR(hoop.GetBlendShapeWeight(0), 25, 1e-3);
    host.RunFrames(3);
    EXPECT_FLOAT_EQ(hoop.GetBlendShapeWeight(0), 0);
}

TEST_F(TweenAnimationTest, TextureOffsetLoopsAndFadeAndFillTweens) {
    auto material = std::make_shared<engine::Material>();
    auto scroll = engine::tweens::TextureOffset(*material, engine::Material::MainTexture, {-11, 0}, 1.5f);
    scroll->SetEase(engine::Ease::Linear).SetLoops(-1);
    host.RunFrames(45); // 2.25 s: half way through the second loop
    EXPECT_NEAR(material->GetTextureOffset().x, -5.5f, 1e-2);
    // The loop is endless, so it would go on writing to the material; Kill finds it by its target
    // and returns how many tweens it ended.
    EXPECT_EQ(tweens.Kill(*material), 1);

    engine::SceneObject& bar = e.Scenes().CreateObject("Bar");
    auto& image = bar.AddComponent<engine::Image>();
    auto& group = bar.AddComponent<engine::CanvasGroup>();
    engine::tweens::FillAmount(image, 2, 0.5f)->SetEase(engine::Ease::Linear);
    engine::tweens::Fade(group, 0, 0.5f)->SetEase(engine::Ease::Linear);
    host.RunFrames(5);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(image.fillAmount, 1); // clamped
}

} // namespace
