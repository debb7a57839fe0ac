/*
 * Checks how UI graphics share and replace their material, and that an image's fill stays between
 * 0 and 1. A graphic without a material of its own renders with a shared default, so a change
 * meant for one graphic has to go through a copy set with SetMaterial.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/effects/Material.h"
#include "engine/ui/RawImage.h"

namespace {

TEST(GraphicTest, ImageDrawsOverEverythingWithACopiedMaterial) {
    engine::HeadlessHost host(uitest::Config());
    engine::SceneObject& label = host.GetEngine().Scenes().CreateObject("Arrow");
    auto& image = label.AddComponent<engine::Image>();
    auto& raw = label.AddComponent<engine::RawImage>();
    const engine::Material& shared = image.MaterialForRendering();
    EXPECT_EQ(&shared, engine::Graphic::DefaultMaterial().get());

    // What a world-space marker does to be seen through the 3D scene.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(&image), static_cast<engine::Graphic*>(&raw)}) {
        // Writing depthTest on the shared material would change the default for other graphics
        // too; the LessEqual check below shows that it was left alone.
        auto onTop = engine::Material::CopyOf(g->MaterialForRendering());
        onTop->depthTest = engine::CompareFunction::Always;
        g->SetMaterial(onTop);
    }
    EXPECT_EQ(image.MaterialForRendering().depthTest, engine::CompareFunction::Always);
    EXPECT_EQ(raw.MaterialForRendering().depthTest, engine::CompareFunction::Always);
    EXPECT_NE(&image.MaterialForRendering(), &raw.MaterialForRendering());
    EXPECT_EQ(engine::Graphic::DefaultMaterial()->depthTest, engine::CompareFunction::LessEqual);
    EXPECT_NE(label.GetComponent<engine::RectTransform>(), nullptr); // added when the graphic woke
    EXPECT_EQ(label.GetComponents<engine::RectTransform>().size(), 1u);
}

TEST(GraphicTest, FillAmountIsClamped) {
    engine::HeadlessHost host(uitest::Config());
    auto& image = host.GetEngine().Scenes().CreateObject("Ring").AddComponent<engine::Image>();
    image.type = engine::ImageType::Filled;
    // Clamping shows at once, without a frame: 1.5 becomes 1 and -0.5 becomes 0.
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount, 1);
    image.SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0);
}

} // namespace
