#pragma once
// Names of the shader properties the game's views set on materials (engine::Material takes
// properties by name): material.SetFloat(ShaderParams::desaturate, 1).

#include <string>

namespace Velmora {

struct ShaderParams {
    static inline const std::string desaturate = "_Desaturate";
    static inline const std::string alpha = "_Alpha";
    static inline const std::string mainTexture = "_MainTex";
    static inline const std::string color = "_Color";
    static inline const std::string rampTexture = "_Ramp";
    static inline const std::string rimTexture = "_RimRamp";
};

} // namespace Velmora
