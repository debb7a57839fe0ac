#pragma once
// The immediate-mode UI the developer tools draw with, called every frame while a panel shows. The
// window's overlay implements it over Dear ImGui (engine/devui/imgui); tests implement it with a
// scripted fake. No UI library type appears here.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class IDevUi {
public:
    virtual ~IDevUi() = default;

    // True on the frame the button is pressed; a disabled button is drawn greyed and never pressed.
    virtual bool Button(std::string_view label, bool enabled = true) = 0;
    virtual void Label(std::string_view text) = 0;
    // A label `width` pixels wide (before UI scaling).
    virtual void Label(std::string_view text, float width) = 0;
    // An editable text showing `text`. True on the frame an edit is committed (Enter or leaving the
    // field after a change); `text` then holds the typed text. `id` tells fields of one frame apart.
    virtual bool TextField(std::string_view id, std::string& text) = 0;
    // Items drawn between these sit side by side.
    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;
    // A framed box of the named style ("group").
    virtual void BeginGroup(std::string_view style) = 0;
    virtual void EndGroup() = 0;

    // The default implementations below draw inline (a scripted UI needs nothing more).
    // A window of its own; false when it is collapsed (skip its contents, still call EndWindow).
    virtual bool BeginWindow(std::string_view title) { return !title.empty(); }
    virtual void EndWindow() {}
    // A scrolled area; `scrollY` is where it starts and, after EndScroll, where the user left it.
    virtual void BeginScroll(std::string_view id, float& scrollY) {}
    virtual void EndScroll() {}
    // A command line: like TextField, committed by Enter; Tab replaces the text by complete(text), the
    // up and down arrows by history(-1 / +1).
    struct CommandHooks {
        std::function<std::string(const std::string&)> complete;
        std::function<std::string(int step)> history;
    };
    virtual bool CommandField(std::string_view id, std::string& text, const CommandHooks& hooks) {
        return TextField(id, text);
    }
};

} // namespace engine
