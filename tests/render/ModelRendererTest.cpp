#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/effects/Light.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/log/Log.h"
#include "engine/render/GltfModel.h"

namespace {

using render_test::Near;
using render_test::RenderFixture;
using render_test::Rgb;

struct CapturedLog final : engine::ILogSink {
    std::vector<std::string> lines;
    void Write(engine::LogLevel, std::string_view message) override { lines.emplace_back(message); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

class ModelRendererTest : public RenderFixture {
protected:
    // The test card: a 1 m square facing the camera, with one blend shape "Slide" moving it 1 m along +X.
    engine::SkinnedMeshRenderer& AddCard(std::vector<std::string> shapes) {
        auto& object = engine->Scenes().CreateObject("Card");
        auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
        renderer.mesh = "models/Card.gltf";
        renderer.blendShapes = std::move(shapes);
        renderer.SetSharedMaterial(MakeMaterial({1, 0.5f, 0}));
        return renderer;
    }
    static constexpr Rgb Orange{255, 128, 0}, Black{0, 0, 0};
    // 1 m at the card's distance is about 26 pixels; +X is on the screen's right (Camera.h).
    static constexpr int Metre = 26;
};

TEST(GltfModelTest, TheHoopModelLoadsWithItsWobbleShape) {
    std::string error;
    auto hoop = engine::GltfModel::Load(std::string(VELMORA_DATA_DIR) + "/models/Hoop.gltf", error);
    ASSERT_TRUE(hoop) << error;
    EXPECT_GT(hoop->indices.size(), 300u);
    EXPECT_NEAR(hoop->boundsMax.x, 0.29f, 0.01f);
    EXPECT_NEAR(hoop->boundsMin.y, -0.03f, 0.01f);
    ASSERT_EQ(hoop->blendShapes.size(), 1u);
    EXPECT_EQ(hoop->blendShapes[0].name, "Wobble");
    ASSERT_EQ(hoop->blendShapes[0].positions.size(), hoop->vertices.size());
    // At full weight the ring is wider than it is deep and its front edge hangs lower.
    std::vector<engine::MeshVertex> wobbled;
    const float full[] = {1.0f};
    hoop->Blend(full, wobbled);
    engine::Vector3 lo = wobbled[0].position, hi = lo;
    for (const auto& v : wobbled) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    EXPECT_GT(hi.x - lo.x, (hi.z - lo.z) * 1.3f);
    EXPECT_LT(lo.y, hoop->boundsMin.y - 0.05f);
}

// Copies of the test card with one thing broken (tests/data/bad/models/): each is refused with the
// problem, never read out of bounds, never allocated without limit.
TEST(GltfModelTest, BadModelsAreRefusedWithTheProblem) {
    struct Case {
        const char* file;
        const char* problem;
    };
    const Case cases[] = {
        {"HugeViewOffset", "POSITION: runs past the end of its buffer"},       // bufferViews[0].byteOffset 2^64-12
        {"HugeAccessorOffset", "indices: runs past the end of its buffer"},    // accessors[3].byteOffset 2^64-2
        {"HugeAccessorCount", "POSITION: runs past the end of its buffer"},    // accessors[0].count 2^62+1
        {"Doubling", "its nodes are placed more than 10000 times"},            // 16 levels, each listing the next twice
        {"DeepExtras", "its JSON nests deeper than 64 levels"},                // 1,000 nested [ in extras
        {"NaNVertex", "POSITION: element 0 is not a finite number"},
        {"HugeScale", "mesh 'Card': vertex 0 is not a finite position within 1000000 of the origin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        auto model = engine::GltfModel::Load(std::string(VELMORA_TEST_DATA_DIR) + "/bad/models/" + c.file + ".gltf", error);
        EXPECT_FALSE(model);
        EXPECT_EQ(error, c.problem);
    }
}

TEST(GltfModelTest, ModelNamesAreTheFileExtensions) {
    for (const char* name : {"models/Hoop.gltf", "a/b.GLB", "x.Gltf"}) EXPECT_TRUE(engine::GltfModel::IsModelName(name)) << name;
    for (const char* name : {"Torus", "gltf", "models/Hoop.gltf.png", ""}) EXPECT_FALSE(engine::GltfModel::IsModelName(name)) << name;
}

TEST_F(ModelRendererTest, AModelDrawsWhereItsVerticesAreAndANamedBlendShapeMovesThem) {
    AddCamera();
    auto& card = AddCard({"Unused", "Slide"});
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2, Height / 2), Orange, 3)) << At(Width / 2, Height / 2);
    EXPECT_TRUE(Near(At(Width / 2 - Metre, Height / 2), Black, 3)) << At(Width / 2 - Metre, Height / 2);
    // The renderer's second name is the mesh's only shape: at 100 the card has moved a metre.
    card.SetBlendShapeWeight(1, 100);
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2 + Metre, Height / 2), Orange, 3)) << At(Width / 2 + Metre, Height / 2);
    EXPECT_TRUE(Near(At(Width / 2 - Metre / 2 + 2, Height / 2), Black, 3));
    // Half way, and back at rest.
    card.SetBlendShapeWeight(1, 50);
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2 + Metre * 3 / 4, Height / 2), Orange, 3)) << At(Width / 2 + Metre * 3 / 4, Height / 2);
    EXPECT_TRUE(Near(At(Width / 2 - Metre / 4, Height / 2), Black, 3)) << At(Width / 2 - Metre / 4, Height / 2);
    card.SetBlendShapeWeight(1, 0);
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2 - Metre / 4, Height / 2), Orange, 3));
}

TEST_F(ModelRendererTest, AWeightOnAShapeTheMeshLacksIsReportedOnceAndIgnored) {
    auto log = std::make_shared<CapturedLog>();
    engine::Log::AddSink(log);
    AddCamera();
    auto& card = AddCard({"Bend"});
    card.SetBlendShapeWeight(0, 100);
    DrawFrame();
    DrawFrame();
    engine::Log::RemoveSink(log);
    EXPECT_TRUE(Near(At(Width / 2, Height / 2), Orange, 3)) << At(Width / 2, Height / 2);
    EXPECT_EQ(log->Count("blend shape 'Bend' is not in mesh 'models/Card.gltf'"), 1);
}

TEST_F(ModelRendererTest, AMissingOrBadModelIsDrawnMagentaAndReportedOnceNamingTheFile) {
    struct Case {
        const char* mesh;
        const char* problem;
    };
    for (Case c : {Case{"models/Absent.gltf", "does not exist"}, Case{"models/Broken.gltf", ""},
                   Case{"models/Truncated.gltf", ""}}) {
        SCOPED_TRACE(c.mesh);
        auto log = std::make_shared<CapturedLog>();
        engine::Log::AddSink(log);
        AddCamera();
        auto& object = engine->Scenes().CreateObject("Thing");
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.mesh = c.mesh;
        renderer.SetSharedMaterial(MakeMaterial({0, 1, 0}));
        DrawFrame();
        DrawFrame();
        engine::Log::RemoveSink(log);
        EXPECT_TRUE(Near(At(Width / 2, Height / 2), {255, 0, 255}, 3)) << At(Width / 2, Height / 2);
        ASSERT_EQ(log->Count(std::string("model '") + c.mesh + "' cannot be loaded"), 1);
        EXPECT_EQ(log->Count(c.problem), 1);
        EXPECT_EQ(log->Count("'Thing'"), 1);
        engine->Scenes().DestroyImmediate(object);
        engine->Scenes().DestroyImmediate(*engine->Scenes().Find("MainCamera"));
    }
}

TEST_F(ModelRendererTest, TheSceneLightAndAmbientComeFromTheLightComponent) {
    AddCamera();
    AddMesh("Box", {0, 0, 0}, MakeMaterial({1, 1, 1}, "Standard")).GetTransform().SetLocalScale({2, 2, 0.2f});
    DrawFrame();
    const Rgb builtIn = At(Width / 2, Height / 2);
    // Shining along +Z from behind the camera straight onto the box's face, red, with a dark blue ambient.
    auto& lighting = engine->Scenes().CreateObject("Lighting");
    auto& light = lighting.AddComponent<engine::Light>();
    light.color = {1, 0, 0, 1};
    light.intensity = 1;
    light.skyAmbient = light.groundAmbient = {0, 0, 0.2f, 1};
    DrawFrame();
    const Rgb lit = At(Width / 2, Height / 2);
    EXPECT_GT(lit.r, 200) << lit;
    EXPECT_LT(lit.g, 60) << lit << " (built-in: " << builtIn << ")"; // a little white highlight
    EXPECT_NE(builtIn.g, lit.g);
    // Turned round to shine back towards the camera, only the ambient is left on the face.
    lighting.GetTransform().SetEulerAngles({0, 160, 0});
    DrawFrame();
    const Rgb away = At(Width / 2, Height / 2);
    EXPECT_LT(away.r, 40) << away;
    EXPECT_GT(away.b, 20) << away;
    // Disabled, the built-in light is back.
    light.SetEnabled(false);
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2, Height / 2), builtIn, 2)) << At(Width / 2, Height / 2);
}

} // namespace
