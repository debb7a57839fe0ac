#pragma once
// Pointer and key state of the current frame. Positions are pixels with the origin at the
// bottom-left of the screen. Hosts queue raw events between frames (SDL in the window, a script
// headless); the frame loop applies them at its input point, so every system of a frame sees
// the same state.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// The strips along the screen's edges that a phone's notch, rounded corners or home bar cover, in
// pixels: the UI keeps its controls out of them (engine/ui/SafeArea.h).
struct SafeAreaInsets {
    float top = 0, right = 0, bottom = 0, left = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};
enum class Key { Back };

class Input {
public:
    Vector2 PointerPosition() const { return _position; }
    bool PointerHeld() const { return _held; }
    bool PointerWentDown() const { return _down; }
    bool PointerWentUp() const { return _up; }
    bool KeyWentDown(Key key) const { return key == Key::Back && _backDown; }

    Vector2 ScreenSize() const { return _screen; }
    float ScreenWidth() const { return _screen.x; }
    float ScreenHeight() const { return _screen.y; }
    float Dpi() const { return _dpi; }
    void SetScreen(Vector2 sizePixels, float dpi) {
        _screen = sizePixels;
        _dpi = dpi;
    }

    SafeAreaInsets SafeArea() const { return _safeArea; }
    void SetSafeArea(const SafeAreaInsets& insets) { _safeArea = insets; }
    // What the insets leave of the screen, from its bottom-left corner (never of negative size).
    Vector2 SafeAreaMin() const { return {_safeArea.left, _safeArea.bottom}; }
    Vector2 SafeAreaMax() const;

    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    // Host side.
    void QueuePointer(PointerPhase phase, Vector2 position) { _queue.push_back({phase, position, false}); }
    void QueueKey(Key) { _queue.push_back({PointerPhase::Move, _position, true}); }
    void BeginFrame();
    // Listeners of raw pointer events (the UI event system); called in BeginFrame in event order.
    struct PointerEvent {
        PointerPhase phase;
        Vector2 position;
    };
    const std::vector<PointerEvent>& FrameEvents() const { return _frameEvents; }

private:
    struct Queued {
        PointerPhase phase;
        Vector2 position;
        bool backKey;
    };
    std::vector<Queued> _queue;
    std::vector<PointerEvent> _frameEvents;
    Vector2 _position{0};
    Vector2 _screen{1080, 1920};
    float _dpi = 440;
    SafeAreaInsets _safeArea;
    bool _held = false, _down = false, _up = false, _backDown = false;
    bool _multiTouch = true;
};

} // namespace engine
