/*
 * Shows the translation of a kept code in the object's text component and redoes it when the
 * language changes. Start, SetLocalizedText and the language event all lead to ChangeText, which
 * finds the component, settles the code, reports unknown parts, joins the translated ones and
 * writes the result. Init must come before them, because lookups and the subscription go through
 * the service pointer it keeps.
 */
#include "game/services/localization/LocalizeLabel.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/services/localization/TextCase.h"

namespace Velmora {
namespace {

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // A non-blank character exists by now, so the backward search finds one too: " a b " gives
    // first 1, last 3 and a length of 3.
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string_view StripQuotes(std::string_view s) {
    while (!s.empty() && s.front() == '"')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == '"')
        s.remove_suffix(1);
    return s;
}

} // namespace

void LocalizeLabel::Init(LocalizationService& localization) {
    _localization = &localization;
}

void LocalizeLabel::Start() {
    ChangeText();
    // The flag keeps the handler registered at most once, so the single Remove in Unsubscribe
    // undoes it.
    if (!_subscribed) {
        _localization->OnLanguageChange.Add({this, &LocalizeLabel::ChangeText});
        _subscribed = true;
    }
}

void LocalizeLabel::OnDestroy() {
    Unsubscribe();
}

void LocalizeLabel::OnGameRestart() {
    Unsubscribe();
}

void LocalizeLabel::Unsubscribe() {
    // Restart and destruction both end here, so the second call, or a label that never started,
    // has nothing to remove.
    if (!_subscribed) return;
    _localization->OnLanguageChange.Remove({this, &LocalizeLabel::ChangeText});
    _subscribed = false;
}

void LocalizeLabel::SetLocalizedText(std::string code) {
    _localizeCode = std::move(code);
    ChangeText();
}

void LocalizeLabel::ChangeText() {
    if (IsDestroyed()) return;
    engine::Text* text = TextComponent();
    if (!text) {
        // ChangeText runs again at every language change; the flag limits this error to one per
        // label.
        if (!_reportedMissingParts)
            engine::Log::Error("LocalizeLabel on '{}': no Text component on the object",
                               GetSceneObject().Name());
        _reportedMissingParts = true;
        return;
    }
    // Authored text counts as the code only while none is kept. After the first SetText the
    // component holds a translation, which must not be looked up as a code.
    if (_localizeCode.empty()) _localizeCode = text->text;
    ReportMissingCodes();
    std::string localized = LocalizedText(_localizeCode);
    if (localized.empty()) return;
    if (uppercaseMode)
        localized = text->richText ? TextCase::ToUpperOutsideTags(localized) : TextCase::ToUpper(localized);
    text->SetText(std::move(localized));
}

std::string LocalizeLabel::LocalizedText(std::string_view code) const {
    std::string joined;
    for (std::size_t start = 0;;) {
        const std::size_t plus = code.find('+', start);
        // Trimming comes before the quotes are removed, so blanks inside a literal survive: the
        // part after the plus in score_header + ": " is trimmed to ": " with its quotes, then
        // stripped to a colon and a space.
        const std::string_view part =
            Trim(code.substr(start, plus == std::string_view::npos ? plus : plus - start));
        if (part.find('"') != std::string_view::npos)
            joined += StripQuotes(part);
        else
            joined += _localization->GetLocalizedText(part);
        if (plus == std::string_view::npos) return joined;
        start = plus + 1;
    }
}

// Once per code: a code the table lacks shows as "[no code]CODE" (visible on the screen); the log says
// where it was authored.
void LocalizeLabel::ReportMissingCodes() {
    // Both strings start empty, so an empty code is never scanned, and a language change does not
    // log the same code again.
    if (_reportedCode == _localizeCode) return;
    _reportedCode = _localizeCode;
    const std::string_view code = _localizeCode;
    // The bound includes the size because a trailing plus leaves start there: "A+" ends with start
    // 2 and an empty part, which is skipped.
    for (std::size_t start = 0; start <= code.size();) {
        const std::size_t plus = code.find('+', start);
        const std::string_view part = Trim(code.substr(start, plus == std::string_view::npos ? plus : plus - start));
        // The default comes back only for a code the table lacks.
        static constexpr std::string_view absent = "\x01" "absent";
        if (!part.empty() && part.find('"') == std::string_view::npos && _localization->GetLocalizedText(part, absent) == absent) {
            std::string path = GetSceneObject().Name();
            // Each parent is put in front, so the path reads from the root down to this object.
            for (const engine::Transform* t = GetSceneObject().GetTransform().Parent(); t; t = t->Parent())
                path = t->GetSceneObject().Name() + "/" + path;
            const engine::Scene* scene = GetSceneObject().GetScene();
            engine::Log::Error("{}: {}: LocalizeLabel.text: no translation has the code '{}'", scene ? scene->Name() : std::string("(no scene)"),
                               path, part);
        }
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
}

engine::Text* LocalizeLabel::TextComponent() {
    // A separate flag marks the search as done, since an empty _text may also mean that nothing
    // was found.
    if (!_textLookedUp) {
        _textLookedUp = true;
        auto texts = GetSceneObject().GetComponents<engine::Text>();
        engine::Text* chosen = texts.empty() ? nullptr : texts.front();
        for (engine::Text* text : texts)
            if (text->richText == richTextComponent) {
                chosen = text;
                break;
            }
        _text.Reset(chosen);
    }
    return _text.Get();
}

} // namespace Velmora
