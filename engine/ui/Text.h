#pragma once
// A UI text: `text` drawn at `fontSize` in `color`, placed by `alignment`. With `richText` the markup
// tags <b>, <i>, <color=...>, <size=...> (and their closing tags) style the text and are not shown;
// PlainText() gives what is shown. The preferred size is an estimate from the font size and the longest
// line (headless builds have no font metrics): 0.55 em per character, 1.2 em per line; the window build
// measures with the real font.

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text final : public Graphic, public LayoutInput {
public:
    // Authored.
    std::string text;
    bool richText = true;
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string font;
    float lineSpacing = 1;
    // Best fit: a text that does not fit its rectangle (a word wider than it, or more lines than it
    // holds) is drawn smaller, down to minFontSize (0: half of fontSize); words are never broken while a
    // smaller size still fits.
    bool bestFit = true;
    float minFontSize = 0;

    // The smallest share of fontSize best fit may go down to.
    float MinFontScale() const {
        if (fontSize <= 0) return 1;
        const float smallest = minFontSize > 0 ? minFontSize / fontSize : 0.5f;
        return smallest < 1 ? smallest : 1;
    }

    // A new text marks the UI layout dirty (the same text again does not).
    void SetText(std::string value);
    // The text without markup tags (the text itself when rich text is off).
    std::string PlainText() const;

    Vector2 PreferredSize() const override;

    // The window build measures texts with the real font (the renderer installs it); without one the
    // estimate above is used. Pass an empty function to go back to the estimate.
    static void SetMeasure(std::function<Vector2(const Text&)> measure);

protected:
    void OnAttached() override { WatchLayout(*this); }
    void OnDetached() override { UnwatchLayout(); }
    bool TakeLayoutChange() override;

private:
    // What the last layout pass saw of what sizes the text (copies keep their capacity).
    std::string _seenText, _seenFont;
    float _seenFontSize = 14, _seenLineSpacing = 1;
    bool _seenRichText = true;
};

} // namespace engine
