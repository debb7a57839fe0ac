#pragma once
// Where the parts of a dialog template are, for whoever edits the template: the title, the texts, the
// icon, the button template, the close button, the panel and the row of buttons. The dialog itself
// (ModalWindow) finds its parts through its own references; nothing reads these.

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

namespace Velmora {

class ModalLayout final : public engine::Behaviour {
public:
    // Authored.
    engine::Text* _name = nullptr;
    engine::Text* _content = nullptr;
    engine::Text* _header = nullptr;
    engine::Image* _iconImage = nullptr;
    engine::SceneObject* _buttonPrefab = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::SceneObject* _modalPanelObject = nullptr;
    engine::RectTransform* _buttonsPanelTransform = nullptr;
};

} // namespace Velmora
