#pragma once
// A hit-stop for the picture only: Hold(frames) keeps the last presented picture on screen for that
// many frames while the game runs on underneath (the window skips drawing and presenting). The game's
// clocks, steps and input never stop, so a run plays the same with or without it.

#include "engine/core/Engine.h"

namespace engine {

class FrameHold final : public EngineModule {
public:
    explicit FrameHold(Engine&) {}
    static FrameHold& Of(Engine& engine) { return engine.GetModule<FrameHold>(); }

    // Holds for at least `frames` more frames (a longer hold in progress is kept).
    void Hold(int frames) { _frames = frames > _frames ? frames : _frames; }
    int FramesLeft() const { return _frames; }
    // Called by the window once per frame: true (and one frame fewer) while the picture is held.
    bool TakeHeldFrame() {
        if (_frames <= 0) return false;
        --_frames;
        return true;
    }

private:
    int _frames = 0;
};

} // namespace engine
