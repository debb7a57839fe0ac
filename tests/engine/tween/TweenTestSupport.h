#pragma once
// A headless engine with a 0.1 s frame for the tween tests, and a float the tweens animate.

#include <memory>

#include "engine/host/HeadlessHost.h"
#include "engine/tween/TweenEngine.h"

namespace tweentest {

inline engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR;
    return config;
}

class TweenFixture {
public:
    static constexpr double Frame = 0.1;

    TweenFixture() : host(Config(), Frame), tweens(engine::TweenEngine::Of(host.GetEngine())) {}

    // A tween of `value` towards `to` over `duration` seconds, linear unless changed.
    std::shared_ptr<engine::Tweener<float>> FloatTo(float to, float duration) {
        auto t = tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
        t->SetEase(engine::Ease::Linear);
        return t;
    }
    void Frames(int n) { host.RunFrames(n); }

    engine::HeadlessHost host;
    engine::TweenEngine& tweens;
    float value = 0;
};

} // namespace tweentest
