/*
 * Checks materials and renderer components as data: values are loaded or set and then read back,
 * with no frame run. Material tests load fixtures by name through the engine's asset database,
 * while component tests add a renderer to a new object. The central rule is that renderers may
 * share one material, and asking a renderer for its own makes a private copy that can be changed
 * alone.
 */
#include <gtest/gtest.h>

#include "EffectsTestSupport.h"
#include "engine/data/AssetDatabase.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

class RendererTest : public ::testing::Test {
protected:
    engine::HeadlessHost host{effectstest::Config()};
    engine::Engine& e = host.GetEngine();
};

TEST_F(RendererTest, MaterialAssetLoadsItsProperties) {
    auto material = e.Assets().Load<engine::Material>("ArrowMaterial");
    EXPECT_EQ(material->shader, "Unlit/Scrolling");
    EXPECT_FLOAT_EQ(material->GetFloat("_Transition"), 0.25f);
    EXPECT_EQ(material->GetColor(), engine::Color(1, 0.5f, 0, 1));
    ASSERT_TRUE(material->GetTexture());
    EXPECT_EQ(material->GetTexture()->width, 256);
    EXPECT_EQ(material->GetTextureScale(), engine::Vector2(4, 1));
    EXPECT_EQ(material->GetTextureOffset(), engine::Vector2(0, 0));
    // A property the material does not have reads as 0 instead of raising an error.
    EXPECT_FLOAT_EQ(material->GetFloat("_Missing"), 0);
    EXPECT_EQ(material->depthTest, engine::CompareFunction::LessEqual);
}

TEST_F(RendererTest, BadMaterialNamesTheFileAndField) {
    try {
        e.Assets().Load<engine::Material>("BadDepthMaterial");
        FAIL() << "no error";
    } catch (const engine::DataError& error) {
        EXPECT_NE(error.File().find("BadDepthMaterial.json"), std::string::npos);
        // The path leads to the field itself, and the problem text checked next quotes the
        // rejected word, so a data author can find the entry.
        EXPECT_EQ(error.JsonPath(), "/depthTest");
        EXPECT_NE(error.Problem().find("Sometimes"), std::string::npos);
    }
}

TEST_F(RendererTest, PrivateMaterialLeavesTheSharedOneAlone) {
    auto shared = e.Assets().Load<engine::Material>("ArrowMaterial");
    auto& a = e.Scenes().CreateObject("A").AddComponent<engine::MeshRenderer>();
    auto& b = e.Scenes().CreateObject("B").AddComponent<engine::MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // The first call makes the copy and later calls return the same one. The offset set through it
    // therefore reaches neither the shared asset nor b.
    engine::Material& own = a.GetMaterial();
    own.SetTextureOffset(engine::Material::MainTexture, {-11, 0});
    EXPECT_EQ(&a.GetMaterial(), &own); // made once
    EXPECT_TRUE(a.HasPrivateMaterial());
    EXPECT_EQ(own.Original(), shared.get());
    EXPECT_EQ(shared->GetTextureOffset(), engine::Vector2(0, 0));
    EXPECT_EQ(b.SharedMaterial(), shared.get());

    // A copy of a copy names the shared asset as its original, not the copy in between, so one
    // step always leads back to the asset.
    EXPECT_EQ(engine::Material::CopyOf(own)->Original(), shared.get());

    // Another material for the slot drops the private copy.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.HasPrivateMaterial());
}

TEST_F(RendererTest, BlendShapeWeightsByIndexAndName) {
    auto& hoop = e.Scenes().CreateObject("Hoop").AddComponent<engine::SkinnedMeshRenderer>();
    hoop.blendShapes = {"Wobble", "Squash"};
    // The index is the position in the name list, so Squash is 1 and the untouched Wobble at 0
    // keeps weight 0.
    hoop.SetBlendShapeWeight(hoop.BlendShapeIndex("Squash"), 50);
    EXPECT_FLOAT_EQ(hoop.GetBlendShapeWeight(1), 50);
    EXPECT_FLOAT_EQ(hoop.GetBlendShapeWeight(0), 0);

    engine::ScopedLogCapture capture;
    // Two shapes have the indices 0 and 1, so 2 is the first one outside. The call logs an error
    // and does not throw.
    hoop.SetBlendShapeWeight(2, 10);
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "no blend shape 2"));
    EXPECT_EQ(hoop.BlendShapeIndex("Twist"), -1);
}

TEST_F(RendererTest, LinePositionsIgnoreIndicesOutOfRange) {
    auto& line = e.Scenes().CreateObject("Guide").AddComponent<engine::LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {0, 1, 5});
    // With a count of 2 the valid indices are 0 and 1. Writing at 2 does not make the line longer.
    line.SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line.PositionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), engine::Vector3(0, 1, 5));
    // Reading outside the range gives the zero vector.
    EXPECT_EQ(line.GetPosition(7), engine::Vector3(0));
}

} // namespace
