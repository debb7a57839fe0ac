#pragma once
// An image asset (data/assets/**/<name>.json: {"type": "Texture", "file": "textures/ground.png", "width":
// 512, "height": 512}). Headless code only carries the reference and the size; the renderer loads the pixels
// from `file` (relative to the data root). Render targets are textures without a file.

#include <string>

#include "engine/data/Asset.h"

namespace engine {

class Texture : public Asset {
public:
    std::string file;
    int width = 0;
    int height = 0;
};

} // namespace engine
