/*
 * Fills the plain data that ModalWindow::Open later reads. Most setters simply overwrite their
 * field, so their order is free. The two header setters share Header and HeaderCode, and the later
 * call decides both, while SetOnClose chains callbacks instead of replacing them.
 */
#include "game/ui/modal/ModalWindowParams.h"

#include "game/services/localization/LocalizationService.h"

namespace Velmora {

// With a null localization the title shows the bare code, as SetHeaderCode falls back to it.
std::shared_ptr<ModalWindowParams> ModalWindowParams::Default(LocalizationService* localization) {
    auto params = std::make_shared<ModalWindowParams>();
    params->SetHeaderCode(ATTENTION_HEADER_CODE, localization);
    params->Position = static_cast<int>(ModalWindowPosition::Middle);
    params->Pause = true;
    params->CloseEnable = true;
    return params;
}

ModalWindowParams& ModalWindowParams::SetHeader(std::string header) {
    Header = std::move(header);
    // A code left from an earlier SetHeaderCode would otherwise still be used as the title in the
    // recorded events.
    HeaderCode.clear();
    return *this;
}

ModalWindowParams& ModalWindowParams::SetHeaderCode(std::string code, LocalizationService* localization) {
    // The text is looked up before the next line moves the code away.
    Header = localization ? localization->GetLocalizedText(code) : code;
    HeaderCode = std::move(code);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetContent(std::string text) {
    ContentBottom = std::move(text);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetContentRight(std::string text) {
    ContentRight = std::move(text);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    Image = std::move(sprite);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetImageLayoutHeight(float height) {
    ImageLayoutHeight = height;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetRenderTexture(const void* texture, engine::Vector2 size) {
    RenderTexture = texture;
    RenderTextureSize = size;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    Icon = std::move(sprite);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetCloseEnable(bool enable) {
    CloseEnable = enable;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetOnClose(std::function<void()> callback) {
    if (!OnClosed) {
        OnClosed = std::move(callback);
    } else if (callback) {
        // The old callback is moved into the lambda before OnClosed is overwritten, so a third
        // call wraps the first two and they run 1, 2, 3. An empty callback leaves the existing one
        // untouched.
        OnClosed = [first = std::move(OnClosed), second = std::move(callback)] {
            first();
            second();
        };
    }
    return *this;
}

ModalWindowParams& ModalWindowParams::SetPause(bool pause) {
    Pause = pause;
    return *this;
}

ModalWindowParams& ModalWindowParams::SetButtons(std::vector<ButtonSetUp> buttons) {
    Buttons = std::move(buttons);
    return *this;
}

ModalWindowParams& ModalWindowParams::SetTopBar(bool enabled) {
    TopMenuEnabled = enabled;
    return *this;
}

engine::TextAnchor ModalWindowParams::TextAlign(int position) {
    // Keeps the cast within the nine places: 4 is passed on, while -1 and 9 both give the centre.
    if (position < 0 || position > 8) return engine::TextAnchor::MiddleCenter;
    return static_cast<engine::TextAnchor>(position);
}

} // namespace Velmora
