/*
 * Runs the SDK module inside a headless host and checks its two outputs: the ready callback,
 * delivered by a later host step, and level reports, which go to the log, a file and listeners.
 * Counting callbacks around single steps shows both when an answer comes and how many come.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/log/Log.h"
#include "engine/platform/PublisherSdk.h"

namespace {

TEST(PublisherSdkTest, ReadyArrivesOnALaterFrameAndAgainWhenAskedAgain) {
    engine::HeadlessHost host(enginetest::TestConfig());
    auto& sdk = host.GetEngine().GetModule<engine::PublisherSdk>();
    int ready = 0;
    sdk.SetReadyHandler([&] { ++ready; });
    sdk.Initialize();
    sdk.Initialize(); // still starting: one answer
    // Initialize must not call the handler itself; the answer waits for the next step.
    EXPECT_EQ(ready, 0);
    host.Step();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(sdk.IsReady());
    sdk.Initialize(); // a restarted boot asks again
    EXPECT_EQ(ready, 1);
    host.Step();
    EXPECT_EQ(ready, 2);
}

TEST(PublisherSdkTest, ReportsAreLoggedWrittenAndObserved) {
    auto config = enginetest::TestConfig();
    // The process id keeps test runs at the same time out of each other's folder.
    config.dataFolder = std::filesystem::temp_directory_path() / ("velmora-sdk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(config.dataFolder);
    std::filesystem::create_directories(config.dataFolder);
    {
        engine::ScopedLogCapture log;
        engine::HeadlessHost host(config);
        auto& sdk = host.GetEngine().GetModule<engine::PublisherSdk>();
        std::vector<std::string> seen;
        sdk.AddReportListener([&](std::string_view report, int level) { seen.push_back(std::string(report) + std::to_string(level)); });
        sdk.ReportLevelStarted(3);
        sdk.ReportLevelCompleted(3);
        sdk.ReportLevelFailed(4);
        EXPECT_EQ(seen, (std::vector<std::string>{"level_started3", "level_completed3", "level_failed4"}));
        EXPECT_TRUE(log.Sink().Contains("Publisher SDK: level_completed 3"));
        // Read while the host is still alive, so a report must reach the file without waiting for
        // shutdown.
        std::ifstream in(sdk.ReportFile());
        std::string line;
        std::vector<nlohmann::json> lines;
        while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
        // Stops here on a wrong count, because the checks below index the third line.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2]["event"], "level_failed");
        EXPECT_EQ(lines[2]["level"], 4);
    }
    std::filesystem::remove_all(config.dataFolder);
}

} // namespace
