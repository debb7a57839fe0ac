// The chest room as the player sees it: a chest that held a skin shows that skin's model standing in it
// (drawn with the interface, as in the shop), where a closed chest shows only wood, straps and lock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>
#include "PngPicture.h"

namespace {

namespace fs = std::filesystem;

struct Picture : render_test::PngPicture {
    // Share of the region's pixels (fractions of the picture from the top-left) in none of the chest's
    // colours: the wood, the gold and the glow are all orange to yellow, the room behind is dark blue.
    double UnlikeTheChest(double x0, double y0, double x1, double y1) const {
        return Share(x0, y0, x1, y1, [](int r, int g, int b) {
            const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
            const double value = hi / 255.0, saturation = hi ? (hi - lo) / static_cast<double>(hi) : 0;
            // Orange to yellow: red highest, blue lowest.
            const bool warm = r >= g && g >= b;
            return value > 0.4 && ((saturation > 0.3 && !warm) || saturation < 0.12);
        });
    }
};

class ChestRoomPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("velmora-chests-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The game's content with every chest holding `prize`.
    fs::path Content(const nlohmann::json& prize) {
        const fs::path content = folder / "content";
        fs::copy(VELMORA_DATA_DIR, content, fs::copy_options::recursive);
        const fs::path offers = content / "assets" / "offers" / "OffersConfig.json";
        nlohmann::json config = nlohmann::json::parse(std::ifstream(offers));
        config["chestRoomPrizes"] = nlohmann::json::array();
        for (int i = 0; i < 9; ++i) config["chestRoomPrizes"].push_back(prize);
        std::ofstream(offers) << config.dump(2);
        return content;
    }
    int Run(const std::string& arguments) {
        const std::string command = std::string(VELMORA_BINARY) + " --data-dir " + (folder / "data").string() + " " +
                                    arguments + " > " + (folder / "out.txt").string() + " 2>&1";
        return std::system(command.c_str());
    }

    fs::path folder;
};

TEST_F(ChestRoomPictureTest, AChestThatHeldASkinShowsItsModel) {
    const fs::path content = Content({{"kind", "SkinToken"}, {"amount", 200}});
    std::ofstream(folder / "chests.json") << R"([{"at": 1.0, "action": "click", "target": "ShopButton"},
        {"at": 1.6, "action": "click", "target": "ShopChestRoomButton"}, {"at": 2.6, "action": "click", "target": "Chest1"}])";
    ASSERT_EQ(Run("--offscreen --screen 270x480 --dev --command \"AddKeys 3\" --content " + content.string() + " --input " +
                  (folder / "chests.json").string() + " --seconds 3.6 --screenshot " + (folder / "before.png").string() + " " +
                  (folder / "after.png").string() + " --at 2.5 3.5"),
              0);
    Picture before, after;
    ASSERT_TRUE(before.Load(folder / "before.png"));
    ASSERT_TRUE(after.Load(folder / "after.png"));
    // The top left chest, below its label strip, and the closed one beside it.
    auto first = [](const Picture& p) { return p.UnlikeTheChest(0.12, 0.375, 0.34, 0.45); };
    auto second = [](const Picture& p) { return p.UnlikeTheChest(0.39, 0.375, 0.61, 0.45); };
    EXPECT_LT(first(before), 0.002) << "the closed chest shows something other than the chest";
    EXPECT_GT(first(after), 0.01) << "no model in the opened chest";
    EXPECT_LT(second(after), 0.002) << "the chest beside it opened too";
}

} // namespace
