// velmora_art OUTPUT_FOLDER: draws every texture and UI sprite of the game from shapes (rounded
// rectangles, circles, polygons, gradients) and writes them as PNGs under OUTPUT_FOLDER (data/textures).
// velmora_art --icons OUTPUT_FOLDER: the browser build's app icons (the web manifest's, the favicon).
// Shapes are anti-aliased by 4x4 supersampling; UI sprites are white so the images tint them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Hex(unsigned rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

class Canvas {
public:
    Canvas(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}

    // Paints `colour` over every pixel by the covered fraction of `inside` (x, y in pixels, y down).
    void Shape(const std::function<bool(float, float)>& inside, Rgba colour) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4))
                            ++hits;
                if (hits) Blend(x, y, colour, static_cast<float>(hits) / 16.0f);
            }
    }
    void Blend(int x, int y, Rgba c, float coverage) {
        Rgba& d = pixels[static_cast<std::size_t>(y * width + x)];
        float a = c.a * coverage;
        float out = a + d.a * (1 - a);
        if (out <= 0) return;
        d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
        d.a = out;
    }
    bool Save(const std::filesystem::path& file) const {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(pixels.size() * 4);
        auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        for (const Rgba& p : pixels) bytes.insert(bytes.end(), {channel(p.r), channel(p.g), channel(p.b), channel(p.a)});
        std::filesystem::create_directories(file.parent_path());
        return stbi_write_png(file.string().c_str(), width, height, 4, bytes.data(), width * 4) != 0;
    }

    int width, height;
    std::vector<Rgba> pixels;
};

std::function<bool(float, float)> RoundedRect(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return x >= x0 && x <= x1 && y >= y0 && y <= y1 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

std::function<bool(float, float)> Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

std::function<bool(float, float)> Ring(float cx, float cy, float r0, float r1) {
    return [=](float x, float y) {
        float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= r1 * r1 && d >= r0 * r0;
    };
}

// The outline of a rectangle, `t` thick inside its edges.
std::function<bool(float, float)> Frame(float x0, float y0, float x1, float y1, float t) {
    return [=](float x, float y) {
        bool inOuter = x >= x0 && x <= x1 && y >= y0 && y <= y1;
        bool inInner = x >= x0 + t && x <= x1 - t && y >= y0 + t && y <= y1 - t;
        return inOuter && !inInner;
    };
}

// Even-odd fill of a polygon.
std::function<bool(float, float)> Polygon(std::vector<std::pair<float, float>> points) {
    return [points](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            auto [xi, yi] = points[i];
            auto [xj, yj] = points[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}

std::vector<std::pair<float, float>> Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<std::pair<float, float>> out;
    for (int k = 0; k < points * 2; ++k) {
        float angle = -3.14159265f / 2 + static_cast<float>(k) * 3.14159265f / static_cast<float>(points);
        float r = k % 2 ? inner : outer;
        out.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return out;
}

const Rgba White{1, 1, 1, 1};

bool Write(const std::filesystem::path& root, const std::string& name, const Canvas& canvas) {
    bool ok = canvas.Save(root / name);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", (root / name).string().c_str());
    return ok;
}

// The app icon: the ball dropping through an orange hoop on the game's night blue. `content` is the
// share of the side the drawing may use: a maskable icon keeps it inside the circle every launcher's
// mask leaves (80 %), a plain one fills the square with rounded corners.
Canvas AppIcon(int size, bool maskable) {
    const float s = static_cast<float>(size);
    Canvas c(size, size);
    const Rgba night = Hex(0x10131A), orange = Hex(0xF5A524), ball = Hex(0xE8792B);
    if (maskable) c.Shape([](float, float) { return true; }, night);
    else c.Shape(RoundedRect(0, 0, s, s, s * 0.22f), night);
    const float k = maskable ? 0.8f : 1.0f; // the drawing shrinks into the safe zone
    auto at = [&](float v) { return s * (0.5f + (v - 0.5f) * k); };
    auto len = [&](float v) { return s * v * k; };
    // The ball above the hoop, with its seams.
    const float bx = at(0.5f), by = at(0.38f), br = len(0.2f);
    c.Shape(Circle(bx, by, br), ball);
    auto seam = [=](float x, float y) {
        float dx = x - bx, dy = y - by, w = br * 0.06f;
        bool cross = std::fabs(dx) < w || std::fabs(dy) < w;
        float left = std::hypot(x - (bx - br * 1.45f), dy), right = std::hypot(x - (bx + br * 1.45f), dy);
        return (cross || std::fabs(left - br * 1.05f) < w || std::fabs(right - br * 1.05f) < w) &&
               dx * dx + dy * dy < br * br * 0.94f;
    };
    c.Shape(seam, Hex(0x3A1A08, 0.8f));
    // The hoop in front of the ball's lower half, and the net under it.
    c.Shape(RoundedRect(at(0.22f), at(0.6f), at(0.78f), at(0.66f), len(0.03f)), orange);
    for (int k2 = 0; k2 < 5; ++k2) {
        const float x0 = 0.27f + 0.115f * static_cast<float>(k2);
        c.Shape(Polygon({{at(x0 - 0.012f), at(0.66f)}, {at(x0 + 0.012f), at(0.66f)}, {at(0.5f + (x0 - 0.5f) * 0.6f + 0.01f), at(0.86f)},
                         {at(0.5f + (x0 - 0.5f) * 0.6f - 0.01f), at(0.86f)}}),
                Hex(0xE8ECF4, 0.85f));
    }
    c.Shape(RoundedRect(at(0.33f), at(0.84f), at(0.67f), at(0.87f), len(0.015f)), Hex(0xE8ECF4, 0.85f));
    return c;
}

int WriteIcons(const std::filesystem::path& root) {
    bool ok = true;
    ok &= Write(root, "icon-512.png", AppIcon(512, false));
    ok &= Write(root, "icon-192.png", AppIcon(192, false));
    ok &= Write(root, "icon-maskable-512.png", AppIcon(512, true));
    ok &= Write(root, "apple-touch-icon.png", AppIcon(180, true)); // iOS rounds the corners itself
    ok &= Write(root, "favicon-32.png", AppIcon(32, false));
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") return WriteIcons(argv[2]);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_art OUTPUT_FOLDER (the data/textures folder)\n"
                             "       velmora_art --icons OUTPUT_FOLDER (the browser build's app icons)\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    bool ok = true;

    // UI: a rounded rectangle for sliced buttons and panels (border 40 px), a soft drop shadow, a circle.
    {
        Canvas c(128, 128);
        c.Shape(RoundedRect(2, 2, 126, 126, 38), White);
        ok &= Write(root, "ui/RoundedRect.png", c);
    }
    {
        Canvas c(128, 128);
        for (int k = 0; k < 12; ++k) {
            float inset = static_cast<float>(k) * 1.5f;
            c.Shape(RoundedRect(inset, inset, 128 - inset, 128 - inset, 44 - inset), {0, 0, 0, 0.05f});
        }
        ok &= Write(root, "ui/Shadow.png", c);
    }
    {
        Canvas c(128, 128);
        c.Shape(Circle(64, 64, 62), White);
        ok &= Write(root, "ui/Circle.png", c);
    }
    {
        // Top to bottom: opaque to clear (header shades, vignettes).
        Canvas c(4, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 4; ++x) c.pixels[static_cast<std::size_t>(y * 4 + x)] = {1, 1, 1, 1 - static_cast<float>(y) / 255.0f};
        ok &= Write(root, "ui/Gradient.png", c);
    }
    // Icons, white on clear, 128 px.
    {
        Canvas c(128, 128);
        c.Shape(RoundedRect(34, 24, 56, 104, 8), White);
        c.Shape(RoundedRect(72, 24, 94, 104, 8), White);
        ok &= Write(root, "ui/IconPause.png", c);
    }
    {
        Canvas c(128, 128);
        c.Shape(Polygon(Star(64, 68, 60, 26, 5)), White);
        ok &= Write(root, "ui/IconStar.png", c);
    }
    {
        Canvas c(128, 128);
        c.Shape(Circle(64, 64, 58), White);
        c.Shape(Ring(64, 64, 38, 46), {0, 0, 0, 0.25f});
        c.Shape(RoundedRect(58, 40, 70, 88, 5), {0, 0, 0, 0.25f});
        ok &= Write(root, "ui/IconCoin.png", c);
    }
    {
        Canvas c(128, 128);
        c.Shape(Polygon({{64, 8}, {118, 50}, {64, 120}, {10, 50}}), White);
        c.Shape(Polygon({{64, 8}, {90, 50}, {64, 120}, {38, 50}}), {0, 0, 0, 0.12f});
        c.Shape(Polygon({{10, 50}, {118, 50}, {98, 34}, {30, 34}}), {1, 1, 1, 0.0f});
        ok &= Write(root, "ui/IconGem.png", c);
    }
    {
        Canvas c(128, 128);
        c.Shape(Ring(40, 64, 14, 30), White);
        c.Shape(RoundedRect(64, 56, 120, 72, 6), White);
        c.Shape(RoundedRect(94, 64, 106, 92, 4), White);
        c.Shape(RoundedRect(108, 64, 120, 84, 4), White);
        ok &= Write(root, "ui/IconKey.png", c);
    }
    {
        // A ball: a circle with the seams of a basketball.
        Canvas c(128, 128);
        c.Shape(Circle(64, 64, 60), White);
        auto seam = [](float x, float y) {
            float dx = x - 64, dy = y - 64;
            bool vertical = std::fabs(dx) < 3, horizontal = std::fabs(dy) < 3;
            float left = std::hypot(x + 30, y - 64), right = std::hypot(x - 158, y - 64);
            return (vertical || horizontal || std::fabs(left - 80) < 3 || std::fabs(right - 80) < 3) &&
                   dx * dx + dy * dy < 58 * 58;
        };
        c.Shape(seam, {0, 0, 0, 0.35f});
        ok &= Write(root, "ui/IconBall.png", c);
    }
    {
        // The tutorial's gesture arrow, pointing right (+x): the view turns it.
        Canvas c(128, 128);
        c.Shape(RoundedRect(12, 50, 78, 78, 4), White);
        c.Shape(Polygon({{70, 16}, {118, 64}, {70, 112}}), White);
        ok &= Write(root, "ui/IconArrow.png", c);
    }
    {
        // The capture step's ring: twelve dashes, so its turning shows.
        Canvas c(128, 128);
        c.Shape(
            [](float x, float y) {
                const float r = std::hypot(x - 64, y - 64);
                const float a = std::fmod(std::atan2(y - 64, x - 64) * 57.29578f + 360.0f, 30.0f);
                return r >= 50 && r <= 60 && a < 20;
            },
            White);
        ok &= Write(root, "ui/DashedRing.png", c);
    }

    // The court: wood planks, the white boundary and the centre circle at the near end (the top of the
    // image is the court's near end, -Z, once mapped onto the floor's top face). The key is painted by
    // the basket's own decal, so it sits under the basket wherever the level puts it. One court per
    // colour theme: the warm default, and the themes of the easy, normal and hard fields (pale maple
    // with a teal circle, honey oak with a green one, dark walnut with a red one).
    auto court = [&](const char* file, std::uint32_t wood, std::uint32_t seam, std::uint32_t circle) {
        const int w = 512, h = 640;
        Canvas c(w, h, Hex(wood));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int plank = x / 32;
                float shade = 0.035f * static_cast<float>((plank * 7) % 5) - 0.06f;
                float grain = 0.02f * std::sin(static_cast<float>(y) * 0.05f + static_cast<float>(plank) * 1.7f);
                Rgba& p = c.pixels[static_cast<std::size_t>(y * w + x)];
                p.r += shade + grain, p.g += shade + grain, p.b += shade * 0.8f + grain;
                if (x % 32 == 0) p = Mix(p, Hex(seam), 0.5f);
            }
        const Rgba line{1, 1, 1, 0.92f};
        const float t = 6;
        c.Shape(Frame(14, 14, w - 14, h - 14, t), line);
        // Centre circle at the near end.
        c.Shape(Ring(256, 14, 70, 70 + t), line);
        c.Shape(Circle(256, 14, 26), Hex(circle, 0.9f));
        ok &= Write(root, file, c);
    };
    court("world/Court.png", 0xE9A86A, 0x9C6436, 0x3A7BD5);
    court("world/CourtEasy.png", 0xF1CE96, 0xB88E57, 0x2FA7A0);
    court("world/CourtNormal.png", 0xDE9A5C, 0x8A552A, 0x3C9A4E);
    court("world/CourtHard.png", 0xA8693F, 0x5E3518, 0xD2423A);
    // The later zones' themes: harbour blue-grey, desert sandstone, glacier ice, night violet, volcano basalt.
    court("world/CourtHarbour.png", 0x7FA3B8, 0x4A6B80, 0xF2B134);
    court("world/CourtDesert.png", 0xD8876A, 0x9E4F36, 0x2FA7A0);
    court("world/CourtIce.png", 0xCFE6F2, 0x8FB5CC, 0x3C5FD6);
    court("world/CourtNight.png", 0x5A4C86, 0x2F2654, 0x4FD1C5);
    court("world/CourtLava.png", 0x4A3F3B, 0x241C1A, 0xF26B1D);
    // The key under a basket, on a transparent ground: the painted lane with its circle and the
    // three-point line, 10 m wide and 7.05 m deep at 51.2 px/m. The hoop is 4.75 m from the top
    // edge (the court side) and the lane starts at the bottom edge (the baseline).
    {
        const float m = 51.2f;
        const int w = 512, h = 361;
        Canvas c(w, h, {1, 1, 1, 0}); // clear white, so filtering at the paint's edges does not darken it
        const Rgba line{1, 1, 1, 0.92f};
        const float t = 0.12f * m, hoopY = 5.0f * m, cx = 256;
        auto at = [&](float z) { return hoopY - z * m; }; // the basket's local z (to the court) to image y
        const float laneTop = at(3.3f), half = 2.4f * m;
        c.Shape([&](float x, float y) { return std::fabs(x - cx) < half && y > laneTop && y < static_cast<float>(h); },
                Hex(0xD9534F, 0.85f));
        c.Shape(Frame(cx - half, laneTop, cx + half, static_cast<float>(h) + t, t), line);
        c.Shape(Ring(cx, laneTop, 1.8f * m - t, 1.8f * m), line);
        const float arc = 4.75f * m;
        c.Shape([&](float x, float y) {
            float d = std::hypot(x - cx, y - hoopY);
            bool curve = y <= hoopY && d > arc - t && d < arc;
            bool sides = y > hoopY && std::fabs(std::fabs(x - cx) - (arc - t / 2)) < t / 2;
            return curve || sides;
        }, line);
        // The texture repeats: clear rows at the baseline keep the lane from bleeding into the far edge.
        for (int y = h - 2; y < h; ++y)
            for (int x = 0; x < w; ++x) c.pixels[static_cast<std::size_t>(y * w + x)] = {1, 1, 1, 0};
        ok &= Write(root, "world/Key.png", c);
    }
    // The backboard: white with a red frame and target square; the bottom of the image is its bottom.
    {
        Canvas c(256, 176, White);
        const Rgba red = Hex(0xE0483E);
        c.Shape(Frame(0, 0, 256, 176, 12), red);
        c.Shape(Frame(88, 84, 168, 150, 8), red);
        ok &= Write(root, "world/Backboard.png", c);
    }
    // The arena's padded walls: a vertical gradient with a light top edge.
    {
        Canvas c(8, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 8; ++x) {
                float v = static_cast<float>(y) / 127.0f;
                Rgba p = Mix(Hex(0xFFFFFF), Hex(0xC9D3F2), std::min(1.0f, v * 4));
                if (y > 112) p = Mix(p, Hex(0x8E9BC8), 0.5f);
                c.pixels[static_cast<std::size_t>(y * 8 + x)] = p;
            }
        ok &= Write(root, "world/Wall.png", c);
    }
    return ok ? 0 : 1;
}
