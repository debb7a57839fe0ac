/*
 * Makes a scroll view settle on whole pages. A drag moves the content while OnDrag keeps recent
 * positions and times; on release Swipe works out a target page from them, and SetCurrentPage
 * hands it to ChangePage, which only sets the aim. GlideStep then moves the content there frame by
 * frame from Update. Content x runs from 0 for the first page into negative values, so page
 * indexes are negated offsets.
 */
#include "game/ui/lists/ScrollRectSwipe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEventSystem.h"

namespace Velmora {

namespace {

// Nearest integer, ties to even (the default rounding mode).
float RoundEven(float value) { return std::nearbyint(value); }

} // namespace

void ScrollRectSwipe::Awake() { CountPages(); }

// PageWidth and the limit in ChangePage use this stored count, so it must be taken again after
// pages are added, removed, shown or hidden.
void ScrollRectSwipe::CountPages() {
    _pages = 0;
    if (!content) return;
    for (const engine::Transform* child : content->GetSceneObject().GetTransform().Children())
        if (child->GetSceneObject().ActiveInHierarchy()) ++_pages;
}

float ScrollRectSwipe::PageWidth() const {
    // Zero means there is nothing to page, and HorizontalSwipe gives up on it.
    if (!content || _pages <= 0) return 0;
    return content->Size().x / static_cast<float>(_pages);
}

engine::SceneObject* ScrollRectSwipe::CurrentPageGO() const {
    if (!content) return nullptr;
    const auto& children = content->GetSceneObject().GetTransform().Children();
    if (_currentPage < 0 || _currentPage >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(_currentPage)]->GetSceneObject();
}

void ScrollRectSwipe::SetCurrentPage(int page) {
    ChangePage(page);
    // Listeners are told after the glide has been set up; ChangePage called on its own glides
    // without telling them.
    _pageChanged.Invoke(page);
}

void ScrollRectSwipe::ChangePage(int page) {
    if (!horizontal || !content) return;
    _currentPage = std::clamp(page, 0, std::max(0, _pages - 1));
    // With pages 300 wide, page 2 aims at x = -600; y stays where it is.
    _aim = {-PageWidth() * static_cast<float>(_currentPage), content->anchoredPosition.y};
    _gliding = true;
    // Makes the next GlideStep stop leftover movement again, even if a glide was already under
    // way.
    _glideStarted = false;
}

// ---- dragging ----

void ScrollRectSwipe::OnInitializePotentialDrag(engine::PointerEventData& data) {
    engine::UiEventSystem::ExecuteOnAncestors<engine::IInitializePotentialDragHandler>(
        GetSceneObject(), [&](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    ScrollRect::OnInitializePotentialDrag(data);
}

void ScrollRectSwipe::OnBeginDrag(engine::PointerEventData& data) {
    const engine::Vector2 d = data.position - data.pressPosition;
    const bool acrossHorizontal = !horizontal && std::fabs(d.x) > std::fabs(d.y);
    const bool acrossVertical = !vertical && std::fabs(d.x) < std::fabs(d.y);
    // A drag along an axis this view does not scroll goes to its ancestors. In a horizontal-only
    // view a move of (5, 40) is passed up; equal distances stay here. The choice holds until
    // OnEndDrag, so one drag is never split.
    _routeToParent = acrossHorizontal || acrossVertical;
    if (_routeToParent)
        engine::UiEventSystem::ExecuteOnAncestors<engine::IBeginDragHandler>(
            GetSceneObject(), [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(data); });
    else
        ScrollRect::OnBeginDrag(data);
    if (!m_Swipe || !content) return;
    _gliding = false; // the finger takes the content over
    const engine::Vector2 size = content->Size();
    const engine::Vector2 position = content->anchoredPosition;
    const float pages = static_cast<float>(_pages);
    // The start of the drag in page units: content 900 wide with 3 pages at x = -300 gives -1.
    // HorizontalSwipe limits the swipe around it and GlideStep compares the final page with it.
    _currentItemPositionIndex = {size.x != 0 ? position.x * pages / size.x : 0, size.y != 0 ? position.y * pages / size.y : 0};
    _samples.clear();
}

void ScrollRectSwipe::OnDrag(engine::PointerEventData& data) {
    if (_routeToParent)
        engine::UiEventSystem::ExecuteOnAncestors<engine::IDragHandler>(GetSceneObject(),
                                                                        [&](engine::IDragHandler& h) { h.OnDrag(data); });
    else
        ScrollRect::OnDrag(data);
    if (!m_Swipe || !content) return;
    while (!_samples.empty() && static_cast<int>(_samples.size()) >= std::max(1, m_QueueSize)) _samples.pop_front();
    // Taken after ScrollRect has handled the drag, so the sample holds the moved content. The
    // oldest samples were dropped above to keep the queue within m_QueueSize.
    _samples.push_back({content->anchoredPosition, GetEngine().GetTime().GameTime()});
}

void ScrollRectSwipe::OnEndDrag(engine::PointerEventData& data) {
    if (_routeToParent)
        engine::UiEventSystem::ExecuteOnAncestors<engine::IEndDragHandler>(
            GetSceneObject(), [&](engine::IEndDragHandler& h) { h.OnEndDrag(data); });
    else
        ScrollRect::OnEndDrag(data);
    _routeToParent = false;
    // Drags passed to an ancestor come here too: OnBeginDrag stopped any glide, and this sends the
    // content on to a page again.
    if (m_Swipe) Swipe();
}

void ScrollRectSwipe::Swipe() {
    std::vector<Sample> samples(_samples.begin(), _samples.end());
    _samples.clear();
    // A press released without a drag event has no samples and leaves the page as it is.
    if (samples.empty()) return;
    if (horizontal)
        HorizontalSwipe(samples, samples.back().position - samples.front().position, samples.back().time - samples.front().time);
}

void ScrollRectSwipe::HorizontalSwipe(const std::vector<Sample>& samples, engine::Vector2 deltaPosition, float deltaTime) {
    const float w = PageWidth();
    if (w <= 0) return;
    // The finger's speed: the sum of the sampled speeds (samples in one frame carry no time and add nothing).
    float speedSum = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const float dt = samples[i].time - samples[i - 1].time;
        if (dt > 0) speedSum += (samples[i].position.x - samples[i - 1].position.x) / dt;
    }
    // The share of speed kept over the sampled time: a rate of 0.25 over 0.5 seconds keeps half.
    const float decay = std::pow(decelerationRate, deltaTime);
    float v = -speedSum * decay;
    if (std::fabs(v) < 1) v = 0;

    const float p = content->anchoredPosition.x;
    // The page nearest to the release point, as a negative number: x = -620 with pages 300 wide
    // gives -2.
    float n = RoundEven(p / w);
    // Where the released content would coast to.
    float q = p + v * deltaTime;
    // Limits the coasting steps: ratio 0 allows 1 and ratio 1 allows 480. The loop ends sooner
    // once the speed falls to 1 or less.
    const float steps = m_AccuracyRatio * 479 + 1;
    for (int step = 0; static_cast<float>(step) < steps && std::fabs(v) > 1; ++step) {
        v *= decay;
        if (std::fabs(v) < 1) v = 0;
        q += v * deltaTime;
    }
    // Only the length of the coast matters here; the direction comes from how the content moved. A
    // long coast to the left turns -1 into -2, the next page.
    if (std::fabs(p - q) > w) n += deltaPosition.x > 0 ? 1.0f : -1.0f;

    // One page at most from where the drag began.
    const float lo = std::max(RoundEven(_currentItemPositionIndex.x) - 1, 1.0f - static_cast<float>(_pages));
    // Starting from -1 with 3 pages, the limits are -2 and 0, one page either way.
    const float hi = std::min(RoundEven(_currentItemPositionIndex.x + 1), 0.0f);
    // The lower limit is tested first because a start pulled far past the first page can put lo
    // above hi, which std::clamp does not allow.
    const float target = n < lo ? lo : std::min(n, hi);
    SetCurrentPage(-static_cast<int>(target));
}

// ---- glide ----

void ScrollRectSwipe::Update() { GlideStep(); }

void ScrollRectSwipe::LateUpdate() {
    // While gliding, the base's own late step is skipped so that GlideStep alone moves the
    // content.
    if (!_gliding) ScrollRect::LateUpdate();
}

void ScrollRectSwipe::GlideStep() {
    if (!_gliding || !content) return;
    if (!_glideStarted) {
        StopMovement();
        _glideStarted = true;
    }
    const engine::Vector2 position = content->anchoredPosition;
    const float distance = glm::length(_aim - position);
    // The end is noticed on the step after the content was placed on the aim, so a glide takes one
    // more step to close.
    if (distance < 0.05f) {
        _gliding = false;
        const float width = content->Size().x;
        const float aimIndex = width != 0 ? _aim.x * static_cast<float>(_pages) / width : 0;
        // Nested views are reset only if the glide ended on another page than the one the last
        // drag began from.
        if (m_ResetVerticalScrollOnSwipe && aimIndex != _currentItemPositionIndex.x) ResetNestedViews(_currentPage);
        return;
    }
    // Each step covers only a share of what is left and would never quite arrive, so the last 5
    // units are taken at once. At a rate of 0.1, a distance of 300 shrinks by 30, then by 27.
    if (distance < 5)
        content->SetAnchoredPosition(_aim);
    else
        content->SetAnchoredPosition(position + (_aim - position) * std::clamp(decelerationRate, 0.0f, 1.0f));
}

void ScrollRectSwipe::ResetNestedViews(int newIndex) {
    if (!_nestedFound) {
        GetSceneObject().GetComponentsInChildren(_nested, true);
        // The search starts at this view's own object and can find the view itself, which must not
        // be reset.
        std::erase(_nested, this);
        _nestedFound = true;
    }
    // Nested view k is taken to belong to page k, so they must be in page order. The page just
    // reached keeps its scroll position and the others are put back to 1.
    for (std::size_t k = 0; k < _nested.size(); ++k)
        if (std::fabs(static_cast<float>(k) - static_cast<float>(std::abs(newIndex))) > std::numeric_limits<float>::min())
            _nested[k]->SetVerticalNormalizedPosition(1);
}

} // namespace Velmora
