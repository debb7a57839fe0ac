#pragma once
// A button that opens an address. This build has no browser to hand it to: the click logs the
// address and tells it to the interface's watcher (UiEvents).

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

namespace Velmora {

class OpenURLButton final : public engine::Behaviour {
public:
    // Authored.
    std::string _url;

    void Open();

protected:
    void Awake() override;

private:
    engine::Button* _button = nullptr;
};

} // namespace Velmora
