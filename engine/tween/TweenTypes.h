#pragma once
// Small enumerations shared by the tween classes.

namespace engine {

// What a tween does at the end of each loop but the last.
enum class LoopType {
    Restart,     // jump back to the start value
    Yoyo,        // play the next loop backwards
    Incremental, // start the next loop where this one ended (the change adds up)
};

// Which clock a tween advances on.
enum class UpdateType {
    Scaled,   // the game clock: stops while the time scale is 0
    Unscaled, // the frame's real duration, whatever the time scale
};

// How a rotation tween given as Euler angles travels.
enum class RotateMode {
    Fast,          // each angle takes the shortest way to its end value (at most 180 degrees)
    FastBeyond360, // the angles move by exactly the difference of the values (360 is a full turn)
};

} // namespace engine
