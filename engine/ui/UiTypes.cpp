/*
 * Ties the names written in data files to the UI's enums, its sprite asset, its components and the
 * records nested in them. Each registration is a builder chain pairing a text name with a member
 * pointer, so a field is reachable from data only if it is listed here. Two templates add the
 * fields that several components share: one for graphics, one for layout groups. Everything goes
 * into the one registry passed in, starting with the effects types, and nothing is kept in this
 * file between calls.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/effects/EffectsTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Adds the fields shared by Image, RawImage and Text, then hands the builder back so the caller
// can chain the type's own fields. G is the concrete component, so each must expose color,
// raycastTarget and material under exactly these names or the template does not compile.
template <typename G> TypeBuilder<G> GraphicFields(TypeBuilder<G> b) {
    // The chain's result is dropped and `b` itself is returned, so this relies on Field recording
    // into the builder, or into what it refers to, rather than producing a changed copy.
    b.Field("color", &G::color).Field("raycastTarget", &G::raycastTarget).Field("material", &G::material);
    return b;
}

// Returns nothing, unlike GraphicFields, because neither layout group adds fields of its own. A
// field that belongs to only one of them would need the builder handed back, or a separate chain
// at the call.
template <typename L> void LayoutGroupFields(TypeBuilder<L> b) {
    b.Field("padding", &L::padding)
        .Field("spacing", &L::spacing)
        .Field("childAlignment", &L::childAlignment)
        .Field("childControlWidth", &L::childControlWidth)
        .Field("childControlHeight", &L::childControlHeight)
        .Field("childForceExpandWidth", &L::childForceExpandWidth)
        .Field("childForceExpandHeight", &L::childForceExpandHeight);
}

} // namespace

void RegisterUiTypes(TypeRegistry& r) {
    // Sprite and RawImage have a texture field and every graphic a material field; the types
    // behind them are registered by this call, not below.
    RegisterEffectsTypes(r); // materials and textures

    // In the enum tables the text on the left is the data format and the enumerator on the right
    // is code. Renaming an enumerator is harmless to existing files while its text stays; changing
    // the text breaks files that use it. A new enumerator has no name in data until it gets a row.
    r.Enum<CanvasRenderMode>("CanvasRenderMode", {{"ScreenSpace", CanvasRenderMode::ScreenSpace},
                                                  {"WorldSpace", CanvasRenderMode::WorldSpace}});
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                      {"UpperCenter", TextAnchor::UpperCenter},
                                      {"UpperRight", TextAnchor::UpperRight},
                                      {"MiddleLeft", TextAnchor::MiddleLeft},
                                      {"MiddleCenter", TextAnchor::MiddleCenter},
                                      {"MiddleRight", TextAnchor::MiddleRight},
                                      {"LowerLeft", TextAnchor::LowerLeft},
                                      {"LowerCenter", TextAnchor::LowerCenter},
                                      {"LowerRight", TextAnchor::LowerRight}});
    r.Enum<ImageType>("ImageType", {{"Simple", ImageType::Simple},
                                    {"Sliced", ImageType::Sliced},
                                    {"Tiled", ImageType::Tiled},
                                    {"Filled", ImageType::Filled}});
    r.Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                      {"Vertical", FillMethod::Vertical},
                                      {"Radial90", FillMethod::Radial90},
                                      {"Radial180", FillMethod::Radial180},
                                      {"Radial360", FillMethod::Radial360}});
    // For example, "Clamped" in a ScrollRect's movementType field is looked up in this table and
    // gives ScrollMovementType::Clamped.
    r.Enum<ScrollMovementType>("ScrollMovementType", {{"Unrestricted", ScrollMovementType::Unrestricted},
                                                      {"Elastic", ScrollMovementType::Elastic},
                                                      {"Clamped", ScrollMovementType::Clamped}});
    // One table serves both axes: ContentSizeFitter's horizontalFit and verticalFit take these
    // names independently, so a fitter can leave its width "Unconstrained" while its height
    // follows "PreferredSize".
    r.Enum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                {"MinSize", FitMode::MinSize},
                                {"PreferredSize", FitMode::PreferredSize}});

    // An asset rather than a component: it is not attached to an object but referred to, as by
    // Image's sprite field below.
    r.Asset<Sprite>("Sprite")
        .Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);

    r.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
    r.Component<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    r.Component<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // These three list no fields, so data can only name them, not tune them. They still matter:
    // hit testing wants an enabled GraphicRaycaster above an element and the point inside every
    // RectMask above it, so a canvas loaded without a raycaster is drawn but takes no touches
    // unless code adds one.
    r.Component<GraphicRaycaster>("GraphicRaycaster");
    r.Component<RectMask>("RectMask");
    r.Component<SafeArea>("SafeArea");

    // The shared graphic fields go in first and the returned builder carries on with Image's own.
    // Lenient has to stay directly after the sprite field, since it qualifies the field before it;
    // a field inserted between the two would take the leniency instead.
    GraphicFields(r.Component<Image>("Image"))
        .Field("sprite", &Image::sprite)
        .Lenient() // a missing sprite is reported; the image shows its plain colour
        .Field("imageType", &Image::type) // "type" names the component
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
    // Takes its texture directly, without a Sprite in between, so the field is "texture" here and
    // "sprite" on Image; data cannot swap one component for the other by changing the name alone.
    GraphicFields(r.Component<RawImage>("RawImage"))
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
    GraphicFields(r.Component<Text>("Text"))
        .Field("text", &Text::text)
        .Field("richText", &Text::richText)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("font", &Text::font)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize);

    // A record is a plain value nested in a component's field; this one describes the entries of
    // Button's onClickMessages.
    r.Record<MessageBinding>("MessageBinding")
        .Field("target", &MessageBinding::target)
        .Field("method", &MessageBinding::method);
    // Only the messages come from data; listeners that code adds to a button are not described
    // here and have to be attached at run time.
    r.Component<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("onClickMessages", &Button::onClickMessages);

    r.Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);

    r.Record<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    // Both groups go through the same helper and so accept identical field names: turning a column
    // into a row in data means changing only the component's name, with padding, spacing and the
    // child flags still valid.
    LayoutGroupFields(r.Component<VerticalLayoutGroup>("VerticalLayoutGroup"));
    LayoutGroupFields(r.Component<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    r.Component<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
    r.Component<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

} // namespace engine
