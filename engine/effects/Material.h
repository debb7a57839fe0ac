#pragma once
// A material: a shader name and named float, colour and texture properties (with per-texture offset and
// scale), plus the depth-test comparison. Authored as an asset:
//   {"type": "Material", "shader": "Unlit", "floats": {"_Transition": 0}, "colors": {"_Color": [1, 1, 1, 1]},
//    "textures": {"_MainTex": "ArrowTexture"}, "textureOffsets": {"_MainTex": [0, 0]}, "depthTest":
//    "LessEqual"}
// A material asset is shared by everything that references it; a renderer or UI graphic that needs its own
// values asks for a private copy (Renderer::GetMaterial, Material::CopyOf). Reading a property that was never
// set gives the default (0, white, no texture, offset 0, scale 1). Main thread only.

#include <map>
#include <memory>
#include <string>

#include "engine/data/Asset.h"
#include "engine/effects/CompareFunction.h"
#include "engine/effects/Texture.h"
#include "engine/math/Math.h"

namespace engine {

class Material final : public Asset {
public:
    static inline const std::string MainTexture = "_MainTex";
    static inline const std::string MainColor = "_Color";

    // Authored.
    std::string shader = "Standard";
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, Vector2> textureOffsets;
    std::map<std::string, Vector2> textureScales;
    CompareFunction depthTest = CompareFunction::LessEqual;
    int renderQueue = -1; // -1: the shader's own

    // A new material with the same values; `Original()` of the copy is `source` (or its original).
    static std::shared_ptr<Material> CopyOf(const Material& source);
    // The shared material this one was copied from, or null for an authored one.
    const Material* Original() const { return _original.get(); }
    bool IsCopy() const { return _original != nullptr; }

    bool HasFloat(const std::string& name) const { return floats.count(name) > 0; }
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    Color GetColor(const std::string& name = MainColor) const;
    void SetColor(const std::string& name, const Color& value) { colors[name] = value; }
    std::shared_ptr<Texture> GetTexture(const std::string& name = MainTexture) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        textures[name] = std::move(texture);
    }
    Vector2 GetTextureOffset(const std::string& name = MainTexture) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset) { textureOffsets[name] = offset; }
    Vector2 GetTextureScale(const std::string& name = MainTexture) const;
    void SetTextureScale(const std::string& name, const Vector2& scale) { textureScales[name] = scale; }

private:
    std::shared_ptr<const Material> _original;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
