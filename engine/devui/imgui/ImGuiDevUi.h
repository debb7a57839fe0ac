#pragma once
// IDevUi over Dear ImGui, for one frame (between ImGui::NewFrame and ImGui::Render). Text fields keep
// what is being typed in `buffers`, which outlive the frame; every label and button text drawn is
// noted in `drawn`.

#include <map>
#include <string>
#include <vector>

#include "engine/devui/IDevUi.h"

namespace engine {

class ImGuiDevUi final : public IDevUi {
public:
    ImGuiDevUi(std::map<std::string, std::string>& buffers, std::vector<std::string>& drawn)
        : _buffers(buffers), _drawn(drawn) {}

    bool Button(std::string_view label, bool enabled) override;
    void Label(std::string_view text) override;
    void Label(std::string_view text, float width) override;
    bool TextField(std::string_view id, std::string& text) override;
    void BeginRow() override;
    void EndRow() override;
    void BeginGroup(std::string_view style) override;
    void EndGroup() override;
    bool BeginWindow(std::string_view title) override;
    void EndWindow() override;
    void BeginScroll(std::string_view id, float& scrollY) override;
    void EndScroll() override;
    bool CommandField(std::string_view id, std::string& text, const CommandHooks& hooks) override;

private:
    // Before each item: side by side inside a row, and an id of its own (labels repeat).
    void Item();

    std::map<std::string, std::string>& _buffers;
    std::vector<std::string>& _drawn;
    bool _inRow = false;
    bool _firstInRow = true;
    int _item = 0;
    bool _tooltip = false;
    float* _scroll = nullptr;
    bool _scrollToEnd = false;
};

} // namespace engine
