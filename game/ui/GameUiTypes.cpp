/*
 * Describes the interface's components, assets and one enum to the engine's type registry, giving
 * each a text name and naming the members that can be reached by text. The work is one straight
 * pass through RegisterGameUiTypes, which keeps no state of its own. Each chain opens with a type
 * and goes on with its fields; Min and Lenient follow the Field they qualify. The text names are
 * independent of the C++ identifiers, so renaming a member in code leaves its registered name as
 * it was, and the string must be changed separately if the two are to stay alike.
 */
#include "game/ui/GameUiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/UiInstaller.h"
#include "game/ui/chest/ChestRoomView.h"
#include "game/ui/hud/LevelLabel.h"
#include "game/ui/hud/LevelProgressView.h"
#include "game/ui/hud/LevelWidgetView.h"
#include "game/services/localization/LocalizeLabel.h"
#include "game/ui/hud/CollectFlightView.h"
#include "game/ui/hud/LevelIntroView.h"
#include "game/ui/hud/ZoneLabel.h"
#include "game/ui/hud/ZoneNameLabel.h"
#include "game/ui/hud/ZoneProgressBar.h"
#include "game/ui/lists/Counter.h"
#include "game/ui/lists/ScrollRectSwipe.h"
#include "game/ui/lists/ScrolledPanel.h"
#include "game/ui/loading/LoadingWindow.h"
#include "game/ui/loading/TransitionEffectView.h"
#include "game/ui/modal/ModalConfig.h"
#include "game/ui/modal/ModalLayout.h"
#include "game/ui/modal/ModalWindow.h"
#include "game/ui/modal/ModalWindowRoot.h"
#include "game/ui/modal/SavingStoppedNotice.h"
#include "game/ui/pooling/WorldUIPoolInstaller.h"
#include "game/ui/signals/ActivateOnSignal.h"
#include "game/ui/signals/InvokeOnSignal.h"
#include "game/ui/signals/Signal.h"
#include "game/ui/signals/SignalEvent.h"
#include "game/ui/signals/SignalButton.h"
#include "game/ui/signals/SignalWindow.h"
#include "game/ui/shop/ShopTypes.h"
#include "game/ui/widgets/BlankControl.h"
#include "game/ui/widgets/ButtonTween.h"
#include "game/ui/widgets/LanguageButton.h"
#include "game/ui/widgets/ResultButtonLabel.h"
#include "game/ui/widgets/MoveInOutAnimation.h"
#include "game/ui/widgets/OpenURLButton.h"
#include "game/ui/widgets/ProjectNameLabel.h"
#include "game/ui/widgets/RewardedPresentButton.h"
#include "game/ui/widgets/StopwatchIndicator.h"
#include "game/ui/widgets/ToggleTween.h"
#include "game/ui/widgets/WorldUiOverEverything.h"
#include "game/ui/windows/CanvasGroupAnimation.h"
#include "game/ui/windows/CloseWindowOnGameStart.h"
#include "game/ui/windows/GameResultWindow.h"
#include "game/ui/windows/GameStateWindow.h"
#include "game/ui/windows/HardwareButton.h"
#include "game/ui/windows/MainMenuHardwareButton.h"
#include "game/ui/windows/ModalHardwareButton.h"
#include "game/ui/windows/SingleWindowGroup.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowCompanions.h"

namespace Velmora {

// The member pointers are checked by the compiler, so removing or renaming a member breaks the
// build here, but a misspelt string compiles. Component<T> and &T::member are used with the full
// class definitions, which is why this file includes the headers of what it registers.
void RegisterGameUiTypes(engine::TypeRegistry& r) {
    r.Component<WorldUIPoolInstaller>("WorldUIPoolInstaller");
    // modalConfig is a shared_ptr to a ModalConfig, and that type is registered as an asset in the
    // next statement. Both ends of the reference are therefore known to the registry by the time
    // this function returns.
    r.Component<UiInstaller>("UiInstaller").Field("modalConfig", &UiInstaller::modalConfig);
    r.Asset<ModalConfig>("ModalConfig")
        .Field("buttonGreen", &ModalConfig::buttonGreen)
        .Field("buttonBlue", &ModalConfig::buttonBlue)
        .Field("greenColor", &ModalConfig::greenColor)
        .Field("blueColor", &ModalConfig::blueColor);
    // The two signal kinds have separate asset names, and neither entry lists fields. The
    // components further down take their signals through fields such as signal, openSignals and
    // activateSignals.
    r.Asset<Signal>("Signal");
    r.Asset<ParamSignal>("ParamSignal");

    // An entry without a Field call registers the type's name alone. A member later added to such
    // a class stays out of the registry until a Field for it is added here.
    r.Component<Window>("Window");
    r.Component<SingleWindowGroup>("SingleWindowGroup");
    r.Component<GameStateWindow>("GameStateWindow").Field("state", &GameStateWindow::state);
    r.Component<GameResultWindow>("GameResultWindow").Field("result", &GameResultWindow::result);
    r.Component<CloseWindowOnGameStart>("CloseWindowOnGameStart");
    r.Asset<CanvasGroupFadeAnimation>("CanvasGroupFadeAnimation")
        .Field("duration", &CanvasGroupFadeAnimation::duration).Min(0)
        .Field("isIn", &CanvasGroupFadeAnimation::isIn);
    // Both durations declare a minimum of 0, so zero itself is within range while -0.1 is not.
    // bounceSize declares no minimum, and the bound on bounceDuration does not carry over to it.
    r.Asset<CanvasGroupBouncyAnimation>("CanvasGroupBouncyAnimation")
        .Field("fadeDuration", &CanvasGroupBouncyAnimation::fadeDuration).Min(0)
        .Field("bounceDuration", &CanvasGroupBouncyAnimation::bounceDuration).Min(0)
        .Field("bounceSize", &CanvasGroupBouncyAnimation::bounceSize);
    r.Component<ActivateGroupOnWindowOpenClose>("ActivateGroupOnWindowOpenClose")
        .Field("delayOpen", &ActivateGroupOnWindowOpenClose::delayOpen).Min(0)
        .Field("delayClose", &ActivateGroupOnWindowOpenClose::delayClose).Min(0);
    // Lenient is given twice because it belongs to one field at a time; written only after
    // animationClose, it would leave animationOpen unmarked.
    r.Component<AnimateWindowOpenClose>("AnimateWindowOpenClose")
        .Field("animationOpen", &AnimateWindowOpenClose::animationOpen).Lenient()
        .Field("animationClose", &AnimateWindowOpenClose::animationClose).Lenient();
    r.Component<EnableAnimationInWindow>("EnableAnimationInWindow");
    r.Component<ParticleOnWindowOpen>("ParticleOnWindowOpen");
    r.Component<TweenAnimateWindow>("TweenAnimateWindow")
        .Field("OnOpenTweenId", &TweenAnimateWindow::OnOpenTweenId)
        .Field("OnClosedTweenId", &TweenAnimateWindow::OnClosedTweenId);
    // The three button types each list priority in their own chain, and none of them uses Base as
    // ScrollRectSwipe does below. A field added to one of these chains is therefore not added to
    // the other two by this code, and has to be repeated wherever it is wanted.
    r.Component<HardwareButton>("HardwareButton").Field("priority", &HardwareButton::priority);
    r.Component<ModalHardwareButton>("ModalHardwareButton").Field("priority", &ModalHardwareButton::priority);
    r.Component<MainMenuHardwareButton>("MainMenuHardwareButton").Field("priority", &MainMenuHardwareButton::priority);

    // None of these ten fields is marked Lenient, in contrast to ModalLayout below, where each one
    // is. Moving a field between the two classes means deciding that mark again.
    r.Component<ModalWindow>("ModalWindow")
        .Field("closeButton", &ModalWindow::closeButton)
        .Field("icon", &ModalWindow::icon)
        .Field("headerText", &ModalWindow::headerText)
        .Field("imageLayout", &ModalWindow::imageLayout)
        .Field("image", &ModalWindow::image)
        .Field("rawImage", &ModalWindow::rawImage)
        .Field("textRight", &ModalWindow::textRight)
        .Field("textBottom", &ModalWindow::textBottom)
        .Field("buttonsPanel", &ModalWindow::buttonsPanel)
        .Field("bgButton", &ModalWindow::bgButton);
    r.Component<ModalWindowRoot>("ModalWindowRoot");
    r.Component<SavingStoppedNotice>("SavingStoppedNotice");
    // The leading underscore is part of the registered name: the field is known as "_name", not
    // "name". Tidying the member names in C++ must leave these strings alone unless the data that
    // uses them changes too.
    r.Component<ModalLayout>("ModalLayout")
        .Field("_name", &ModalLayout::_name).Lenient()
        .Field("_content", &ModalLayout::_content).Lenient()
        .Field("_header", &ModalLayout::_header).Lenient()
        .Field("_iconImage", &ModalLayout::_iconImage).Lenient()
        .Field("_buttonPrefab", &ModalLayout::_buttonPrefab).Lenient()
        .Field("_closeButton", &ModalLayout::_closeButton).Lenient()
        .Field("_modalPanelObject", &ModalLayout::_modalPanelObject).Lenient()
        .Field("_buttonsPanelTransform", &ModalLayout::_buttonsPanelTransform).Lenient();

    // A SignalButton exposes a single signal, while a SignalWindow has two separate fields, one
    // for opening and one for closing. All three are Lenient, unlike the signal fields of
    // SignalEvent, ActivateOnSignal and InvokeOnSignal further down.
    r.Component<SignalButton>("SignalButton").Field("signal", &SignalButton::signal).Lenient();
    r.Component<SignalWindow>("SignalWindow")
        .Field("openSignals", &SignalWindow::openSignals).Lenient()
        .Field("closeSignals", &SignalWindow::closeSignals).Lenient();
    r.Component<ResultButtonLabel>("ResultButtonLabel")
        .Field("successCode", &ResultButtonLabel::successCode)
        .Field("failureCode", &ResultButtonLabel::failureCode);
    r.Component<LanguageButton>("LanguageButton")
        .Field("language", &LanguageButton::language)
        .Field("selectedColor", &LanguageButton::selectedColor)
        .Field("normalColor", &LanguageButton::normalColor);

    r.Component<SignalEvent>("SignalEvent").Field("signals", &SignalEvent::signals);
    r.Component<ActivateOnSignal>("ActivateOnSignal")
        .Field("startActive", &ActivateOnSignal::startActive)
        .Field("activateSignals", &ActivateOnSignal::activateSignals)
        .Field("deactivateSignals", &ActivateOnSignal::deactivateSignals);
    // The signal fields share their names with those of ActivateOnSignal, but the chains are
    // separate: here they are joined by OnActivateSignal and OnDeactivateSignal, and there is no
    // startActive.
    r.Component<InvokeOnSignal>("InvokeOnSignal")
        .Field("activateSignals", &InvokeOnSignal::activateSignals)
        .Field("deactivateSignals", &InvokeOnSignal::deactivateSignals)
        .Field("OnActivateSignal", &InvokeOnSignal::OnActivateSignal)
        .Field("OnDeactivateSignal", &InvokeOnSignal::OnDeactivateSignal);

    // The nested type LevelLabel::Mode gets the flat name "LevelLabelMode", and its values are
    // known by the two strings paired here. A new enumerator has no text name until a pair is
    // added to this list. The enum is registered ahead of LevelLabel, whose mode field has this
    // type.
    r.Enum<LevelLabel::Mode>("LevelLabelMode", {{"Absolute", LevelLabel::Mode::Absolute}, {"WithinZone", LevelLabel::Mode::WithinZone}});
    r.Component<LevelLabel>("LevelLabel").Field("mode", &LevelLabel::mode).Field("offset", &LevelLabel::offset);
    r.Component<ZoneLabel>("ZoneLabel").Field("offset", &ZoneLabel::offset);
    r.Component<ZoneNameLabel>("ZoneNameLabel");
    // Coins, gems and keys each have an icon and a counter field, but only coins and gems have a
    // target; keys have keySlots in its place. The two time spans seconds and punchSeconds have
    // minimums above zero, so 0 is out of range for both, and 0.02 is in range for punchSeconds
    // but not for seconds. stagger, spread and the two scales may be 0, maxIcons starts at 1, and
    // arc and punch have no declared minimum.
    r.Component<CollectFlightView>("CollectFlightView")
        .Field("coinIcon", &CollectFlightView::coinIcon)
        .Field("gemIcon", &CollectFlightView::gemIcon)
        .Field("keyIcon", &CollectFlightView::keyIcon)
        .Field("coinCounter", &CollectFlightView::coinCounter)
        .Field("gemCounter", &CollectFlightView::gemCounter)
        .Field("keyCounter", &CollectFlightView::keyCounter)
        .Field("coinTarget", &CollectFlightView::coinTarget)
        .Field("gemTarget", &CollectFlightView::gemTarget)
        .Field("keySlots", &CollectFlightView::keySlots)
        .Field("seconds", &CollectFlightView::seconds).Min(0.05f)
        .Field("stagger", &CollectFlightView::stagger).Min(0)
        .Field("arc", &CollectFlightView::arc)
        .Field("spread", &CollectFlightView::spread).Min(0)
        .Field("maxIcons", &CollectFlightView::maxIcons).Min(1)
        .Field("popScale", &CollectFlightView::popScale).Min(0)
        .Field("landScale", &CollectFlightView::landScale).Min(0)
        .Field("punch", &CollectFlightView::punch)
        .Field("punchSeconds", &CollectFlightView::punchSeconds).Min(0.01f);
    r.Component<LevelIntroView>("LevelIntroView")
        .Field("panel", &LevelIntroView::panel)
        .Field("title", &LevelIntroView::title)
        .Field("news", &LevelIntroView::news)
        .Field("showSeconds", &LevelIntroView::showSeconds);
    r.Component<LevelWidgetView>("LevelWidgetView")
        .Field("backgroundSprite", &LevelWidgetView::backgroundSprite)
        .Field("activeMaterial", &LevelWidgetView::activeMaterial)
        .Field("inactiveMaterial", &LevelWidgetView::inactiveMaterial)
        .Field("currentIndicator", &LevelWidgetView::currentIndicator);
    r.Component<ZoneProgressBar>("ZoneProgressBar").Field("stageWidgets", &ZoneProgressBar::stageWidgets);
    r.Component<LevelProgressView>("LevelProgressView").Field("fill", &LevelProgressView::fill);
    r.Component<LoadingWindow>("LoadingWindow");
    // Shape, alpha and art each have a duration field of their own. Scale and rotation have a
    // starting value and an ease but no duration field, so a change to their timing cannot be
    // looked for under a matching name here.
    r.Component<TransitionEffectView>("TransitionEffectView")
        .Field("image", &TransitionEffectView::image)
        .Field("globalRectTransform", &TransitionEffectView::globalRectTransform)
        .Field("globalCanvas", &TransitionEffectView::globalCanvas)
        .Field("disableResetOnStart", &TransitionEffectView::disableResetOnStart)
        .Field("fadeInShapeAnimDuration", &TransitionEffectView::fadeInShapeAnimDuration)
        .Field("fadeInFromScale", &TransitionEffectView::fadeInFromScale)
        .Field("fadeInScaleEase", &TransitionEffectView::fadeInScaleEase)
        .Field("fadeInAlphaDuration", &TransitionEffectView::fadeInAlphaDuration)
        .Field("fadeInFromRotation", &TransitionEffectView::fadeInFromRotation)
        .Field("fadeInRotationEase", &TransitionEffectView::fadeInRotationEase)
        .Field("fadeInArtOffset", &TransitionEffectView::fadeInArtOffset)
        .Field("fadeInArtDuration", &TransitionEffectView::fadeInArtDuration)
        .Field("fadeInArtEase", &TransitionEffectView::fadeInArtEase)
        .Field("minimumShowTime", &TransitionEffectView::minimumShowTime);

    r.Component<ScrolledPanel>("ScrolledPanel");
    // Base names engine::ScrollRect as the parent type, so the chain lists just the four members
    // that ScrollRectSwipe adds. The "m_" prefix belongs to the registered names, as the
    // underscore does elsewhere.
    r.Component<ScrollRectSwipe>("ScrollRectSwipe")
        .Base<engine::ScrollRect>()
        .Field("m_Swipe", &ScrollRectSwipe::m_Swipe)
        .Field("m_AccuracyRatio", &ScrollRectSwipe::m_AccuracyRatio)
        .Field("m_QueueSize", &ScrollRectSwipe::m_QueueSize)
        .Field("m_ResetVerticalScrollOnSwipe", &ScrollRectSwipe::m_ResetVerticalScrollOnSwipe);
    // Each unit from days down to milliseconds has its own format field, so supporting another
    // unit would take a new member and a new Field line here. The label and the text around the
    // number are separate fields as well.
    r.Component<Counter>("Counter")
        .Field("_daysFormat", &Counter::_daysFormat)
        .Field("_hoursFormat", &Counter::_hoursFormat)
        .Field("_minutesFormat", &Counter::_minutesFormat)
        .Field("_secondsFormat", &Counter::_secondsFormat)
        .Field("_millisecondsFormat", &Counter::_millisecondsFormat)
        .Field("_updateRate", &Counter::_updateRate)
        .Field("_significantDigits", &Counter::_significantDigits)
        .Field("_prefix", &Counter::_prefix)
        .Field("_suffix", &Counter::_suffix)
        .Field("_useLocalization", &Counter::_useLocalization)
        .Field("_counterLabel", &Counter::_counterLabel);

    r.Component<ButtonTween>("ButtonTween").Field("target", &ButtonTween::target);
    r.Component<ToggleTween>("ToggleTween");
    r.Component<MoveInOutAnimation>("MoveInOutAnimation");
    r.Component<OpenURLButton>("OpenURLButton").Field("_url", &OpenURLButton::_url);
    r.Component<ProjectNameLabel>("ProjectNameLabel");
    r.Component<BlankControl>("BlankControl")
        .Field("raycastTarget", &BlankControl::raycastTarget)
        .Field("color", &BlankControl::color);
    // This type and the recursive one below each register their own comparison, so a value set on
    // one says nothing about the other.
    r.Component<DrawImageOverEverything>("DrawImageOverEverything").Field("comparison", &DrawImageOverEverything::comparison);
    r.Component<WorldUiOverEverythingRecursively>("WorldUiOverEverythingRecursively")
        .Field("comparison", &WorldUiOverEverythingRecursively::comparison);
    r.Component<StopwatchIndicator>("StopwatchIndicator").Field("_timerText", &StopwatchIndicator::_timerText);

    // Lenient covers panel alone; placement, resourceType and amount come before it in the chain
    // and stay unmarked.
    r.Component<RewardedPresentButton>("RewardedPresentButton")
        .Field("placement", &RewardedPresentButton::placement)
        .Field("resourceType", &RewardedPresentButton::resourceType)
        .Field("amount", &RewardedPresentButton::amount)
        .Field("panel", &RewardedPresentButton::panel).Lenient();
    // The first five lists run in parallel: entry i of each belongs to chest i of the room, so
    // reordering one list alone would mix up the chests. The view skips a missing or null entry,
    // and a chest without a label still shows its icon. keys is counted against the keys left
    // instead, not against chests. A sprite left empty hides the prize icon for that kind, whereas
    // the colours, which are not Lenient, are plain values that tint the icon.
    r.Component<ChestRoomView>("ChestRoomView")
        .Field("chestLabels", &ChestRoomView::chestLabels).Lenient()
        .Field("closedLooks", &ChestRoomView::closedLooks).Lenient()
        .Field("openedLooks", &ChestRoomView::openedLooks).Lenient()
        .Field("prizeIcons", &ChestRoomView::prizeIcons).Lenient()
        .Field("skinPivots", &ChestRoomView::skinPivots).Lenient()
        .Field("keys", &ChestRoomView::keys).Lenient()
        .Field("coinSprite", &ChestRoomView::coinSprite).Lenient()
        .Field("gemSprite", &ChestRoomView::gemSprite).Lenient()
        .Field("keySprite", &ChestRoomView::keySprite).Lenient()
        .Field("coinColor", &ChestRoomView::coinColor)
        .Field("gemColor", &ChestRoomView::gemColor)
        .Field("keyColor", &ChestRoomView::keyColor);

    // The shop's types go into the same registry through their own function, so a caller of
    // RegisterGameUiTypes gets them too and need not register them separately.
    RegisterShopTypes(r);
}

} // namespace Velmora
