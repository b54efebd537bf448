#pragma once
// A page-snapping pager over a ScrollRect on the same object: the ScrollRect's content holds one
// child per page, laid out here one page size apart along the scroll axis. A short, long-enough
// drag moves one page; anything else snaps to the nearest page; the content then glides there.
// Optional next/previous buttons and page indicators. Owned by its GameObject.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/DragHandler.h"
#include "platform/Handle.h"

namespace zg {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
}  // namespace zg

namespace QuoxelSauce {

class ScrollSnapRect : public zg::Component, public zg::DragHandler {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;   // real seconds
    int fastSwipeThresholdDistance = 100;  // canvas units
    float decelerationRate = 10.0f;        // glide speed: fraction of the gap per second
    zg::Ref<zg::GameObject> prevButton, nextButton;
    std::shared_ptr<const zg::Sprite> unselectedPage, selectedPage;
    zg::Ref<zg::RectTransform> pageSelectionIcons;  // one indicator child per page

    int CurrentPage() const { return currentPage_; }
    int pageCount() const { return _pageCount; }
    bool gliding() const { return _lerp; }

    void Start() override;
    void Update() override;
    void OnBeginDrag(zg::PointerEventData& e) override;
    void OnDrag(zg::PointerEventData& e) override;
    void OnEndDrag(zg::PointerEventData& e) override;

    // The next and previous buttons' operations (public so a scene may bind other controls).
    void NextScreen();
    void PreviousScreen();

private:
    void SetPagePositions();
    void SetPage(int page);
    void LerpToPage(int page);
    void InitPageSelection();
    void SetPageSelection(int page);
    int GetNearestPage() const;
    glm::vec2 contentPosition() const;

    int _fastSwipeThresholdMaxLimit = 0;
    zg::Ref<zg::ScrollRect> _scrollRectComponent;
    zg::Ref<zg::RectTransform> _scrollRectRect;
    zg::Ref<zg::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int currentPage_ = 0;
    bool _lerp = false;
    glm::vec2 _lerpTo{0.0f};
    std::vector<glm::vec2> _pagePositions;
    bool _dragging = false;
    double _timeStamp = 0;
    glm::vec2 _startPosition{0.0f};
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<zg::Ref<zg::Image>> _pageSelectionImages;
};

}  // namespace QuoxelSauce
