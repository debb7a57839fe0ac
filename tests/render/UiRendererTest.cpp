/*
 * Builds small trees of interface elements under one canvas, draws a frame and compares single
 * pixels with the colours expected there. The fixture supplies a camera with a black background
 * and the canvas; a test hangs elements below it, sets their properties and calls DrawFrame before
 * it reads any pixel, since a change shows only in the next frame. Elements draw in the order they
 * are created, so that order is part of what several tests check. The rich text and preferred size
 * tests draw nothing and look at the parsed runs or the measured size instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "RenderTestSupport.h"
#include "engine/effects/MeshRenderer.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/RenderReport.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using render_test::Near;
using render_test::RenderFixture;
using render_test::Rgb;

class UiRendererTest : public RenderFixture {
protected:
    void SetUp() override {
        // The base set-up must come first, because the camera and the canvas are created in its
        // engine.
        RenderFixture::SetUp();
        AddCamera(); // a black background
        auto& object = engine->Scenes().CreateObject("Canvas");
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Canvas>();
        canvas = &object;
    }

    // A child covering `anchors` (min x, min y, max x, max y) of its parent.
    engine::SceneObject& AddElement(const std::string& name, engine::Vector4 anchors = {0, 0, 1, 1},
                                    engine::SceneObject* parent = nullptr) {
        // Without a parent the element hangs directly under the canvas. Among siblings, the one
        // added later is drawn on top.
        auto& object = engine->Scenes().CreateObject(name, &(parent ? parent : canvas)->GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = {anchors.x, anchors.y};
        rect.anchorMax = {anchors.z, anchors.w};
        // With no extra size the element covers exactly its share of the parent: anchors 0 to 0.75
        // across a canvas 96 pixels wide give 72 pixels.
        rect.sizeDelta = {0, 0};
        return object;
    }

    // Counts over the whole frame, so it tells about one element only while nothing else is drawn.
    // The threshold, 60 out of a possible 765, leaves out black and nearly black pixels.
    int LitPixels() const {
        int lit = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                Rgb c = At(x, y);
                if (c.r + c.g + c.b > 60) ++lit;
            }
        return lit;
    }

    // Points to an object created through the engine's scenes; the fixture does not own it.
    engine::SceneObject* canvas = nullptr;
};

// A model hung in a screen-space canvas (a shop's preview) draws at its place on screen, over what came
// before it and under what comes after, and only inside its mask.
TEST_F(UiRendererTest, AModelInTheCanvasDrawsInItsPlaceBetweenItsSiblingsAndInsideItsMask) {
    auto& mask = AddElement("Mask", {0, 0, 0.75f, 1});
    mask.AddComponent<engine::RectMask>();
    AddElement("Back", {0, 0, 1, 1}, &mask).AddComponent<engine::Image>().color = {0, 0, 1, 1};
    // Equal minimum and maximum anchors make a point without size, at 0.6 of the mask's 72 pixels,
    // which is x 43.
    auto& pivot = AddElement("Pivot", {0.6f, 0.5f, 0.6f, 0.5f}, &mask);
    auto& model = engine->Scenes().CreateObject("Model", &pivot.GetTransform());
    // A canvas unit is one pixel here, so this scale makes the box 64 pixels wide.
    model.GetTransform().SetLocalScale({64, 64, 64});
    auto& box = model.AddComponent<engine::MeshRenderer>();
    box.mesh = "Box";
    box.SetSharedMaterial(MakeMaterial({1, 0, 0}));
    AddElement("Front", {0, 0, 0.3f, 1}, &mask).AddComponent<engine::Image>().color = {0, 1, 0, 1};
    DrawFrame();
    // The mask covers x 0..72, the box 64 px around x 43 (11..75), the later sibling x 0..21.
    EXPECT_TRUE(Near(At(43, Height / 2), {255, 0, 0}, 3)) << At(43, Height / 2);
    // Near the top edge the pixel is above the box but still inside the mask, so the blue image
    // created before the model shows.
    EXPECT_TRUE(Near(At(43, 6), {0, 0, 255}, 3)) << At(43, 6);
    // x 16 lies in both the box and the green image; the green one was created later and wins.
    EXPECT_TRUE(Near(At(16, Height / 2), {0, 255, 0}, 3)) << At(16, Height / 2);
    // x 74 is still inside the box, which ends at 75, but past the mask's edge at 72, so the
    // background remains.
    EXPECT_TRUE(Near(At(74, Height / 2), {0, 0, 0}, 3)) << At(74, Height / 2);
}

// One setting of a filled image, with pixels that must be white and pixels that must stay black.
// The meaning of origin depends on the method: 0 is the left side for a horizontal fill but the
// bottom for a vertical or radial one, and 2 is the top for a radial one.
struct FillCase {
    const char* name;
    engine::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<int, int>> filled, empty; // pixels from the top-left
};

TEST_F(UiRendererTest, FillAmountShowsTheExpectedPartOfTheImage) {
    const int q = Width / 4, h = Width / 2, e = Width - Width / 4;
    // The radial points sit one in each quadrant. A quarter clockwise from the top covers only the
    // upper right one, while three quarters clockwise from the bottom pass lower left, upper left
    // and upper right and leave the lower right black.
    const std::vector<FillCase> cases = {
        {"horizontal half from the left", engine::FillMethod::Horizontal, 0, true, 0.5f, {{q, h}}, {{e, h}}},
        {"horizontal half from the right", engine::FillMethod::Horizontal, 1, true, 0.5f, {{e, h}}, {{q, h}}},
        {"vertical quarter from the bottom", engine::FillMethod::Vertical, 0, true, 0.25f, {{h, Height - 4}}, {{h, h - 4}}},
        {"radial quarter clockwise from the top", engine::FillMethod::Radial360, 2, true, 0.25f, {{e, q}}, {{q, q}, {q, e}, {e, e}}},
        {"radial quarter counter-clockwise from the top", engine::FillMethod::Radial360, 2, false, 0.25f, {{q, q}}, {{e, q}, {e, e}}},
        {"radial three quarters clockwise from the bottom", engine::FillMethod::Radial360, 0, true, 0.75f, {{q, e}, {q, q}, {e, q}}, {{e, e}}},
        {"nothing", engine::FillMethod::Radial360, 0, true, 0.0f, {}, {{q, q}, {e, e}, {h, h}}},
    };
    auto& element = AddElement("Fill");
    auto& image = element.AddComponent<engine::Image>();
    image.type = engine::ImageType::Filled;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one image, so each sets every fill property anew; one left out would
        // keep the value of the case before.
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        DrawFrame();
        for (auto [x, y] : c.filled) EXPECT_TRUE(Near(At(x, y), {255, 255, 255}, 3)) << x << "," << y << " " << At(x, y);
        for (auto [x, y] : c.empty) EXPECT_TRUE(Near(At(x, y), {0, 0, 0}, 3)) << x << "," << y << " " << At(x, y);
    }
}

TEST_F(UiRendererTest, CanvasGroupOpacityMultipliesDownTheTreeAndZeroHidesTheSubtree) {
    auto& panel = AddElement("Panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    auto& inner = AddElement("Inner", {0, 0, 1, 1}, &panel);
    auto& innerGroup = inner.AddComponent<engine::CanvasGroup>();
    inner.AddComponent<engine::Image>().color = {1, 1, 1, 1};
    struct Case {
        float outer, inner;
        int expected;
    };
    // The image is white on black, so the grey read back is 255 times both opacities: 0.5 x 0.5
    // gives 63.75, expected as 64 within the tolerance of 3.
    for (Case c : {Case{1, 1, 255}, Case{0.5f, 1, 128}, Case{0.5f, 0.5f, 64}, Case{0, 1, 0}}) {
        group.alpha = c.outer;
        innerGroup.alpha = c.inner;
        DrawFrame();
        EXPECT_TRUE(Near(At(Width / 2, Height / 2), {c.expected, c.expected, c.expected}, 3))
            << c.outer << " x " << c.inner << ": " << At(Width / 2, Height / 2);
    }
}

TEST_F(UiRendererTest, RectMaskClipsItsSubtreeAndLaterSiblingsDrawOnTop) {
    auto& viewport = AddElement("Viewport", {0.25f, 0.25f, 0.75f, 0.75f});
    viewport.AddComponent<engine::RectMask>();
    // These anchors make the content three times as large as the viewport, enough to cover the
    // whole screen. Only the mask can then keep the corner pixel black.
    auto& content = AddElement("Content", {-1, -1, 2, 2}, &viewport);
    content.AddComponent<engine::Image>().color = {0, 1, 0, 1};
    // The badge hangs under the canvas, not the viewport, and is created after it, so it draws
    // over the masked content.
    auto& badge = AddElement("Badge", {0.45f, 0.45f, 0.55f, 0.55f});
    badge.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 3, Height / 3), {0, 255, 0}, 3)) << At(Width / 3, Height / 3);
    EXPECT_TRUE(Near(At(4, 4), {0, 0, 0}, 3)) << At(4, 4);
    EXPECT_TRUE(Near(At(Width / 2, Height / 2), {255, 0, 0}, 3)) << At(Width / 2, Height / 2);
}

// The localisation table: one row per key, one column per language.
std::vector<std::vector<std::string>> ReadCsv(const std::string& file) {
    // A file that cannot be opened leaves the text empty and the result without rows, which the
    // caller's check on the row count catches.
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    // Starts with one open row, so the first cell has somewhere to go.
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so this test must come before the one
            // that ends the quoting: "a ""b""" reads as a "b". Commas and line breaks inside
            // quotes fall through to plain text.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') cell += '"', ++i;
            else if (c == '"') quoted = false;
            else cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(cell), cell.clear();
        } else if (c == '\n') {
            rows.back().push_back(cell), cell.clear();
            rows.emplace_back();
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped, so files with either kind of line
            // ending give the same cells.
            cell += c;
        }
    }
    // Without a final line break the last cell is still waiting here. With one, the row opened
    // after it is empty and is removed below.
    if (!cell.empty()) rows.back().push_back(cell);
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

TEST_F(UiRendererTest, EveryLanguageOfTheLocalizationTableHasGlyphsAndDrawsThem) {
    auto rows = ReadCsv(std::string(VELMORA_DATA_DIR) + "/localization/export_Localization.csv");
    ASSERT_GT(rows.size(), 2u);
    const auto& header = rows.front();
    ASSERT_EQ(header.size(), 13u) << "the key and twelve languages";
    // The renderer's own font is asked, so the glyphs checked are those the label is drawn with.
    engine::FontAtlas& font = window->Renderer()->Font();
    auto& element = AddElement("Label");
    auto& text = element.AddComponent<engine::Text>();
    text.fontSize = 14;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // Column 0 holds the keys, so the languages start at 1.
    for (std::size_t column = 1; column < header.size(); ++column) {
        SCOPED_TRACE(header[column]);
        std::set<char32_t> missing;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (column >= rows[r].size()) continue;
            // Control characters such as line breaks need no glyph and are passed over. The set
            // names a missing character once, however many rows use it.
            for (char32_t c : engine::RichText::DecodeUtf8(rows[r][column]))
                if (!font.HasGlyph(c) && c >= 0x20) missing.insert(c);
        }
        std::string list;
        for (char32_t c : missing) list += " U+" + std::to_string(static_cast<unsigned>(c));
        EXPECT_TRUE(missing.empty()) << missing.size() << " characters without a glyph:" << list;

        text.text = rows[4][column]; // the attention header
        DrawFrame();
        // Having glyphs does not prove that they reach the screen, so some lit pixels are required
        // as well.
        EXPECT_GT(LitPixels(), 30) << text.text;
    }
}

TEST_F(UiRendererTest, RichTextTagsStyleRunsAndUnknownTagsStayVisible) {
    // Each change of style starts a new run, and a closing tag brings back the style before it: c
    // is red from the outer tag and 30 from the inner one, while d is white again.
    auto runs = engine::RichText::Parse("a<color=#FF0000>b<size=30>c</size></color><b>d</b><x>", true, {1, 1, 1, 1}, 10);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, U"a");
    EXPECT_EQ(runs[1].text, U"b");
    EXPECT_EQ(runs[1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].size, 30);
    EXPECT_EQ(runs[2].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(runs[4].text, U"<x>");
    // With rich text off even a known tag is kept as text, in a single run.
    EXPECT_EQ(engine::RichText::Parse("<b>x</b>", false, {1, 1, 1, 1}, 10).front().text, U"<b>x</b>");
}

TEST_F(UiRendererTest, TextPreferredSizeComesFromTheFontWhileTheRendererExists) {
    auto& element = AddElement("Label");
    auto& text = element.AddComponent<engine::Text>();
    text.fontSize = 20;
    text.text = "iiii";
    float narrow = text.PreferredSize().x;
    text.text = "WWWW";
    float wide = text.PreferredSize().x;
    EXPECT_GT(wide, narrow * 1.8f); // the estimate gives both the same width
    text.text = "WWWW\nWWWW";
    // The line break doubles the height to two lines of the font at size 20, within one unit.
    EXPECT_NEAR(text.PreferredSize().y, 2 * window->Renderer()->Font().LineHeight(20), 1.0f);
}

} // namespace

namespace {

TEST_F(UiRendererTest, AWorldImageWithTheDepthTestAlwaysDrawsOverTheModelInFrontOfIt) {
    // The box stands at the origin and the canvas 2 units behind it, 3 units wide, so the plate is
    // covered in the middle and shows at the sides.
    AddMesh("Box", {0, 0, 0}, MakeMaterial({1, 0, 0}));
    auto& world = engine->Scenes().CreateObject("WorldCanvas");
    world.GetTransform().SetPosition({0, 0, 2}); // behind the box
    world.AddComponent<engine::RectTransform>().sizeDelta = {3, 3};
    world.AddComponent<engine::Canvas>().renderMode = engine::CanvasRenderMode::WorldSpace;
    auto& plate = engine->Scenes().CreateObject("Plate", &world.GetTransform());
    auto& rect = plate.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& image = plate.AddComponent<engine::Image>();
    image.color = {1, 1, 1, 1};

    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2, Height / 2), {255, 0, 0}, 40)) << "hidden by the box: " << At(Width / 2, Height / 2);
    EXPECT_TRUE(Near(At(Width / 2 + Width / 4 - 2, Height / 2), {255, 255, 255}, 3)) << "beside it the plate shows: " << At(Width / 2 + Width / 4 - 2, Height / 2);

    // The depth test is changed on a copy, so it affects this image alone and not others that draw
    // with the same material.
    auto over = engine::Material::CopyOf(image.MaterialForRendering());
    over->depthTest = engine::CompareFunction::Always;
    image.SetMaterial(over);
    // The same centre pixel is drawn again with only the material changed, so turning from red to
    // white comes from the depth test.
    DrawFrame();
    EXPECT_TRUE(Near(At(Width / 2, Height / 2), {255, 255, 255}, 3)) << "over the box: " << At(Width / 2, Height / 2);
}

} // namespace
