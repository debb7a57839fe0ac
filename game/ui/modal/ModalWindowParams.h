#pragma once
// One dialog's content: a builder whose setters return the same object. A freshly constructed one
// is bare (no header, no pause, no close button); Default gives the usual dialog (the localized
// "attention_header" title, pausing, with a close button).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAnchor.h"

namespace Velmora {

class LocalizationService;

struct ButtonSetUp {
    std::string Text = "OK";
    std::shared_ptr<engine::Sprite> Image;
    float TextSize = 15;
    std::function<void()> OnClick;
    std::shared_ptr<engine::Sprite> CustomSprite;
    bool CloseOnClick = true;
    bool Interactable = true;
    bool IsBackButton = false;
    // The caption's localization code, when it has one: what the event file names as the choice.
    std::string Code;

    ButtonSetUp() = default;
    explicit ButtonSetUp(std::string text, std::function<void()> onClick = {},
                         std::shared_ptr<engine::Sprite> customSprite = {}, bool closeOnClick = true,
                         bool interactable = true, float textSize = 15, bool isBackButton = false,
                         std::shared_ptr<engine::Sprite> image = {})
        : Text(std::move(text)), Image(std::move(image)), TextSize(textSize), OnClick(std::move(onClick)),
          CustomSprite(std::move(customSprite)), CloseOnClick(closeOnClick), Interactable(interactable),
          IsBackButton(isBackButton) {}
};

enum class ModalWindowPosition { Top = 1, Middle = 4, Bottom = 7 };

class ModalWindowParams {
public:
    static constexpr const char* ATTENTION_HEADER_CODE = "attention_header";

    std::string Header;
    // The header's localization code, when it was set from one (the event file's title).
    std::string HeaderCode;
    std::string ContentBottom;
    std::string ContentRight;
    std::shared_ptr<engine::Sprite> Image;
    const void* RenderTexture = nullptr; // a live picture; the renderer owns what it points at
    engine::Vector2 RenderTextureSize{200, 200};
    float ImageLayoutHeight = 100;
    std::shared_ptr<engine::Sprite> Icon;
    std::function<void()> OnClosed;
    int Position = 0; // a TextAnchor value; carried, not applied
    bool Pause = false;
    bool CloseEnable = false;
    bool TopMenuEnabled = false;
    std::vector<ButtonSetUp> Buttons;

    static std::shared_ptr<ModalWindowParams> Default(LocalizationService* localization);

    ModalWindowParams& SetHeader(std::string header);
    ModalWindowParams& SetHeaderCode(std::string code, LocalizationService* localization);
    ModalWindowParams& SetContent(std::string text);
    ModalWindowParams& SetContentRight(std::string text);
    ModalWindowParams& SetImage(std::shared_ptr<engine::Sprite> sprite);
    ModalWindowParams& SetImageLayoutHeight(float height);
    ModalWindowParams& SetRenderTexture(const void* texture, engine::Vector2 size);
    ModalWindowParams& SetIcon(std::shared_ptr<engine::Sprite> sprite);
    ModalWindowParams& SetCloseEnable(bool enable);
    // Combines with a callback set before: both run, the earlier first.
    ModalWindowParams& SetOnClose(std::function<void()> callback);
    ModalWindowParams& SetPause(bool pause);
    ModalWindowParams& SetButtons(std::vector<ButtonSetUp> buttons);
    ModalWindowParams& SetTopBar(bool enabled);

    // Position 0..8 → the text alignment of that place; anything else is the centre.
    static engine::TextAnchor TextAlign(int position);
};

} // namespace Velmora
