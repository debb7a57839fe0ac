// The interface's event lines: what the views tell UiEvents, in the file's names; nothing once the
// writer is gone. (The "Language" line with its labels is checked end to end, InterfaceEndToEndTest.)

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../flow/FlowTestSupport.h"
#include "engine/automation/EventLog.h"
#include "engine/data/AssetDatabase.h"
#include "game/automation/InterfaceEvents.h"
#include "game/meta/skins/Skin.h"

namespace {

using namespace Velmora;
using nlohmann::json;

// Calls UiEvents directly, as the views would, and reads back what InterfaceEvents wrote through
// EventLog into a file in the fixture's folder. The test method compares that file before and
// after a call, so a missing, doubled or wrong line shows up at the call that caused it. Log and
// writer are built in declaration order from the inherited engine and folder, and they go in
// reverse, the writer before the log it refers to.
class InterfaceEventsTest : public ::testing::Test, protected flowtest::FlowFixture {
protected:
    std::vector<json> Lines() const {
        std::vector<json> lines;
        // A new stream on each call starts at the top of the file, so the result covers the whole
        // log so far. The log stays open meanwhile, so a line has to reach the file by the time
        // the call returns.
        std::ifstream in(file);
        for (std::string text; std::getline(in, text);) {
            json line = json::parse(text);
            // Frame and time depend on when the call was made; without them a line can be compared
            // whole with a literal.
            line.erase("frame");
            line.erase("time");
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path file = folder / "events.jsonl";
    std::unique_ptr<engine::EventLog> log = std::make_unique<engine::EventLog>(engine, file);
    std::unique_ptr<InterfaceEvents> writer = std::make_unique<InterfaceEvents>(engine, *log);
};

TEST_F(InterfaceEventsTest, EveryCallOfTheViewsIsOneLineInTheFilesNames) {
    auto red = std::make_shared<Skin>();
    auto gold = std::make_shared<Skin>();
    // The lottery lines are expected to carry these asset names; nothing else here gives the skins
    // a name.
    engine.Assets().Add("Red", red);
    engine.Assets().Add("Gold", gold);
    const std::string no = "NO";
    UiEvents& ui = UiEvents::Of(engine);
    struct Case {
        std::function<void()> tell;
        json line;
    };
    const std::vector<Case> cases = {
        {[&] { ui.Window("Shop", true); }, {{"event", "Window"}, {"name", "Shop"}, {"phase", "opened"}}},
        {[&] { ui.Window("Shop", false); }, {{"event", "Window"}, {"name", "Shop"}, {"phase", "closed"}}},
        {[&] { ui.ModalOpened("QUIT_QUESTION"); },
         {{"event", "Modal"}, {"title", "QUIT_QUESTION"}, {"phase", "opened"}}},
        {[&] { ui.ModalClosed("QUIT_QUESTION", &no); },
         {{"event", "Modal"}, {"title", "QUIT_QUESTION"}, {"phase", "closed"}, {"button", "NO"}}},
        {[&] { ui.ModalClosed("QUIT_QUESTION", nullptr); },
         {{"event", "Modal"}, {"title", "QUIT_QUESTION"}, {"phase", "closed"}, {"button", nullptr}}},
        {[&] { ui.OpenUrl("https://example.org"); }, {{"event", "OpenUrl"}, {"url", "https://example.org"}}},
        {[&] { ui.ShopPage(Rarity::Epic, 2); },
         {{"event", "ShopPage"}, {"page", RarityName(Rarity::Epic)}, {"index", 2}}},
        {[&] {
             ui.LotteryStarted(Rarity::Common, {red.get(), gold.get()});
         },
         {{"event", "Lottery"},
          {"phase", "started"},
          {"rarity", RarityName(Rarity::Common)},
          {"candidates", {"Red", "Gold"}}}},
        {[&] { ui.LotteryHighlighted(*gold); },
         {{"event", "Lottery"}, {"phase", "highlight"}, {"skin", "Gold"}}},
        {[&] { ui.LotteryEnded(*red); }, {{"event", "Lottery"}, {"phase", "ended"}, {"skin", "Red"}}},
    };
    // The count must grow by exactly one, which also makes back() valid and this call's own line.
    for (const Case& c : cases) {
        const std::size_t before = Lines().size();
        c.tell();
        const std::vector<json> lines = Lines();
        ASSERT_EQ(lines.size(), before + 1) << c.line.dump();
        EXPECT_EQ(lines.back(), c.line);
    }
    EXPECT_STREQ(InterfaceEvents::LanguageName(Language::RU), "RU");
    // 99 stands outside the enum's named values and must still yield a printable name.
    EXPECT_STREQ(InterfaceEvents::LanguageName(static_cast<Language>(99)), "None");

    // Only the writer goes; log and file stay, so an unchanged count means the call found no
    // listener.
    writer.reset();
    const std::size_t written = Lines().size();
    ui.Window("Shop", true);
    EXPECT_EQ(Lines().size(), written) << "no writer, no line";
}

} // namespace
