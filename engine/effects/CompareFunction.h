#pragma once
// Depth-test comparison of a material (the renderer applies it). Values are stored as integers.

namespace engine {

enum class CompareFunction {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8, // draws over everything already drawn
};

} // namespace engine
