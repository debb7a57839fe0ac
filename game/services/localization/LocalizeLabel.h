#pragma once
// Translates the text component on its object. The label's code is its authored text (or the code
// given to SetLocalizedText); it translates when it starts and again at every language change until
// it is destroyed or the game restarts (OnGameRestart).
//
// A code may join parts with "+": each part is trimmed; a part with a double quote is literal text
// (its surrounding quotes removed), any other part is a code looked up in the current language:
//   score_header + ": "    →  "SCORE: "
// An empty translation leaves the label as it is. A code the table lacks is logged once with the scene
// and the object ("LocalizeLabel.text") and shows as "[no code]CODE". With uppercaseMode the text is upper-cased (rich
// text markup tags are kept).
//
// The text component: an engine::Text on the same object whose richText flag equals
// richTextComponent, else the first engine::Text there; looked up once.

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/services/localization/LocalizationService.h"

namespace Velmora {

class LocalizeLabel final : public engine::Behaviour, public engine::di::Injectable<LocalizeLabel> {
public:
    bool uppercaseMode = true;
    bool richTextComponent = false;

    void Init(LocalizationService& localization);

    // Keeps the code, then ChangeText.
    void SetLocalizedText(std::string code);
    // Shows the translation of the kept code (see above). Does nothing once the label is destroyed.
    void ChangeText();
    // Stops following language changes.
    void OnGameRestart();

    const std::string& LocalizeCode() const { return _localizeCode; }
    // The text of a code in the current language, "+" parts and literals joined (not upper-cased).
    std::string LocalizedText(std::string_view code) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Text* TextComponent();
    void Unsubscribe();
    void ReportMissingCodes();

    engine::WeakRef<engine::Text> _text;
    bool _textLookedUp = false;
    std::string _localizeCode;
    LocalizationService* _localization = nullptr;
    bool _subscribed = false;
    bool _reportedMissingParts = false;
    std::string _reportedCode; // the code last checked against the table
};

} // namespace Velmora
