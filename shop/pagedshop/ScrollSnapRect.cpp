/*
 * Lays out the pages of a ScrollRect and moves its content so that one page rests in view. Start
 * measures the view, stores one content position per page and places the starting page. After
 * that, buttons and finished drags only choose a target through LerpToPage, and Update glides the
 * content there over the following frames. The current page number changes when the target is
 * chosen, while the indicators follow the content's real position.
 */
#include "shop/pagedshop/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Sprite.h"
#include "platform/World.h"

namespace QuoxelSauce {

using zg::Log;

glm::vec2 ScrollSnapRect::contentPosition() const {
    return _container ? _container->anchoredPosition() : glm::vec2(0);
}

void ScrollSnapRect::Start() {
    zg::ScrollRect* scroll = getComponent<zg::ScrollRect>();
    _scrollRectComponent = scroll ? zg::Ref<zg::ScrollRect>(*scroll) : zg::Ref<zg::ScrollRect>();
    _scrollRectRect = zg::RectTransform::of(gameObject());
    if (scroll) _container = scroll->content;
    // Counted once here; the layout, the clamping of page numbers and the indicator check all rely
    // on this number matching the content's children.
    _pageCount = _container ? static_cast<int>(_container->transform().children().size()) : 0;

    if (scroll && scroll->horizontal && !scroll->vertical) {
        _horizontal = true;
    } else if (scroll && !scroll->horizontal && scroll->vertical) {
        _horizontal = false;
    } else {
        Log::error(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }

    _lerp = false;
    // The order matters: SetPage needs the stored positions, and InitPageSelection must collect
    // the indicator images before SetPageSelection can light one.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);

    // The listeners keep a handle and look it up on each press, so a button that outlives the
    // pager does nothing.
    const zg::Ref<ScrollSnapRect> self(*this);
    auto bind = [&](const zg::Ref<zg::GameObject>& obj, void (ScrollSnapRect::*op)()) {
        zg::GameObject* o = obj.get();
        zg::Button* b = o ? o->getComponent<zg::Button>() : nullptr;
        if (b)
            b->onClick.addListener([self, op] {
                if (ScrollSnapRect* s = self.get()) (s->*op)();
            });
    };
    bind(nextButton, &ScrollSnapRect::NextScreen);
    bind(prevButton, &ScrollSnapRect::PreviousScreen);
}

void ScrollSnapRect::SetPagePositions() {
    _pagePositions.clear();
    if (!_container || !_scrollRectRect) return;
    const zg::Rect view = _scrollRectRect->rect();
    // Truncated to whole units, so a view 720.5 wide gives pages 720 apart.
    const int pageSize = static_cast<int>(_horizontal ? view.width : view.height);
    const int contentSize = pageSize * _pageCount;
    _fastSwipeThresholdMaxLimit = pageSize;

    _container->setSizeDelta(_horizontal ? glm::vec2(contentSize, 0) : glm::vec2(0, contentSize));
    _container->setAnchoredPosition(_horizontal ? glm::vec2(contentSize / 2, 0)
                                                : glm::vec2(0, contentSize / 2));
    const auto& pages = _container->transform().children();
    // With three horizontal pages of 800 the content is 2400 long and the pages sit at -800, 0 and
    // 800. Vertical pages of 600 run downwards instead, at 600, 0 and -600.
    for (int i = 0; i < _pageCount; ++i) {
        // Whole units: integer halves truncate toward zero.
        const int along = _horizontal ? pageSize / 2 + i * pageSize - contentSize / 2
                                      : contentSize / 2 - pageSize / 2 - i * pageSize;
        const glm::vec2 at = _horizontal ? glm::vec2(along, 0) : glm::vec2(0, along);
        zg::RectTransform& page =
            zg::RectTransform::of(pages[static_cast<size_t>(i)]->gameObject());
        page.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        page.setSizeDelta({view.width, view.height});
        page.setAnchoredPosition(at);
        // The content has to move opposite to a page's offset to bring it into view, so the page
        // at -800 is stored as 800.
        _pagePositions.push_back(-at);
    }
}

void ScrollSnapRect::SetPage(int page) {
    // The inner max keeps the range valid with no pages: the number becomes 0 and the content is
    // left alone, as there is no stored position.
    page = std::clamp(page, 0, std::max(0, _pageCount - 1));
    if (_container && page < static_cast<int>(_pagePositions.size()))
        _container->setAnchoredPosition(_pagePositions[static_cast<size_t>(page)]);
    currentPage_ = page;
}

void ScrollSnapRect::LerpToPage(int page) {
    page = std::clamp(page, 0, std::max(0, _pageCount - 1));
    if (page < static_cast<int>(_pagePositions.size())) {
        _lerpTo = _pagePositions[static_cast<size_t>(page)];
        _lerp = true;
    }
    // Set before the glide ends, so two quick presses of next from page 0 aim at page 2. Past the
    // last page the clamp simply aims at the last page again.
    currentPage_ = page;
}

void ScrollSnapRect::InitPageSelection() {
    _pageSelectionImages.clear();
    _showPageSelection = false;
    _previousPageSelectionIndex = -1;
    zg::RectTransform* icons = pageSelectionIcons.get();
    // Indicators are optional: without both sprites and the icon parent the flag stays false and
    // SetPageSelection returns at once.
    if (!unselectedPage || !selectedPage || !icons) return;
    const auto& children = icons->transform().children();
    if (static_cast<int>(children.size()) != _pageCount) {
        Log::error("Different count of pages and selection icons - will not show page selection");
        return;
    }
    _showPageSelection = true;
    for (size_t i = 0; i < children.size(); ++i) {
        zg::Image* img = children[i]->gameObject().getComponent<zg::Image>();
        if (!img)
            Log::error(
                zg::cat("Page selection icon at position ", i, " is missing Image component"));
        // An empty handle still takes its place, so that an image's index stays equal to its page
        // number.
        _pageSelectionImages.push_back(img ? zg::Ref<zg::Image>(*img) : zg::Ref<zg::Image>());
    }
}

void ScrollSnapRect::SetPageSelection(int page) {
    if (!_showPageSelection || page == _previousPageSelectionIndex) return;
    auto light = [&](int i, const std::shared_ptr<const zg::Sprite>& sprite) {
        // Also covers the -1 that stands for no previous page on the first call.
        if (i < 0 || i >= static_cast<int>(_pageSelectionImages.size())) return;
        if (zg::Image* img = _pageSelectionImages[static_cast<size_t>(i)].get()) {
            img->sprite = sprite;
            // The two sprites may differ in size, so the image is resized with each swap.
            img->rectTransform().setSizeDelta(
                {static_cast<float>(sprite->width()), static_cast<float>(sprite->height())});
        }
    };
    light(_previousPageSelectionIndex, unselectedPage);
    light(page, selectedPage);
    _previousPageSelectionIndex = page;
}

void ScrollSnapRect::Update() {
    if (!_lerp || !_container) return;
    // Real time: the pager answers the same whatever the game's speed.
    const float t = std::clamp(decelerationRate * world().time().unscaledDeltaTime(), 0.0f, 1.0f);
    const glm::vec2 at = contentPosition();
    _container->setAnchoredPosition(at + (_lerpTo - at) * t);
    const glm::vec2 gap = _lerpTo - _container->anchoredPosition();
    // Compares squares, so this means closer than half a unit. The shrinking steps would otherwise
    // creep towards the target without a clear end.
    if (glm::dot(gap, gap) < 0.25f) {
        _container->setAnchoredPosition(_lerpTo);
        _lerp = false;
        if (zg::ScrollRect* s = _scrollRectComponent.get()) s->stopMovement();
        if (_showPageSelection) SetPageSelection(GetNearestPage());
    }
}

int ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty()) return currentPage_;
    const glm::vec2 at = contentPosition();
    int nearest = currentPage_;
    float best = 0;
    for (size_t i = 0; i < _pagePositions.size(); ++i) {
        const glm::vec2 d = _pagePositions[i] - at;
        const float sq = glm::dot(d, d);
        // The first page seeds the best distance. The strict comparison gives a tie to the earlier
        // page.
        if (i == 0 || sq < best) {
            best = sq;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::NextScreen() { LerpToPage(currentPage_ + 1); }
void ScrollSnapRect::PreviousScreen() { LerpToPage(currentPage_ - 1); }

void ScrollSnapRect::OnBeginDrag(zg::PointerEventData&) {
    // A glide left running would pull the content against the finger. The start time and position
    // are taken by the first OnDrag, not here.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag(zg::PointerEventData&) {
    if (!_dragging) {
        _dragging = true;
        _timeStamp = world().time().realtimeSinceStartup();
        _startPosition = contentPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(zg::PointerEventData&) {
    const glm::vec2 now = contentPosition();
    // Positive towards later pages.
    const float d = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
    const double elapsed = world().time().realtimeSinceStartup() - _timeStamp;
    // A flick must be quick, longer than the threshold and shorter than a page. With the default
    // settings and pages of 800, moving 150 units in 0.2 s from page 1 goes to page 2, although
    // page 1 is still the nearest. Moving 900 in the same time fails the upper limit and snaps to
    // the nearest page.
    if (_dragging && elapsed < fastSwipeThresholdTime &&
        std::abs(d) > static_cast<float>(fastSwipeThresholdDistance) &&
        std::abs(d) < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        LerpToPage(d > 0 ? currentPage_ + 1 : currentPage_ - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}

}  // namespace QuoxelSauce
