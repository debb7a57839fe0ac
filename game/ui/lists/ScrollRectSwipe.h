#pragma once
// A horizontally paged scroll view: one page per active child of the content, each a content width
// divided by the page count wide, later pages to the left (negative content x). A drag is sampled;
// on release the projected travel picks the page, at most one page away from where the drag began,
// and the content glides there, a fraction decelerationRate of the remaining way each frame (snapping
// the last 5 pixels). Drags across the paging axis are handed to the ancestors (a vertical list
// around it). Setting CurrentPage clamps the page but reports the index as requested in OnPageChanged.

#include <deque>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/events/BetterEvent.h"

namespace engine {
class SceneObject;
}

namespace Velmora {

class ScrollRectSwipe final : public engine::ScrollRect {
public:
    // Authored.
    bool m_Swipe = true;
    float m_AccuracyRatio = 0.025f;
    int m_QueueSize = 10;
    bool m_ResetVerticalScrollOnSwipe = true;

    int CurrentPage() const { return _currentPage; }
    // Glides to page `page` (clamped to the pages), then raises OnPageChanged with `page` as given.
    void SetCurrentPage(int page);
    // The content's child at CurrentPage, or null.
    engine::SceneObject* CurrentPageGO() const;
    int PageCount() const { return _pages; }
    bool IsGliding() const { return _gliding; }
    BetterEvent<int>& OnPageChanged() { return _pageChanged; }

    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // One frame of the glide (Update calls it).
    void GlideStep();

protected:
    void Awake() override;
    void Update() override;
    // The view's own movement (inertia, springing back) waits while the glide runs.
    void LateUpdate() override;

private:
    struct Sample {
        engine::Vector2 position;
        float time;
    };

    void CountPages();
    float PageWidth() const;
    void ChangePage(int page);
    void Swipe();
    void HorizontalSwipe(const std::vector<Sample>& samples, engine::Vector2 deltaPosition, float deltaTime);
    void ResetNestedViews(int newIndex);

    std::deque<Sample> _samples;
    std::vector<ScrollRectSwipe*> _nested;
    bool _nestedFound = false;
    engine::Vector2 _currentItemPositionIndex{0};
    engine::Vector2 _aim{0};
    bool _routeToParent = false;
    bool _gliding = false;
    bool _glideStarted = false;
    int _pages = 0;
    int _currentPage = 0;
    BetterEvent<int> _pageChanged;
};

} // namespace Velmora
