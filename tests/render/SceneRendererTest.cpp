/*
 * Draws small scenes through the engine's renderer and checks the result by reading pixels back,
 * from the renderer's statistics, or from captured log lines. Most tests follow one path: add a
 * camera, add meshes with materials, call DrawFrame, then sample colours at points relative to the
 * picture's centre or look at Stats, which describes the frame just drawn. Objects persist between
 * frames within a test, so loops that draw one mesh per pass destroy it before the next. The
 * mesh-building test needs no window and inspects vertices and indices directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "engine/log/Log.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderReport.h"
#include "engine/render/SceneRenderer.h"

namespace {

using render_test::Near;
using render_test::RenderFixture;
using render_test::Rgb;

// A sink that keeps the text and drops the level. Each message is copied into a std::string
// because a string_view does not own its characters, and the tests read the lines after logging is
// over.
struct CapturedLog final : engine::ILogSink {
    std::vector<std::string> lines;
    void Write(engine::LogLevel, std::string_view message) override { lines.emplace_back(message); }
};

class SceneRendererTest : public RenderFixture {};

TEST_F(SceneRendererTest, EveryPrimitiveOfAKnownColourCoversTheCentreAndLeavesTheCornersToTheBackground) {
    AddCamera();
    for (std::string_view name : engine::PrimitiveMesh::Names()) {
        SCOPED_TRACE(std::string(name));
        auto& renderer = AddMesh(std::string(name), {0, 0, 0}, MakeMaterial({1, 0.5f, 0}));
        // Planes face up: tilt it towards the camera.
        if (name == "Plane") renderer.GetTransform().SetLocalEulerAngles({-90, 0, 0}), renderer.GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
        // The ring's hole is at the centre: look at its rim instead.
        if (name == "Torus") renderer.GetTransform().SetLocalEulerAngles({-90, 0, 0});
        DrawFrame();
        // The torus is sampled 11 pixels above the centre, which is about 0.42 units at 26 pixels
        // a unit.
        Rgb centre = name == "Torus" ? At(Width / 2, Height / 2 - 11) : At(Width / 2, Height / 2);
        // Unlit output should equal the material's colour: 0.5 becomes 127.5 of 255, so 128 with a
        // tolerance of 3 absorbs rounding either way.
        EXPECT_TRUE(Near(centre, {255, 128, 0}, 3)) << centre;
        EXPECT_TRUE(Near(At(2, 2), {0, 0, 0}, 3)) << At(2, 2);
        EXPECT_TRUE(Near(At(Width - 3, Height - 3), {0, 0, 0}, 3));
        // Leaves the next pass an empty scene, otherwise the shapes would overlap at the origin.
        // The renderer reference must not be used after this.
        engine->Scenes().DestroyImmediate(renderer.GetSceneObject());
    }
}

TEST_F(SceneRendererTest, LitMeshesAreShadedByTheLightAndKeepTheirHue) {
    AddCamera();
    AddMesh("Sphere", {0, 0, 0}, MakeMaterial({0.2f, 0.4f, 1.0f}, "Standard"));
    DrawFrame();
    Rgb centre = At(Width / 2, Height / 2);
    // Compares channels instead of exact values, since shading changes the brightness but should
    // keep blue well ahead of red.
    EXPECT_GT(centre.b, centre.r + 40) << centre;
    EXPECT_GT(centre.b, 100) << centre;
    // The upper side faces the light, the lower one does not.
    Rgb top = At(Width / 2, Height / 2 - 8), bottom = At(Width / 2, Height / 2 + 8);
    EXPECT_GT(top.b + top.g, bottom.b + bottom.g) << top << " vs " << bottom;
}

TEST_F(SceneRendererTest, RepeatedMeshesShareOneInstancedDrawAndHiddenOnesAreCulled) {
    AddCamera();
    auto material = MakeMaterial({1, 1, 1});
    for (int i = 0; i < 10; ++i) {
        // Five columns and two rows: i = 7 gives x = 2 * 0.5 - 1 = 0 and, by integer division, y =
        // 0.5. Every sphere gets its own material with a different green, so the single draw
        // expected below also proves that a colour change does not split a batch.
        auto& renderer = AddMesh("Sphere", {static_cast<float>(i % 5) * 0.5f - 1, static_cast<float>(i / 5) * 0.5f, 0},
                                 MakeMaterial({1, 0.1f * static_cast<float>(i), 0}));
        renderer.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    }
    AddMesh("Box", {0, 0, -10}, material); // behind the camera
    AddMesh("Box", {40, 0, 0}, material);  // far to the side
    DrawFrame();
    const engine::RenderStats& stats = window->Renderer()->Stats();
    EXPECT_EQ(stats.meshesDrawn, 10);
    // Only the two boxes are out of view, and they add nothing to the draw calls either.
    EXPECT_EQ(stats.meshesCulled, 2);
    EXPECT_EQ(stats.drawCalls, 2); // the background and one draw of ten spheres
}

TEST_F(SceneRendererTest, RoundPrimitivesSmallOnScreenAreDrawnCoarserAndStillCoverTheirCentre) {
    AddCamera(); // 96 pixels high, 40 degrees: a unit at depth 5 covers about 26 pixels
    // Must be on before the frame is drawn, as the parts are gathered only while it is set.
    window->Renderer()->SetBreakdown(true);
    struct Case {
        const char* mesh;
        float scale, z;
        const char* drawn;
    };
    // The expected names follow from size on screen. Scale 1.5 at z = -2.5 is 2.5 from the camera,
    // where a unit covers about 53 pixels, so a radius of 0.75 gives 40. Scale 0.5 at z = 0 gives
    // 0.25 * 26.4 = 6.6. A plain name means the full mesh, a suffix a coarser one.
    const Case cases[] = {
        {"Sphere", 1.5f, -2.5f, "Sphere"},     // 40 pixels of radius
        {"Sphere", 1.0f, 0, "Sphere@12"},      // 13
        {"Sphere", 0.5f, 0, "Sphere@8"},       // 6.6
        {"Capsule", 0.4f, 0, "Capsule@8"},
        {"Cylinder", 0.4f, 0, "Cylinder"},     // flat faces keep their corners
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mesh) + " at scale " + std::to_string(c.scale));
        auto& renderer = AddMesh(c.mesh, {0, 0, c.z}, MakeMaterial({0, 1, 0}));
        renderer.GetTransform().SetLocalScale({c.scale, c.scale, c.scale});
        DrawFrame();
        const engine::RenderStats& stats = window->Renderer()->Stats();
        // Stops the test here if the count is off, because parts[0] is read next.
        ASSERT_EQ(stats.parts.size(), 1u);
        EXPECT_EQ(stats.parts[0].mesh, c.drawn);
        EXPECT_EQ(stats.parts[0].instances, 1);
        EXPECT_EQ(stats.parts[0].triangles, stats.triangles);
        EXPECT_TRUE(Near(At(Width / 2, Height / 2), {0, 255, 0}, 3)) << At(Width / 2, Height / 2);
        engine->Scenes().DestroyImmediate(renderer.GetSceneObject());
    }
}

TEST_F(SceneRendererTest, TheBreakdownAddsUpTheFramesMeshesByObjectAndCountsTheCulledOnes) {
    AddCamera();
    for (int i = 0; i < 3; ++i) {
        // The objects are named Ball1 to Ball3, yet the breakdown is expected to list them as one
        // part, "Ball/Look": the trailing number is dropped and the child's name follows its
        // parent's.
        auto& ball = engine->Scenes().CreateObject("Ball" + std::to_string(i + 1));
        ball.GetTransform().SetPosition({static_cast<float>(i) - 1, 0, 0});
        auto& look = engine->Scenes().CreateObject("Look", &ball.GetTransform());
        look.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        auto& renderer = look.AddComponent<engine::MeshRenderer>();
        renderer.mesh = "Sphere";
        renderer.SetSharedMaterial(MakeMaterial({1, 0, 0}));
    }
    AddMesh("Box", {0, -1, 0}, MakeMaterial({0, 0, 1}));
    AddMesh("Box", {40, 0, 0}, MakeMaterial({0, 0, 1})); // far to the side
    DrawFrame();
    EXPECT_TRUE(window->Renderer()->Stats().parts.empty()); // only while asked for
    window->Renderer()->SetBreakdown(true);
    DrawFrame();
    const engine::RenderStats& stats = window->Renderer()->Stats();
    int triangles = 0;
    const engine::RenderStats::Part* balls = nullptr;
    const engine::RenderStats::Part* boxes = nullptr;
    // Both pointers refer to elements of stats.parts, so they are to be used before another frame
    // is drawn.
    for (const auto& part : stats.parts) {
        triangles += part.triangles;
        if (part.object == "Ball/Look") balls = &part;
        if (part.object == "BoxObject") boxes = &part;
    }
    EXPECT_EQ(triangles, stats.triangles);
    ASSERT_NE(balls, nullptr);
    EXPECT_EQ(balls->instances, 3);
    ASSERT_NE(boxes, nullptr);
    EXPECT_EQ(boxes->instances, 1);
    // The two boxes share one part although their materials differ. The culled one is counted
    // apart and adds no triangles: 12 is one box of six faces with two triangles each.
    EXPECT_EQ(boxes->culled, 1);
    EXPECT_EQ(boxes->triangles, 12);
    EXPECT_GE(stats.parts.front().triangles, stats.parts.back().triangles); // most first
    const std::string text = stats.BreakdownText();
    EXPECT_NE(text.find("Ball/Look"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(stats.triangles)), std::string::npos) << text;
}

TEST(PrimitiveMeshTest, CoarserLevelsKeepTheShapesSizeWithFewerTrianglesAndNoneWithoutArea) {
    for (std::string_view name : engine::PrimitiveMesh::Names()) {
        SCOPED_TRACE(std::string(name));
        std::size_t previous = 0;
        for (int detail = 0; detail < engine::PrimitiveMesh::DetailLevels; ++detail) {
            auto mesh = engine::PrimitiveMesh::Build(name, detail);
            ASSERT_TRUE(mesh);
            auto full = engine::PrimitiveMesh::Build(name);
            // A coarser level must fill the same box as the full mesh, so that an object does not
            // change size when its level changes.
            EXPECT_LT(glm::length(mesh->boundsMax - full->boundsMax), 1e-4f);
            EXPECT_LT(glm::length(mesh->boundsMin - full->boundsMin), 1e-4f);
            for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                const engine::Vector3 a = mesh->vertices[mesh->indices[i]].position,
                                      b = mesh->vertices[mesh->indices[i + 1]].position,
                                      c = mesh->vertices[mesh->indices[i + 2]].position;
                // The cross product's length is twice the triangle's area, so this rejects
                // triangles with coinciding or collinear corners, which are easily made where a
                // round shape closes at a pole.
                ASSERT_GT(glm::length(glm::cross(b - a, c - a)), 1e-7f) << "triangle " << i / 3 << " at detail " << detail;
            }
            const std::size_t triangles = mesh->indices.size() / 3;
            // Level 0 has nothing to compare with, and shapes without detail levels are free to
            // return the same mesh for each one.
            if (detail > 0 && engine::PrimitiveMesh::HasDetailLevels(name)) {
                EXPECT_LT(triangles, previous);
            }
            previous = triangles;
        }
    }
    // Pins the full sphere, built when no detail is given, at 288 triangles or 864 indices.
    EXPECT_EQ(engine::PrimitiveMesh::Build("Sphere")->indices.size() / 3, 288u);
}

TEST_F(SceneRendererTest, MissingTextureAndUnknownMeshDrawMagentaAndAreReportedOnce) {
    auto log = std::make_shared<CapturedLog>();
    engine::Log::AddSink(log);
    AddCamera();
    // White, so the magenta expected on this box cannot come from the material's own colour.
    auto material = MakeMaterial({1, 1, 1});
    auto texture = std::make_shared<engine::Texture>();
    texture->file = "textures/does-not-exist.png";
    material->SetTexture(engine::Material::MainTexture, texture);
    AddMesh("Box", {-0.8f, 0, 0}, material).GetTransform().SetLocalScale({1, 1, 1});
    AddMesh("Dodecahedron", {0.8f, 0, 0}, MakeMaterial({0, 1, 0}));
    DrawFrame();
    // The second frame meets the same two problems again; without it the counts of one below would
    // not show that repeats are suppressed.
    DrawFrame();
    engine::Log::RemoveSink(log);
    // The objects sit 0.8 units, about 21 pixels, to either side. Sampling 14 pixels out lands on
    // each one's inner half, with the unknown mesh on the right and the untextured box on the
    // left.
    EXPECT_TRUE(Near(At(Width / 2 + 14, Height / 2), {255, 0, 255}, 3)) << At(Width / 2 + 14, Height / 2);
    EXPECT_TRUE(Near(At(Width / 2 - 14, Height / 2), {255, 0, 255}, 3)) << At(Width / 2 - 14, Height / 2);
    int textureLines = 0, meshLines = 0;
    for (const std::string& line : log->lines) {
        if (line.find("does-not-exist.png") != std::string::npos) ++textureLines;
        if (line.find("'Dodecahedron'") != std::string::npos) ++meshLines;
    }
    EXPECT_EQ(textureLines, 1);
    EXPECT_EQ(meshLines, 1);
}

TEST_F(SceneRendererTest, ABadShaderIsReportedWithTheCompilerLogAndReplacedByThePlaceholder) {
    engine::RenderReport report;
    auto log = std::make_shared<CapturedLog>();
    engine::Log::AddSink(log);
    engine::GlShader shader;
    // The vertex stage is valid and the fragment stage uses an undeclared name, so the failure and
    // the logged text must come from the fragment stage.
    bool built = engine::SceneRenderer::BuildProgram(shader, "Broken", "void main() { gl_Position = vec4(0.0); }",
                                                     "out vec4 c; void main() { c = undefinedThing; }", report);
    engine::Log::RemoveSink(log);
    EXPECT_FALSE(built);
    // A false result still leaves a usable program, so callers can draw with it.
    EXPECT_TRUE(shader.Valid()); // the placeholder
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_NE(log->lines[0].find("Shader 'Broken'"), std::string::npos) << log->lines[0];
    EXPECT_NE(log->lines[0].find("undefinedThing"), std::string::npos) << log->lines[0];
}

TEST_F(SceneRendererTest, DepthTestOverrideDrawsOverNearerGeometry) {
    AddCamera();
    AddMesh("Box", {0, 0, -1}, MakeMaterial({0, 0, 1}));
    auto behind = MakeMaterial({0, 1, 0});
    behind->depthTest = engine::CompareFunction::Always;
    auto& far = AddMesh("Sphere", {0, 0, 2}, behind);
    // Passing the depth test is not enough: drawn first, the sphere would be painted over by the
    // nearer box. The higher order makes it come later.
    far.sortingOrder = 1;
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2, Height / 2), {0, 255, 0}, 3)) << At(Width / 2, Height / 2);
}

// The scene at a share of the resolution (the browser's governor) is drawn smaller and stretched over
// the whole frame: the cube stays where it was at full resolution, only its edges soften.
TEST_F(SceneRendererTest, ASceneScaleBelowOneStretchesTheSmallerSceneOverTheWholeFrame) {
    AddCamera();
    // About 16 pixels sideways and 8 up from the centre, while the centre row still crosses the
    // cube.
    const engine::Vector3 at{0.6f, 0.3f, 0};
    auto& cube = AddMesh("Cube", at, MakeMaterial({1, 0.5f, 0}));
    // Inclusive pixel range; -1 means that no pixel matched.
    struct Span {
        int first = -1, last = -1;
    };
    // The wide tolerance of 40 accepts edge pixels that are slightly blended by the stretch.
    auto orange = [&](int x, int y) { return Near(At(x, y), {255, 128, 0}, 40); };
    auto across = [&](int y) {
        Span span;
        for (int x = 0; x < Width; ++x)
            if (orange(x, y)) span.last = x, span.first = span.first < 0 ? x : span.first;
        return span;
    };
    auto down = [&](int x) {
        Span span;
        for (int y = 0; y < Height; ++y)
            if (orange(x, y)) span.last = y, span.first = span.first < 0 ? y : span.first;
        return span;
    };
    DrawFrame();
    const Span wide = across(Height / 2);
    // Without a match the middle would come out as column -1, outside the picture.
    ASSERT_GE(wide.first, 0);
    const int middle = (wide.first + wide.last) / 2;
    const Span tall = down(middle);
    // Off centre both ways, so a stretch from the wrong corner or of the wrong size moves it.
    ASSERT_TRUE(std::abs(middle - Width / 2) > 4 && std::abs((tall.first + tall.last) / 2 - Height / 2) > 4)
        << middle << " " << tall.first << ".." << tall.last;
    for (float scale : {0.5f, 0.25f}) {
        SCOPED_TRACE(scale);
        // A frame without the cube first: what the stretched scene leaves uncovered would show it.
        cube.GetTransform().SetPosition({0, 100, 0});
        window->Renderer()->Settings().sceneScale = 1;
        DrawFrame();
        cube.GetTransform().SetPosition(at);
        window->Renderer()->Settings().sceneScale = scale;
        DrawFrame();
        // Two scene pixels, measured in frame pixels: 4 at half scale and 8 at a quarter.
        const float slack = 2.0f / scale;
        // Measured along the same row and column as the full-size frame, so the ends compare
        // directly.
        const Span w = across(Height / 2), t = down(middle);
        EXPECT_NEAR(w.first, wide.first, slack);
        EXPECT_NEAR(w.last, wide.last, slack);
        EXPECT_NEAR(t.first, tall.first, slack);
        EXPECT_NEAR(t.last, tall.last, slack);
        EXPECT_TRUE(Near(At(2, 2), {0, 0, 0}, 3)) << At(2, 2);
        EXPECT_TRUE(Near(At(Width - 3, Height - 3), {0, 0, 0}, 3)) << At(Width - 3, Height - 3);
    }
}

} // namespace
