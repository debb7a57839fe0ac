#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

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
    // The message is only a view, so it is copied into a string that outlives the call.
    void Write(engine::LogLevel, std::string_view message) override { lines.emplace_back(message); }
    // Counts matching lines, not occurrences, so a line holding the text twice adds 1. Empty text
    // is found in every line, so Count("") is the number of lines logged.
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
        // The order of these names sets the index that SetBlendShapeWeight takes; the mesh's own
        // shapes are found by name.
        renderer.blendShapes = std::move(shapes);
        renderer.SetSharedMaterial(MakeMaterial({1, 0.5f, 0}));
        return renderer;
    }
    // Orange is the card's material colour in bytes: 0.5 * 255 = 127.5, rounded to 128. The unlit
    // shader lets it through unshaded.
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
    // Asserted rather than expected, because element 0 is read right after.
    ASSERT_EQ(hoop->blendShapes.size(), 1u);
    EXPECT_EQ(hoop->blendShapes[0].name, "Wobble");
    ASSERT_EQ(hoop->blendShapes[0].positions.size(), hoop->vertices.size());
    // At full weight the ring is wider than it is deep and its front edge hangs lower.
    std::vector<engine::MeshVertex> wobbled;
    const float full[] = {1.0f};
    // Weights are fractions here, with 1 as full, while SetBlendShapeWeight on the renderer counts
    // to 100.
    hoop->Blend(full, wobbled);
    engine::Vector3 lo = wobbled[0].position, hi = lo;
    // Grows a box around the blended vertices, component by component, starting from the first
    // vertex.
    for (const auto& v : wobbled) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    EXPECT_GT(hi.x - lo.x, (hi.z - lo.z) * 1.3f);
    // The resting minimum is about -0.03, so the blended ring has to reach below about -0.08.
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

// The names of the objects with a rigid body in a skeleton template: the ragdoll's (and animator's) bones.
std::set<std::string> BoneNames(const std::string& skeletonTemplate) {
    std::set<std::string> names;
    auto walk = [&](auto& self, const nlohmann::json& object) -> void {
        for (const auto& c : object.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Rigidbody") names.insert(object["name"].get<std::string>());
        for (const auto& child : object.value("children", nlohmann::json::array())) self(self, child);
    };
    walk(walk, nlohmann::json::parse(std::ifstream(std::string(VELMORA_DATA_DIR) + "/templates/" + skeletonTemplate)));
    return names;
}

TEST(GltfModelTest, EveryCharacterLookIsSkinnedToTheBonesOfBothSkeletons) {
    const std::set<std::string> player = BoneNames("PlayerSkeleton.json"), enemy = BoneNames("EnemySkeleton.json");
    ASSERT_EQ(player.size(), 11u);
    ASSERT_EQ(player, enemy);
    int looks = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::string(VELMORA_DATA_DIR) + "/models/Characters")) {
        SCOPED_TRACE(file.path().filename().string());
        std::string error;
        auto model = engine::GltfModel::Load(file.path(), error);
        ASSERT_TRUE(model) << error;
        const engine::MeshSkin& skin = model->skin;
        EXPECT_EQ(std::set<std::string>(skin.jointNames.begin(), skin.jointNames.end()), player);
        ASSERT_EQ(skin.jointNames.size(), skin.inverseBind.size());
        ASSERT_EQ(skin.jointNames.size(), skin.restPose.size());
        ASSERT_EQ(skin.joints.size(), model->vertices.size());
        ASSERT_EQ(skin.weights.size(), model->vertices.size());
        std::set<std::tuple<int, int, int>> colours;
        for (std::size_t i = 0; i < model->vertices.size(); ++i) {
            const engine::Vector4 w = skin.weights[i], j = skin.joints[i];
            ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.0f, 1e-4f) << "vertex " << i;
            for (int k = 0; k < 4; ++k) ASSERT_LT(j[k], static_cast<float>(skin.jointNames.size()));
            const engine::Vector4 c = model->vertices[i].color;
            colours.insert({static_cast<int>(c.x * 20), static_cast<int>(c.y * 20), static_cast<int>(c.z * 20)});
        }
        EXPECT_GE(colours.size(), 4u); // never one colour: at least skin (or metal), jersey, trim and eyes
        // Standing on the ground, a big head on top: about 2.1-2.6 m with headgear.
        EXPECT_NEAR(model->boundsMin.y, 0.0f, 0.02f);
        EXPECT_GT(model->boundsMax.y, 2.05f);
        EXPECT_LT(model->boundsMax.y, 2.7f);
        ++looks;
    }
    EXPECT_EQ(looks, 13); // twelve skins and the opponent
}

TEST(GltfModelTest, BadSkinsAreRefusedNamingTheMeshAndTheProblem) {
    struct Case {
        const char* file;
        const char* problem;
    };
    for (Case c : {Case{"SkinnedNoWeights.gltf", "mesh 'SkinnedCard': a skinned primitive without JOINTS_0 and WEIGHTS_0"},
                   Case{"SkinnedBesidePlain.gltf", "mesh 'SkinnedCard': a skinned mesh beside meshes without a skin"}}) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_FALSE(engine::GltfModel::Load(std::string(VELMORA_TEST_DATA_DIR) + "/models/" + c.file, error));
        EXPECT_EQ(error, c.problem);
    }
}

TEST(GltfModelTest, ModelNamesAreTheFileExtensions) {
    // The ending counts whatever its case, and both .gltf and .glb are accepted. The names below
    // fail because they have no dot before "gltf", end in something else or are empty.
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

// The skinned card: a 1 m square wholly on its joint "Slider" (a child of "Root"), which the file's own
// pose lifts 0.5 m.
TEST_F(ModelRendererTest, ASkinnedMeshFollowsItsBonesAndStandsInTheFilesPoseWithoutThem) {
    AddCamera();
    auto& rig = engine->Scenes().CreateObject("Rig");
    auto& holder = engine->Scenes().CreateObject("Look");
    auto& renderer = holder.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.mesh = "models/SkinnedCard.gltf";
    renderer.SetSharedMaterial(MakeMaterial({1, 0.5f, 0}));
    // No skeleton around it: half a metre up.
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2, Height / 2 - Metre / 2), Orange, 3)) << At(Width / 2, Height / 2 - Metre / 2);
    EXPECT_TRUE(Near(At(Width / 2, Height / 2 + Metre / 3), Black, 3)) << At(Width / 2, Height / 2 + Metre / 3);
    // Beside a skeleton whose Slider is a metre along +X (the screen's right), at the skeleton's height.
    auto& root = engine->Scenes().CreateObject("Root", &rig.GetTransform());
    auto& slider = engine->Scenes().CreateObject("Slider", &root.GetTransform());
    slider.GetTransform().SetLocalPosition({1, 0, 0});
    holder.GetTransform().SetParent(&rig.GetTransform(), false);
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2 + Metre, Height / 2), Orange, 3)) << At(Width / 2 + Metre, Height / 2);
    EXPECT_TRUE(Near(At(Width / 2, Height / 2), Black, 3)) << At(Width / 2, Height / 2);
    // The bones move, the mesh follows: down a metre, turned a quarter about Z (a square stays a square).
    slider.GetTransform().SetLocalPosition({0, -1, 0});
    slider.GetTransform().SetLocalRotation(engine::math::Euler(0, 0, 90));
    rig.GetTransform().SetPosition({0, 0.5f, 0});
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2, Height / 2 + Metre / 2), Orange, 3)) << At(Width / 2, Height / 2 + Metre / 2);
    EXPECT_TRUE(Near(At(Width / 2 + Metre, Height / 2), Black, 3)) << At(Width / 2 + Metre, Height / 2);
}

TEST_F(ModelRendererTest, AWeightOnAShapeTheMeshLacksIsReportedOnceAndIgnored) {
    auto log = std::make_shared<CapturedLog>();
    engine::Log::AddSink(log);
    AddCamera();
    auto& card = AddCard({"Bend"});
    card.SetBlendShapeWeight(0, 100);
    DrawFrame();
    // The weight is still set in this second frame, so a report made per frame would be counted
    // twice.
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
    // An empty problem matches every line, so for those two files the check below demands exactly
    // one log line in all. The absent file must also give its reason.
    for (Case c : {Case{"models/Absent.gltf", "does not exist"}, Case{"models/Broken.gltf", ""},
                   Case{"models/Truncated.gltf", ""}}) {
        SCOPED_TRACE(c.mesh);
        // A new log for each case makes the counts start from zero.
        auto log = std::make_shared<CapturedLog>();
        engine::Log::AddSink(log);
        AddCamera();
        auto& object = engine->Scenes().CreateObject("Thing");
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.mesh = c.mesh;
        // Green, so that magenta on screen can't come from the object's own material.
        renderer.SetSharedMaterial(MakeMaterial({0, 1, 0}));
        DrawFrame();
        DrawFrame();
        engine::Log::RemoveSink(log);
        EXPECT_TRUE(Near(At(Width / 2, Height / 2), {255, 0, 255}, 3)) << At(Width / 2, Height / 2);
        ASSERT_EQ(log->Count(std::string("model '") + c.mesh + "' cannot be loaded"), 1);
        EXPECT_EQ(log->Count(c.problem), 1);
        EXPECT_EQ(log->Count("'Thing'"), 1);
        engine->Scenes().DestroyImmediate(object);
        // The cases share one engine. Without removing both objects, the next case would have two
        // cameras and the previous model still in view.
        engine->Scenes().DestroyImmediate(*engine->Scenes().Find("MainCamera"));
    }
}

TEST_F(ModelRendererTest, TheSceneLightAndAmbientComeFromTheLightComponent) {
    AddCamera();
    // A white, flattened box turns a broad flat face to the camera, so the sampled colour is that
    // of the light.
    AddMesh("Box", {0, 0, 0}, MakeMaterial({1, 1, 1}, "Standard")).GetTransform().SetLocalScale({2, 2, 0.2f});
    DrawFrame();
    // Taken while the scene has no Light component; the last check compares against it.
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
    // Turned by 160 degrees, the light's direction has a Z part of cos 160, about -0.94, so it
    // strikes the far side of the box.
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
