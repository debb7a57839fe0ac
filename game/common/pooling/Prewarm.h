#pragma once

#include <memory>

namespace engine {
class Template;
}

namespace Velmora {

// One template to keep ready, and how many idle instances of it.
struct Prewarm {
    std::shared_ptr<engine::Template> prefab;
    int count = 0;
    bool changeParentOnDisable = true; // authored, read by nothing
};

} // namespace Velmora
