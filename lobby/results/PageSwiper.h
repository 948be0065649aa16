#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Omber::Common::PageSwiper {

// A horizontally paged grid: previous and next buttons move the grid by one page (a cell and its
// spacing). The buttons' interactable state is the only bound on the page. Main thread; its tween
// and button listeners die with it.
class PageSwiper : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _buttonsParent;
    engine::Ref<engine::Button> _previousPageButton;
    engine::Ref<engine::Button> _nextPageButton;
    engine::Ref<engine::GridLayoutGroup> _gridLayout;

    void Init();
    void GoToPreviousPage();
    void GoToNextPage();
    void GoToPage(int index);
    void CalculatePageCount();
    void CheckButtons();
    void OpenButtons();
    void MoveToPosition(float x);

    int PageCount() const { return _pageCount; }

    void OnDestroy() override;

private:
    float _distanceBetweenPages = 0;
    engine::Tween _moveTween;
    float _startPos = 0;
    int _index = 0;
    int _pageCount = 0;
};

}  // namespace Omber::Common::PageSwiper
