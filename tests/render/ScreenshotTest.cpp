#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <stb/stb_image.h>

namespace {

namespace fs = std::filesystem;

struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    bool Load(const fs::path& file) {
        int channels = 0;
        stbi_set_flip_vertically_on_load(0);
        unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
        if (!data) return false;
        rgba.assign(data, data + static_cast<std::size_t>(width * height * 4));
        stbi_image_free(data);
        return true;
    }
    // Share of the pixels of a region (fractions of the image, from the top-left) that `test` accepts.
    template <typename F> double Share(double x0, double y0, double x1, double y1, F test) const {
        int hits = 0, total = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
                hits += test(p[0], p[1], p[2]) ? 1 : 0;
                ++total;
            }
        return total ? static_cast<double>(hits) / total : 0;
    }
};

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("velmora-shots-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    int Run(const std::string& arguments) {
        std::string command = std::string(VELMORA_BINARY) + " --data-dir " + (folder / "data").string() + " " +
                              arguments + " > " + (folder / "out.txt").string() + " 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path folder;
};

TEST_F(ScreenshotTest, MainMenuAndALevelInPlayShowTheirUiAndArena) {
    std::string script = std::string(VELMORA_DATA_DIR) + "/automation/ThreeLevels.json";
    // The menu once the loading screen faded; play after the script pressed start.
    ASSERT_EQ(Run("--offscreen --screen 270x480 --screenshot " + (folder / "menu.png").string() + " --at 2"), 0);
    ASSERT_EQ(Run("--offscreen --screen 270x480 --dev --input " + script + " --screenshot " +
                  (folder / "play.png").string() + " --at 1.5"),
              0);
    Png menu, play;
    ASSERT_TRUE(menu.Load(folder / "menu.png"));
    ASSERT_TRUE(play.Load(folder / "play.png"));
    EXPECT_EQ(menu.width, 270);
    EXPECT_EQ(menu.height, 480);

    auto orange = [](int r, int g, int b) { return r > 200 && g > 90 && g < 190 && b < 90; };
    auto white = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
    auto wood = [](int r, int g, int b) { return r > g && g > b && r - b > 50; };
    // The start button in the lower middle, the title's white letters at the top.
    EXPECT_GT(menu.Share(0.3, 0.76, 0.7, 0.82, orange), 0.5);
    EXPECT_GT(menu.Share(0.1, 0.15, 0.9, 0.24, white), 0.1);
    // In play the menu is gone and the court fills the middle of the screen.
    EXPECT_LT(play.Share(0.3, 0.76, 0.7, 0.82, orange), 0.05);
    EXPECT_GT(play.Share(0.1, 0.4, 0.9, 0.7, wood), 0.8);
}

TEST_F(ScreenshotTest, MismatchedScreenshotOptionsAreRejectedWithAClearMessage) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    for (Case c : {Case{"--offscreen --screenshot a.png", "1 files but 0 --at moments"},
                   Case{"--offscreen --screenshot a.png --at -1", "is before the start"}}) {
        SCOPED_TRACE(c.arguments);
        EXPECT_NE(Run(c.arguments), 0);
        std::FILE* out = std::fopen((folder / "out.txt").string().c_str(), "r");
        ASSERT_NE(out, nullptr);
        char buffer[4096] = {};
        std::size_t n = std::fread(buffer, 1, sizeof(buffer) - 1, out);
        std::fclose(out);
        EXPECT_NE(std::string(buffer, n).find(c.message), std::string::npos) << std::string(buffer, n);
    }
}

} // namespace
