// Sprite lookup by id: the first entry wins, absent ids give none, repeated ids are reported.

#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "game/common/assets/SpriteDictionary.h"

namespace Velmora {
namespace {

TEST(SpriteDictionary, GetByIdFindsTheFirstEntryWithTheId) {
    auto coin = std::make_shared<engine::Sprite>();
    auto gem = std::make_shared<engine::Sprite>();
    auto otherCoin = std::make_shared<engine::Sprite>();
    auto dictionary = std::make_shared<SpriteDictionary>();
    dictionary->Add("coin", coin);
    dictionary->Add("gem", gem);
    dictionary->Add("coin", otherCoin);

    engine::ScopedLogCapture capture;
    dictionary->OnLoaded();
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Warning, "/_list/2/id: id 'coin' is listed before"));

    EXPECT_EQ(dictionary->GetById("coin"), coin);
    EXPECT_EQ(dictionary->GetById("gem"), gem);
    EXPECT_EQ(dictionary->GetById("key"), nullptr);
    EXPECT_EQ(dictionary->GetById(""), nullptr);
}

} // namespace
} // namespace Velmora
