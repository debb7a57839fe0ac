/*
 * Maps the developer UI calls onto Dear ImGui, with ids that include an item's position so that
 * equal labels don't clash. Item() runs before a widget and swaps the previous number on the id
 * stack for the next. Windows, scroll areas and tooltips push a 0 for the first swap to pop, and
 * pop the last number when they close. Row, group and scroll state is kept in members between the
 * Begin and End calls, so these must be paired.
 */
#include "engine/devui/imgui/ImGuiDevUi.h"

#include <limits>

#include <imgui.h>
#include <imgui_internal.h> // GetActiveID: the field being typed in
#include <imgui_stdlib.h>

namespace engine {

// The number depends on drawing order: an item added or left out earlier shifts the ids of those
// after it.
void ImGuiDevUi::Item() {
    if (_inRow && !_firstInRow) ImGui::SameLine();
    _firstInRow = false;
    ImGui::PopID();
    ImGui::PushID(++_item);
}

bool ImGuiDevUi::Button(std::string_view label, bool enabled) {
    Item();
    _drawn.emplace_back(label);
    if (!enabled) ImGui::BeginDisabled();
    const bool pressed = ImGui::Button(std::string(label).c_str());
    if (!enabled) ImGui::EndDisabled();
    return pressed && enabled;
}

void ImGuiDevUi::Label(std::string_view text) {
    Item();
    _drawn.emplace_back(text);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void ImGuiDevUi::Label(std::string_view text, float width) {
    Item();
    _drawn.emplace_back(text);
    const float start = ImGui::GetCursorPosX();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    // With start 8, width 100 and scale 2 the offset is 208, however long the text is. Without the
    // flag below, Item() in a row would move the next item back beside the text.
    ImGui::SameLine(start + width * ImGui::GetIO().FontGlobalScale);
    _firstInRow = true; // already placed beside
}

bool ImGuiDevUi::TextField(std::string_view id, std::string& text) {
    Item();
    // Typed text waits here until it is committed, so `text` doesn't see half-finished edits.
    std::string& buffer = _buffers[std::string(id)];
    // Taken after Item(), under the same id stack as the InputText below, so that the two ids
    // match.
    const ImGuiID widget = ImGui::GetID("##field");
    // While the developer types, the field shows what was typed, not the stored value.
    if (ImGui::GetActiveID() != widget) buffer = text;
    ImGui::SetNextItemWidth(ImGui::GetFontSize() * 8);
    const bool entered = ImGui::InputText("##field", &buffer, ImGuiInputTextFlags_EnterReturnsTrue);
    if (!entered && !ImGui::IsItemDeactivatedAfterEdit()) return false;
    text = buffer;
    return true;
}

void ImGuiDevUi::BeginRow() {
    _inRow = true;
    _firstInRow = true;
}

void ImGuiDevUi::EndRow() { _inRow = false; }

void ImGuiDevUi::BeginGroup(std::string_view style) {
    // EndGroup() picks its closing calls by this flag, so no other group may open inside a
    // tooltip.
    _tooltip = style == "tooltip";
    if (_tooltip) {
        // The tip's rectangle: (10, 50), 300 x 100, scaled like the rest.
        const float scale = ImGui::GetIO().FontGlobalScale;
        ImGui::SetNextWindowPos(ImVec2(10 * scale, 50 * scale));
        ImGui::SetNextWindowSize(ImVec2(300 * scale, 100 * scale));
        ImGui::Begin("##tip", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs);
        ImGui::PushID(0); // every window keeps its own id stack
    } else {
        ImGui::Separator();
        ImGui::BeginGroup();
    }
}

void ImGuiDevUi::EndGroup() {
    if (_tooltip) {
        ImGui::PopID();
        ImGui::End();
    } else {
        ImGui::EndGroup();
    }
    _tooltip = false;
}

bool ImGuiDevUi::BeginWindow(std::string_view title) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(display.x * 0.02f, display.y * 0.02f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(display.x * 0.96f, display.y * 0.45f), ImGuiCond_FirstUseEver);
    const bool open = ImGui::Begin(std::string(title).c_str());
    ImGui::PushID(0);
    // Restarting the count gives a widget the same id in every frame while the order of items
    // holds; a field being typed in relies on that.
    _item = 0;
    return open;
}

void ImGuiDevUi::EndWindow() {
    ImGui::PopID();
    ImGui::End();
}

void ImGuiDevUi::BeginScroll(std::string_view id, float& scrollY) {
    Item();
    // The negative height leaves room for one framed row below, where the console puts its command
    // field.
    ImGui::BeginChild(std::string(id).c_str(), ImVec2(0, -ImGui::GetFrameHeightWithSpacing()), true);
    // The largest float asks for the end: EndScroll() then scrolls to the cursor, which stands
    // below the last item.
    _scrollToEnd = scrollY == std::numeric_limits<float>::max();
    if (!_scrollToEnd && scrollY != ImGui::GetScrollY()) ImGui::SetScrollY(scrollY);
    // The caller's float must live until EndScroll(), which writes the position into it.
    _scroll = &scrollY;
    ImGui::PushID(0);
}

void ImGuiDevUi::EndScroll() {
    ImGui::PopID();
    if (_scrollToEnd) ImGui::SetScrollHereY(1.0f);
    if (_scroll) *_scroll = ImGui::GetScrollY();
    _scroll = nullptr;
    ImGui::EndChild();
}

namespace {

int CommandCallback(ImGuiInputTextCallbackData* data) {
    const auto& hooks = *static_cast<const IDevUi::CommandHooks*>(data->UserData);
    std::string replaced;
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCompletion && hooks.complete)
        replaced = hooks.complete(std::string(data->Buf, static_cast<std::size_t>(data->BufTextLen)));
    else if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory && hooks.history)
        replaced = hooks.history(data->EventKey == ImGuiKey_UpArrow ? -1 : 1);
    else
        return 0;
    // Going through these calls keeps ImGui's length and cursor in step: "he" completed to "help"
    // leaves the cursor after the p. An empty replacement clears the line.
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, replaced.c_str());
    return 0;
}

} // namespace

bool ImGuiDevUi::CommandField(std::string_view id, std::string& text, const CommandHooks& hooks) {
    Item();
    ImGui::SetNextItemWidth(-1);
    const ImGuiInputTextFlags flags =
        ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCompletion | ImGuiInputTextFlags_CallbackHistory;
    // The std::string overload grows the text itself and passes the other events on to the
    // callback. The cast only suits the void pointer; the callback reads the hooks and doesn't
    // change them.
    const bool entered = ImGui::InputText(std::string("##").append(id).c_str(), &text, flags, &CommandCallback,
                                          const_cast<CommandHooks*>(&hooks));
    // Typing goes on in the field after Enter, and it has the keyboard when the console opens.
    if (entered || ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere(-1);
    return entered;
}

} // namespace engine
