// Weighted pick: zero weights are never chosen, the sum follows the weights, bad weights are reported.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "game/common/random/WeightedRandomConfig.h"

namespace Velmora {
namespace {

// Configs are built in code from a plain list of weights, then asked for their sum and for random
// indices drawn from the engine's generator. OnLoaded must follow the last push_back, so that it
// sees the complete list.
std::shared_ptr<WeightedRandomConfig> MakeConfig(std::initializer_list<int> values) {
    auto config = std::make_shared<WeightedRandomConfig>();
    for (int v : values) config->weights.push_back({"w" + std::to_string(config->weights.size()), v});
    config->OnLoaded();
    return config;
}

// A fixed seed repeats the same draws on each run, so the checks on counts cannot fail by chance
// now and then.
engine::EngineConfig Seeded(std::uint32_t seed) {
    engine::EngineConfig config;
    config.seed = seed;
    return config;
}

TEST(WeightedRandomConfig, PicksOnlyIndicesWithWeight) {
    engine::HeadlessHost host(Seeded(7));
    auto single = MakeConfig({0, 5, 0});
    for (int i = 0; i < 200; ++i) ASSERT_EQ(single->GetRandomIndex(host.GetEngine().GetRandom()), 1);

    auto mixed = MakeConfig({1, 0, 3});
    EXPECT_EQ(mixed->Sum(), 4);
    std::array<int, 3> counts{};
    // With weights 1, 0 and 3, about 100 of the 400 picks should be index 0 and 300 index 2; at()
    // throws on an index outside the list.
    for (int i = 0; i < 400; ++i) ++counts.at(static_cast<std::size_t>(mixed->GetRandomIndex(host.GetEngine().GetRandom())));
    EXPECT_EQ(counts[1], 0);
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[2], counts[0]) << "weight 3 against weight 1";
}

TEST(WeightedRandomConfig, WithoutWeightGivesIndexZero) {
    engine::HeadlessHost host;
    EXPECT_EQ(MakeConfig({})->GetRandomIndex(host.GetEngine().GetRandom()), 0);
    EXPECT_EQ(MakeConfig({0, 0})->GetRandomIndex(host.GetEngine().GetRandom()), 0);
}

TEST(WeightedRandomConfig, NegativeWeightIsReportedAndCountsAsZero) {
    engine::ScopedLogCapture capture;
    // The capture has to exist before the config is made. The -4 at index 1 adds nothing, so the
    // sum is 2 and not -2.
    auto config = MakeConfig({2, -4});
    EXPECT_EQ(config->Sum(), 2);
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "/weights/1/weight: weight -4 is negative"));
}

} // namespace
} // namespace Velmora
