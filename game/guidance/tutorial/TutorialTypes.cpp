/*
 * Registers the tutorial's step enum, config asset and view components with the type registry,
 * pairing the name of each listed field with a pointer to its member. Members set at run time,
 * such as the arrow view's target, are left out.
 */
#include "game/guidance/tutorial/TutorialTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/effects/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guidance/tutorial/BallCaptureUIView.h"
#include "game/guidance/tutorial/TutorialCaptureLineView.h"
#include "game/guidance/tutorial/TutorialConfig.h"
#include "game/guidance/tutorial/TutorialShootArrowView.h"
#include "game/guidance/tutorial/TutorialSwipeHintView.h"
#include "game/shared/TutorialStep.h"
#include "game/guidance/tutorial/TutorialUIView.h"
#include "game/services/abtest/ConfigAssetTypes.h"

namespace Velmora {

void RegisterTutorialTypes(engine::TypeRegistry& r) {
    // Each name is tied to its enumerator and not to a number, so reordering the enum leaves this
    // table valid.
    r.Enum<TutorialStep>("TutorialStep", {{"DragToMove", TutorialStep::DragToMove},
                                          {"SwipeToShoot", TutorialStep::SwipeToShoot},
                                          {"BallCapture", TutorialStep::BallCapture},
                                          {"SwipeToAttack", TutorialStep::SwipeToAttack}});
    // The config is registered through ConfigAssetTypes and not straight on the registry like the
    // views; the result takes fields in the same way.
    ConfigAssetTypes::Register<TutorialConfig>(r, "TutorialConfig").Field("ballCaptureStep", &TutorialConfig::ballCaptureStep);
    r.Component<TutorialUIView>("TutorialUIView")
        .Field("tutorialText", &TutorialUIView::tutorialText)
        .Field("positionOffset", &TutorialUIView::positionOffset);
    r.Component<TutorialShootArrowView>("TutorialShootArrowView")
        .Field("lineRenderer", &TutorialShootArrowView::lineRenderer)
        .Field("swipeArrowsRenderer", &TutorialShootArrowView::swipeArrowsRenderer);
    // The strings are separate from the member names: renaming a member leaves its string as it
    // is, and data that names a field has to match the string letter for letter.
    r.Component<TutorialCaptureLineView>("TutorialCaptureLineView")
        .Field("rotationDuration", &TutorialCaptureLineView::rotationDuration)
        .Field("scaleDuration", &TutorialCaptureLineView::scaleDuration)
        .Field("scaleStrenght", &TutorialCaptureLineView::scaleStrenght);
    r.Component<TutorialSwipeHintView>("TutorialSwipeHintView")
        .Field("finger", &TutorialSwipeHintView::finger)
        .Field("arrow", &TutorialSwipeHintView::arrow)
        .Field("scoreHint", &TutorialSwipeHintView::scoreHint)
        .Field("distance", &TutorialSwipeHintView::distance)
        .Field("period", &TutorialSwipeHintView::period)
        .Field("startBelow", &TutorialSwipeHintView::startBelow);
    r.Component<BallCaptureUIView>("BallCaptureUIView").Field("participant", &BallCaptureUIView::participant);
}

} // namespace Velmora
